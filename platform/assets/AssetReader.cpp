/*
 * Checks JSON values against the C++ types that asset fields hold, and builds the assets nested
 * inside a file. The scalar decoders return false with a phrase in `why`; AssetReader::Read hands
 * that phrase to WarnAt, which puts the key, file and field path in front of it. MakeInline
 * creates a nested asset and fills it through a second AssetReader. Both readers append to the
 * same AssetReadState, which gathers what the loader has to finish.
 */
#include "platform/assets/AssetReader.h"

#include <cmath>

#include "platform/base/Log.h"

namespace Zorvik::Platform {

namespace AssetReading {

namespace {

std::string Found(const char* expected, const Json& j) {
    return std::string("should be ") + expected + ", found " + JsonValues::Describe(j);
}

}  // namespace

// Brings the three JSON number forms to one 64-bit value, then checks it against lo..hi, both ends
// included. `out` is written only on success.
bool DecodeInteger(const Json& j, std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string& why) {
    std::int64_t value = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // Checked before the cast, which would turn a larger unsigned value negative and let it
        // pass a range with a negative lower bound.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            why = "is out of range (" + j.dump() + ")";
            return false;
        }
        value = static_cast<std::int64_t>(u);
    } else if (j.is_number_integer()) {
        value = j.get<std::int64_t>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // A float that holds a whole number is accepted: 3.0 reads as 3, while 3.5 is refused.
        if (!std::isfinite(d) || d != std::trunc(d)) {
            why = "should be a whole number, found " + j.dump();
            return false;
        }
        // The bounds sit just inside the 64-bit limits of about 9.22e18, because casting a double
        // beyond those limits is undefined.
        if (d < -9.2e18 || d > 9.2e18) {
            why = "is out of range (" + j.dump() + ")";
            return false;
        }
        value = static_cast<std::int64_t>(d);
    } else {
        why = Found("an integer", j);
        return false;
    }
    if (value < lo || value > hi) {
        why = "is out of range (" + std::to_string(value) + ")";
        return false;
    }
    out = value;
    return true;
}

bool DecodeScalar(const Json& j, bool& out, std::string& why) {
    if (!j.is_boolean()) {
        why = Found("true or false", j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool DecodeScalar(const Json& j, int& out, std::string& why) {
    std::int64_t v = 0;
    // Decoding into 64 bits first means 3000000000 is reported as out of range instead of wrapping
    // into an int.
    if (!DecodeInteger(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v, why)) return false;
    out = static_cast<int>(v);
    return true;
}

bool DecodeScalar(const Json& j, std::int64_t& out, std::string& why) {
    return DecodeInteger(j, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), out,
                         why);
}

bool DecodeScalar(const Json& j, float& out, std::string& why) {
    if (!j.is_number()) {
        why = Found("a number", j);
        return false;
    }
    const double d = j.get<double>();
    // Compared as a double before narrowing, so 1e39 is refused here and never reaches the cast.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        why = "is out of range (" + j.dump() + ")";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool DecodeScalar(const Json& j, double& out, std::string& why) {
    if (!j.is_number()) {
        why = Found("a number", j);
        return false;
    }
    const double d = j.get<double>();
    if (!std::isfinite(d)) {
        why = "is out of range (" + j.dump() + ")";
        return false;
    }
    out = d;
    return true;
}

bool DecodeScalar(const Json& j, std::string& out, std::string& why) {
    if (!j.is_string()) {
        why = Found("a string", j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool DecodeScalar(const Json& j, Color& out, std::string& why) {
    if (!JsonValues::ToColor(j, out)) {
        why = j.is_string() ? "should be a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j.get<std::string>() + "\""
                            : Found("a colour (\"#RRGGBB\" or [r, g, b, a] in 0..1)", j);
        return false;
    }
    return true;
}

bool DecodeScalar(const Json& j, Vec2& out, std::string& why) {
    if (!JsonValues::ToVec2(j, out)) {
        why = Found("[x, y]", j);
        return false;
    }
    return true;
}

}  // namespace AssetReading

AssetReader::AssetReader(const Json& object, const DataAssetRegistry& types, AssetReadState& state, std::string key,
                         std::string file, std::string path)
    : object_(object),
      types_(types),
      state_(state),
      key_(std::move(key)),
      file_(std::move(file)),
      path_(std::move(path)) {}

const AssetReader::Json* AssetReader::Find(std::string_view field) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
}

std::string AssetReader::FieldPath(std::string_view field) const {
    // At the file's root the path is the bare field name. Inside "levels[2]", the field "reward"
    // becomes "levels[2].reward".
    if (path_.empty()) return std::string(field);
    return path_ + "." + std::string(field);
}

// The problem has to read on from the field name: "is out of range (300)" gives: field "count" is
// out of range (300); keeping the default.
void AssetReader::WarnAt(std::string_view path, std::string_view problem) const {
    Log::Warning("Asset \"" + key_ + "\" (file " + file_ + "): field \"" + std::string(path) + "\" " +
                 std::string(problem) + "; keeping the default");
}

std::string AssetReader::ClassLabel(std::type_index type) const {
    if (auto* name = types_.NameOf(type)) return "\"" + *name + "\"";
    return "requested class";
}

std::shared_ptr<DataAsset> AssetReader::MakeInline(const Json& j, const std::string& path, std::string& why) const {
    if (!j.is_object()) {
        why = std::string("should be an object with a \"$type\", found ") + JsonValues::Describe(j);
        return nullptr;
    }
    auto type = j.find("$type");
    if (type == j.end() || !type->is_string()) {
        why = "has no \"$type\" naming its class";
        return nullptr;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    auto made = types_.Create(typeName);
    if (!made) {
        why = "names an unknown type \"" + typeName + "\"";
        return nullptr;
    }
    // An inline asset has no key of its own and takes that of the asset whose file contains it.
    made->key_ = key_;
    auto name = j.find("name");
    // Without a string "name", its place in the file, such as "levels[2]", serves as the name.
    made->name_ = name != j.end() && name->is_string() ? name->get<std::string>() : path;
    // Recorded before its fields are read, so an outer asset comes ahead of the ones nested in it.
    // The entry is weak and does not keep alive an asset that is dropped when a later list item
    // fails.
    state_.inlineAssets.push_back(made);
    AssetReader nested(j, types_, state_, key_, file_, path);
    made->Read(nested);
    return made;
}

}  // namespace Zorvik::Platform
