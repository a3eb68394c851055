/*
 * Sets the dot from the subclass's answer on each call; no value hides it and triggers the note.
 */
#include "lobby/widgets/RedNoti.h"

#include "platform/object/GameObject.h"

namespace Emberlane {

void RedNoti::Refresh() {
    const std::optional<bool> waiting = Waiting();
    if (!waiting) missing_.Note(WidgetName(), ServiceName());
    if (auto* dot = redNoti.Get()) dot->gameObject().SetActive(waiting.value_or(false));
}

}  // namespace Emberlane
