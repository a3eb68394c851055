#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Zorvik::Platform {

class AssetReader;

// Base of the assets read from JSON files. A subclass gives defaults in its
// constructor and reads its fields in Read; a field that is absent or of the
// wrong JSON type keeps its default. Register the class with a
// DataAssetRegistry under the type name its files give in "$type".
//
//   class GameCurrency : public DataAsset {
//   protected:
//       void Read(const AssetReader& in) override {
//           in.Read("startAmount", startAmount_);
//           in.Read("icon", icon_);  // AssetRef<Sprite>
//       }
//   };
class DataAsset : public Object {
public:
    DataAsset() = default;

    // The entry's "name", else the file's stem; for an asset inside another
    // asset's list, its "name" field, else the path of the field.
    const std::string& Name() const { return name_; }
    // The catalog key it was loaded by (the outer asset's key for a list entry).
    const std::string& Key() const { return key_; }
    // The registered type name it was made as.
    const std::string& TypeName() const { return type_; }

protected:
    // Reads the fields. A derived class calls its base's Read first.
    virtual void Read(const AssetReader& in);
    // Runs once after Read, when every AssetRef of the asset is resolved.
    virtual void OnLoaded() {}

private:
    friend class AssetReader;
    friend class AssetLoader;
    friend class DataAssetRegistry;

    std::string name_;
    std::string key_;
    std::string type_;
};

}  // namespace Zorvik::Platform
