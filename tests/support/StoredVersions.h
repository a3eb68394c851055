#pragma once

namespace Zorvik::Platform::Testing {

// "version" values of a stored file, as JSON text.
struct StoredVersion {
    const char* name;
    const char* json;
};

// Not a version: the file is damaged.
inline constexpr StoredVersion kDamagedVersions[] = {
    {"a string", R"("1")"}, {"null", "null"},         {"an array", "[1]"}, {"an object", "{}"},
    {"out of range", "1e300"}, {"true", "true"},      {"a float one", "1.0"}, {"zero", "0"},
    {"negative", "-1"},
};

// A later version's file: left as it is.
inline constexpr StoredVersion kNewerVersions[] = {
    {"the next one", "2"},
    {"beyond the signed range", "18446744073709551615"},
};

}  // namespace Zorvik::Platform::Testing
