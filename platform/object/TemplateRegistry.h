#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/object/Object.h"

namespace Zorvik::Platform {

class GameObject;
class Transform;
class World;

// Object templates: builders registered by key that fill a fresh object with
// components and children. Instances are named after the template with
// "(Clone)" appended, and their Awake moments run once the build is complete.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit TemplateRegistry(World& world) : world_(world) {}

    // `name` is the template's object name; it defaults to the key.
    void Register(const std::string& key, Builder builder, std::string name = {});
    bool Has(const std::string& key) const { return templates_.count(key) != 0; }
    const std::string* NameOf(const std::string& key) const;

    // Logs an error and gives an empty handle for an unknown key.
    Handle<GameObject> Instantiate(const std::string& key, Transform* parent = nullptr);

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    World& world_;
    std::map<std::string, Entry, std::less<>> templates_;
};

}  // namespace Zorvik::Platform
