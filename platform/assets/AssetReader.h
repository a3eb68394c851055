#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Object.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/DataAssetRegistry.h"
#include "platform/assets/JsonValues.h"

namespace Zorvik::Platform {

// One name of an enum value as asset files write it.
template <class E>
using EnumName = std::pair<std::string_view, E>;

// What reading one asset file leaves for the loader to finish.
struct AssetReadState {
    struct PendingRef {
        std::string key;
        std::string field;
        std::function<bool()> wanted;                              // false once the AssetRef is gone
        std::function<bool(const std::shared_ptr<Object>&)> bind;  // false: the target has the wrong class
    };
    std::vector<PendingRef> refs;
    std::vector<std::weak_ptr<DataAsset>> inlineAssets;  // list entries made by "$type", in creation order
};

namespace AssetReading {

using Json = nlohmann::ordered_json;

bool DecodeScalar(const Json& j, bool& out, std::string& why);
bool DecodeScalar(const Json& j, int& out, std::string& why);
bool DecodeScalar(const Json& j, std::int64_t& out, std::string& why);
bool DecodeScalar(const Json& j, float& out, std::string& why);
bool DecodeScalar(const Json& j, double& out, std::string& why);
bool DecodeScalar(const Json& j, std::string& out, std::string& why);
bool DecodeScalar(const Json& j, Color& out, std::string& why);
bool DecodeScalar(const Json& j, Vec2& out, std::string& why);
bool DecodeInteger(const Json& j, std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string& why);

template <class V>
concept Scalar = requires(const Json& j, V& v, std::string& why) { DecodeScalar(j, v, why); };

// An enum opts into names with a function found next to it:
//   std::span<const EnumName<Kind>> EnumNames(Kind);
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { std::begin(EnumNames(E{})); };

template <class V> struct IsVector : std::false_type {};
template <class V, class A> struct IsVector<std::vector<V, A>> : std::true_type {};
template <class V> struct IsAssetRef : std::false_type {};
template <class T> struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class V> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class V> inline constexpr bool kUnreadable = false;

template <class E>
bool DecodeEnum(const Json& j, E& out, std::span<const EnumName<E>> names, bool named, std::string& why) {
    using U = std::underlying_type_t<E>;
    if (named && j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (auto& [name, value] : names)
            if (name == text) {
                out = value;
                return true;
            }
        why = "names no known value (\"" + text + "\")";
        return false;
    }
    if (j.is_number()) {
        constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<U>::min());
        constexpr auto hi = std::numeric_limits<U>::max() > static_cast<std::uintmax_t>(std::numeric_limits<std::int64_t>::max())
                                ? std::numeric_limits<std::int64_t>::max()
                                : static_cast<std::int64_t>(std::numeric_limits<U>::max());
        std::int64_t raw = 0;
        if (!DecodeInteger(j, lo, hi, raw, why)) return false;
        const E value = static_cast<E>(static_cast<U>(raw));
        if (named) {
            bool known = false;
            for (auto& entry : names) known = known || entry.second == value;
            if (!known) {
                why = "is not a known value (" + std::to_string(raw) + ")";
                return false;
            }
        }
        out = value;
        return true;
    }
    why = std::string(named ? "should be a name or a number, found " : "should be an integer, found ") +
          JsonValues::Describe(j);
    return false;
}

}  // namespace AssetReading

// Reads the fields of one JSON object of an asset file into a data asset or
// a struct. Every Read leaves `out` as it was (the constructor's default)
// when the field is absent, and also, after a warning naming the key, file
// and field, when its value has the wrong JSON type or range; it returns
// whether the field was read. A list is read whole or not at all.
//
// Read accepts: bool, int, std::int64_t, float, double, std::string, Color
// ("#RRGGBB[AA]" or [r, g, b, a]), Vec2 ([x, y]); enums by number, and by
// name when they provide EnumNames (see above) or through ReadEnum; structs
// with a `void Read(const AssetReader&)` member (a nested object);
// AssetRef<T> (a catalog key, resolved by the loader; null or "" is empty);
// std::shared_ptr<T> with T a DataAsset (an object whose "$type" names a
// registered class derived from T); and std::vector of any of these.
class AssetReader {
public:
    using Json = nlohmann::ordered_json;

    // `path` is where the object sits inside the file ("levels[2]"); empty
    // for the file itself.
    AssetReader(const Json& object, const DataAssetRegistry& types, AssetReadState& state, std::string key,
                std::string file, std::string path = {});

    template <class V>
    bool Read(std::string_view field, V& out) const {
        const Json* j = Find(field);
        if (!j) return false;
        std::string path = FieldPath(field);
        std::string why;
        if (Decode(*j, path, out, why)) return true;
        WarnAt(path, why);
        return false;
    }

