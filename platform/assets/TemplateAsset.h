#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Zorvik::Platform {

// A template entry of the catalog as loads give it: the key to pass to
// AssetLoader::InstantiateAsync and the name its instances are made from.
class TemplateAsset : public Object {
public:
    TemplateAsset(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}
    const std::string& Key() const { return key_; }
    const std::string& Name() const { return name_; }

private:
    std::string key_;
    std::string name_;
};

}  // namespace Zorvik::Platform
