/*
 * Holds typed key-value pairs in memory and, when a file is set, stores them there as JSON. AtPath
 * loads at once; the setters go through Put, which marks dirty_ on a real change, and Save or
 * FlushIfDirty writes the whole map. What Load finds decides what happens later: a damaged file is
 * moved aside, while a newer one sets keepFile_, after which Save no longer touches it. Load,
 * MoveAside and Write dereference file_, so they must not run on an in-memory object.
 */
#include "platform/base/Preferences.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/FileVersion.h"
#include "platform/base/Log.h"
#include "platform/base/TextFile.h"
#include "platform/base/JsonText.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::json;

std::string Quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }


// Rounds like an IEEE double-to-float conversion but never leaves the float range.
std::optional<float> ToFloat(double d) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(d)) return std::nullopt;
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined.
    if (std::fabs(d) <= static_cast<double>(kMax)) return static_cast<float>(d);
    // Below the midpoint between the largest float and 2^128 it still rounds down.
    if (std::fabs(d) < std::ldexp(1.0, 128) - std::ldexp(1.0, 103)) return std::signbit(d) ? -kMax : kMax;
    // The largest float is 2^128 - 2^104, so from 2^128 - 2^103 upwards rounding would give
    // infinity; 1e39 ends here.
    return std::nullopt;
}

// The double closest to the float's shortest decimal text, so the file reads
// "0.1" rather than the widened 0.10000000149011612. Both read back as the same float.
double FloatForJson(float v) {
    char buf[32];
    // Without a precision argument, to_chars prints the shortest text that reads back as the same
    // float.
    const auto printed = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    const auto parsed = std::from_chars(buf, printed.ptr, d);
    // The decimal is used only if it narrows to exactly v again; otherwise the plain widened value
    // is stored.
    if (printed.ec == std::errc() && parsed.ec == std::errc() && ToFloat(d) == v) return d;
    return static_cast<double>(v);
}

bool SameValue(const std::variant<std::int32_t, float, std::string>& a,
               const std::variant<std::int32_t, float, std::string>& b) {
    // A change of type counts as a change of value: int 1 and float 1.0 differ. Equal indices also
    // make the std::get<float>(b) below valid.
    if (a.index() != b.index()) return false;
    // Bitwise for floats: 0.0 and -0.0 differ, and an equal NaN would not compare equal.
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

Preferences::Preferences(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

Preferences Preferences::InMemory() { return Preferences(std::nullopt); }

Preferences Preferences::AtPath(std::filesystem::path file) {
    Preferences prefs(std::move(file));
    prefs.Load();
    return prefs;
}

std::filesystem::path Preferences::TempPathFor(const std::filesystem::path& file) { return TextFile::TempPathFor(file); }

void Preferences::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Storing an equal value leaves dirty_ alone, so setting the same thing repeatedly causes
        // no write in FlushIfDirty.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which Load would then skip.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused non-finite value for \"" + std::string(key) + "\"");
        return;
    }
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: a key stored as a float gives the default here, just like a missing
    // one. The other getters do the same.
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    // As in DeleteKey, removing nothing does not count as a change.
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    // Without a file, or with one that must be kept, this succeeds without writing. A failed write
    // leaves dirty_ set, so the next FlushIfDirty tries again.
    if (file_ && !keepFile_ && !Write()) return false;
    dirty_ = false;
    return true;
}

bool Preferences::FlushIfDirty() { return !dirty_ || Save(); }

