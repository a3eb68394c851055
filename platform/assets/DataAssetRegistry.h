#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/assets/DataAsset.h"

namespace Zorvik::Platform {

// Data asset classes by type name, each with a factory. A file names its
// class in "$type" (or its catalog entry in "type"). Tests of kind use
// dynamic_cast, so a derived class is found by a cast to any of its bases.
class DataAssetRegistry {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    template <class T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
        static_assert(std::is_default_constructible_v<T>, "data assets are made with their defaults");
        Add(std::move(typeName), std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }
    // Registering a name again replaces it (with a warning when the class differs).
    void Add(std::string typeName, std::type_index type, Factory make);

    bool Has(std::string_view typeName) const;
    // A fresh object of the class, or null for an unknown name.
    std::shared_ptr<DataAsset> Create(std::string_view typeName) const;
    // The name a class was registered under, or null.
    const std::string* NameOf(std::type_index type) const;
    template <class T>
    const std::string* NameOf() const {
        return NameOf(std::type_index(typeid(T)));
    }

private:
    struct Entry {
        std::type_index type;
        Factory make;
    };
    std::map<std::string, Entry, std::less<>> types_;
};

}  // namespace Zorvik::Platform