    template <class E>
    bool ReadEnum(std::string_view field, E& out, std::initializer_list<EnumName<E>> names) const {
        static_assert(std::is_enum_v<E>);
        const Json* j = Find(field);
        if (!j) return false;
        std::string why;
        if (AssetReading::DecodeEnum(*j, out, std::span<const EnumName<E>>(names.begin(), names.size()), true, why))
            return true;
        WarnAt(FieldPath(field), why);
        return false;
    }

    bool Has(std::string_view field) const { return Find(field) != nullptr; }
    // The raw value of a field, or null when absent.
    const Json* Find(std::string_view field) const;
    const Json& Fields() const { return object_; }
    const std::string& Key() const { return key_; }
    const std::string& File() const { return file_; }
    std::string FieldPath(std::string_view field) const;
    // Logs a warning about a field, naming the key and file: for checks of
    // the asset's own rules (a negative amount, say).
    void Warn(std::string_view field, std::string_view problem) const { WarnAt(FieldPath(field), problem); }

private:
    template <class V>
    bool Decode(const Json& j, const std::string& path, V& out, std::string& why) const {
        using namespace AssetReading;
        if constexpr (Scalar<V>) {
            V value{};
            if (!DecodeScalar(j, value, why)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (NamedEnum<V>) {
            const auto& names = EnumNames(V{});
            return DecodeEnum(j, out, std::span<const EnumName<V>>(std::begin(names), std::end(names)), true, why);
        } else if constexpr (std::is_enum_v<V>) {
            return DecodeEnum<V>(j, out, {}, false, why);
        } else if constexpr (IsVector<V>::value) {
            if (!j.is_array()) {
                why = std::string("should be a list, found ") + JsonValues::Describe(j);
                return false;
            }
            V items;
            items.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                typename V::value_type item{};
                if (!Decode(j[i], path + "[" + std::to_string(i) + "]", item, why)) {
                    why = "item " + std::to_string(i) + " " + why;
                    return false;
                }
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return true;
        } else if constexpr (IsAssetRef<V>::value) {
            return DecodeRef(j, path, out, why);
        } else if constexpr (IsSharedPtr<V>::value) {
            using T = typename V::element_type;
            static_assert(std::is_base_of_v<DataAsset, T>, "a shared_ptr field holds a DataAsset made by \"$type\"");
            if (j.is_null()) {
                out = nullptr;
                return true;
            }
            auto made = MakeInline(j, path, why);
            if (!made) return false;
            auto typed = std::dynamic_pointer_cast<T>(made);
            if (!typed) {
                why = "has type \"" + made->TypeName() + "\", which is not a " + ClassLabel(typeid(T));
                return false;
            }
            out = std::move(typed);
            return true;
        } else if constexpr (requires(V& v, const AssetReader& r) { v.Read(r); }) {
            if (!j.is_object()) {
                why = std::string("should be an object, found ") + JsonValues::Describe(j);
                return false;
            }
            AssetReader nested(j, types_, state_, key_, file_, path);
            out.Read(nested);
            return true;
        } else {
            static_assert(kUnreadable<V>, "AssetReader cannot read this type");
            return false;
        }
    }

    template <class T>
    bool DecodeRef(const Json& j, const std::string& path, AssetRef<T>& out, std::string& why) const {
        static_assert(std::is_base_of_v<Object, T>, "assets derive from Object");
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            out = AssetRef<T>();
            return true;
        }
        if (!j.is_string()) {
            why = std::string("should be an asset key, found ") + JsonValues::Describe(j);
            return false;
        }
        AssetRef<T> ref;
        ref.key_ = j.get<std::string>();
        ref.target_ = std::make_shared<std::shared_ptr<T>>();
        std::weak_ptr<std::shared_ptr<T>> cell = ref.target_;
        state_.refs.push_back({ref.key_, path, [cell] { return !cell.expired(); },
                               [cell](const std::shared_ptr<Object>& target) {
                                   auto typed = std::dynamic_pointer_cast<T>(target);
                                   if (!typed) return false;
                                   if (auto c = cell.lock()) *c = std::move(typed);
                                   return true;
                               }});
        out = std::move(ref);
        return true;
    }

    std::shared_ptr<DataAsset> MakeInline(const Json& j, const std::string& path, std::string& why) const;
    std::string ClassLabel(std::type_index type) const;
    void WarnAt(std::string_view path, std::string_view problem) const;

    const Json& object_;
    const DataAssetRegistry& types_;
    AssetReadState& state_;
    std::string key_;
    std::string file_;
    std::string path_;
};

}  // namespace Zorvik::Platform
