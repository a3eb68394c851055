#pragma once

#include <filesystem>
#include <string>

namespace Zorvik::Platform {

// `relative` (from the catalog) inside the content folder. False, with
// `error` saying why, for an absolute path or one that climbs out.
bool ResolveContentPath(const std::filesystem::path& contentDir, const std::string& relative,
                        std::filesystem::path& out, std::string& error);

}  // namespace Zorvik::Platform