void Preferences::Load() {
    const std::filesystem::path& file = *file_;
    TextFile::RemoveStaleTemps(file);
    try {
        std::string text, error;
        switch (TextFile::Read(file, text, error)) {
            // No file yet is the normal first start: the map stays empty and nothing is logged.
            case TextFile::ReadStatus::Missing: return;
            case TextFile::ReadStatus::Failed:
                Log::Error("Preferences: cannot read " + Quoted(file) + ": " + error + "; starting from defaults");
                return;
            case TextFile::ReadStatus::Ok: break;
        }

        const Json doc = JsonText::Parse<Json>(text);
        if (doc.is_discarded()) return MoveAside("not valid JSON");
        if (!doc.is_object()) return MoveAside("the top level is not an object");
        // Judged before "values" is looked at, so a newer file with a different layout is kept
        // instead of being moved aside as damaged.
        switch (ReadFileVersion(doc, kFileVersion)) {
            case FileVersion::Newer:
                // Like the cloud store: keep it for the version that wrote it.
                keepFile_ = true;
                Log::Error("Preferences: " + Quoted(file) +
                           " was written by a newer version; left as it is, running on defaults without saving");
                return;
            case FileVersion::Damaged: return MoveAside("no usable \"version\"");
            case FileVersion::Current: break;
        }
        const auto values = doc.find("values");
        if (values == doc.end() || !values->is_object()) return MoveAside("\"values\" is not an object");

        for (const auto& item : values->items()) {
            const std::string& key = item.key();
            const Json& entry = item.value();
            // A bad entry costs only itself; the rest still load. It stays in the file until the
            // next write, which stores just what is in values_.
            const auto skip = [&](std::string_view why) {
                Log::Warning("Preferences: skipped entry \"" + key + "\" in " + Quoted(file) + ": " + std::string(why));
            };
            if (!entry.is_object()) {
                skip("not an object");
                continue;
            }
            const auto type = entry.find("type");
            const auto value = entry.find("value");
            if (type == entry.end() || !type->is_string()) {
                skip("no string \"type\"");
                continue;
            }
            if (value == entry.end()) {
                skip("no \"value\"");
                continue;
            }
            const auto& typeName = type->get_ref<const std::string&>();
            if (typeName == "int") {
                constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
                constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
                bool fits = false;
                // The parser holds non-negative whole numbers as unsigned and negative ones as
                // signed, so each needs its own range test. 3000000000 exceeds 2147483647 and is
                // skipped; so is 1.0, which is not an integer to the parser.
                if (value->is_number_unsigned()) {
                    fits = value->get<std::uint64_t>() <= std::uint64_t{kMax};
                } else if (value->is_number_integer()) {
                    const auto n = value->get<std::int64_t>();
                    fits = n >= kMin && n <= kMax;
                }
                if (!fits) {
                    skip("value is not a 32-bit integer");
                    continue;
                }
                // Assigned directly instead of through Put, so loading does not mark the
                // preferences as changed.
                values_[key] = static_cast<std::int32_t>(value->get<std::int64_t>());
            } else if (typeName == "float") {
                // Whole numbers are accepted too, so 5 loads as 5.0f; a number too large for a
                // float is refused.
                const auto f = value->is_number() ? ToFloat(value->get<double>()) : std::nullopt;
                if (!f) {
                    skip("value is not a finite float");
                    continue;
                }
                values_[key] = *f;
            } else if (typeName == "string") {
                if (!value->is_string()) {
                    skip("value is not a string");
                    continue;
                }
                values_[key] = value->get<std::string>();
            } else {
                skip("unknown type \"" + typeName + "\"");
            }
        }
    } catch (const std::exception& e) {
        // An exception halfway through the entries is treated as damage to the whole file.
        MoveAside(e.what());
    }
}

void Preferences::MoveAside(std::string_view reason) {
    const std::filesystem::path& file = *file_;
    // Entries read before the failure are dropped, so the game starts from defaults and not from a
    // partial set.
    values_.clear();
    // With the damaged file out of the way, a later Save can create a new one without overwriting
    // it.
    const auto aside = TextFile::MoveAside(file);
    const std::string head = "Preferences: " + Quoted(file) + " is damaged (" + std::string(reason) + "); ";
    if (!aside) {
        Log::Error(head + "could not move it aside; starting from defaults");
    } else {
        Log::Error(head + "moved it to " + Quoted(*aside) + "; starting from defaults");
    }
}

bool Preferences::Write() {
    const std::filesystem::path& file = *file_;
    const auto fail = [&](const std::string& why) {
        Log::Error("Preferences: cannot write " + Quoted(file) + ": " + why);
        return false;
    };
    try {
        Json values = Json::object();
        for (const auto& [key, value] : values_) {
            // The last branch takes the value to be a string. Another type in the variant would
            // make std::get throw there, and it needs a matching branch in Load.
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                values[key] = {{"type", "int"}, {"value", *i}};
            } else if (const auto* f = std::get_if<float>(&value)) {
                values[key] = {{"type", "float"}, {"value", FloatForJson(*f)}};
            } else {
                values[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
            }
        }
        const Json doc = {{"version", kFileVersion}, {"values", std::move(values)}};
        // Invalid UTF-8 is replaced by a substitute character instead of throwing, so one bad
        // string cannot block the save, though it reads back altered.
        const std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

        std::string error;
        if (!TextFile::WriteAtomically(file, text, error)) return fail(error);
        return true;
    } catch (const std::exception& e) {
        // Exceptions become a false result as well, which lets Save keep dirty_ set.
        return fail(e.what());
    }
}

}  // namespace Zorvik::Platform
