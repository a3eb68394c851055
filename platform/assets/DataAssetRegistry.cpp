/*
 * Keeps a map from type name to class and factory. Add fills it, Create runs the factory found
 * under a name, and NameOf searches the other way, from class to name.
 */
#include "platform/assets/DataAssetRegistry.h"

#include "platform/base/Log.h"

namespace Zorvik::Platform {

void DataAssetRegistry::Add(std::string typeName, std::type_index type, Factory make) {
    auto it = types_.find(typeName);
    if (it != types_.end()) {
        if (it->second.type != type)
            Log::Warning("Data asset type \"" + typeName + "\" registered again for another class; the last one wins");
        it->second = Entry{type, std::move(make)};
        return;
    }
    types_.emplace(std::move(typeName), Entry{type, std::move(make)});
}

bool DataAssetRegistry::Has(std::string_view typeName) const { return types_.find(typeName) != types_.end(); }

std::shared_ptr<DataAsset> DataAssetRegistry::Create(std::string_view typeName) const {
    auto it = types_.find(typeName);
    if (it == types_.end()) return nullptr;
    auto made = it->second.make();
    // The map's own key is stamped on the object, so TypeName() gives the registered name; a null
    // from the factory is passed on.
    if (made) made->type_ = it->first;
    return made;
}

const std::string* DataAssetRegistry::NameOf(std::type_index type) const {
    // A class registered under two names gives the one that sorts first.
    for (auto& [name, entry] : types_)
        if (entry.type == type) return &name;
    return nullptr;
}

}  // namespace Zorvik::Platform
