/*
 * Maps keys to builder functions and makes objects from them inside a World build scope.
 */
#include "platform/object/TemplateRegistry.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace Zorvik::Platform {

void TemplateRegistry::Register(const std::string& key, Builder builder, std::string name) {
    // Registering a key again replaces its entry; an empty name falls back to the key.
    templates_[key] = Entry{name.empty() ? key : std::move(name), std::move(builder)};
}

const std::string* TemplateRegistry::NameOf(const std::string& key) const {
    auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : &it->second.name;
}

Handle<GameObject> TemplateRegistry::Instantiate(const std::string& key, Transform* parent) {
    auto it = templates_.find(key);
    if (it == templates_.end()) {
        Log::Error("No object template registered under \"" + key + "\"");
        return {};
    }
    Handle<GameObject> made;
    {
        // The inner block closes the build before the return, so waiting Awake calls run first.
        // The handle reads empty if the object is gone by then.
        World::BuildScope build(world_);
        GameObject& go = world_.CreateObject(it->second.name + "(Clone)", parent);
        made = Handle<GameObject>(go);
        it->second.build(go);
    }
    return made;
}

}  // namespace Zorvik::Platform
