/*
 * Forwards a component's calls to its owning object and that object's World, which handles state
 * changes, fixed steps and routines. Most calls follow owner_, set when the object attaches the
 * component, so they need an attached component.
 */
#include "platform/object/Component.h"

#include "platform/base/Log.h"
#include "platform/object/World.h"

namespace Zorvik::Platform {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->GetWorld().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::UseFixedUpdate() {
    if (fixedUpdate_) return;
    fixedUpdate_ = true;
    // In a constructor there is no owner yet, so only the flag is recorded; a call after attaching
    // registers at once.
    if (owner_) owner_->GetWorld().AddFixed(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_ || destroying_ || owner_->IsDestroying()) {
        Log::Warning("Routine not started: \"" + owner_->Name() + "\" is inactive or destroyed");
        return {};
    }
    return owner_->GetWorld().routines_.Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { owner_->GetWorld().routines_.Stop(handle); }

void Component::StopAllRoutines() { owner_->GetWorld().routines_.StopAll(this); }

}  // namespace Zorvik::Platform
