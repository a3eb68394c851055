/*
 * Joins a relative path to the content folder, refusing one that leads out by its spelling.
 */
#include "platform/assets/ContentPath.h"

namespace Zorvik::Platform {

bool ResolveContentPath(const std::filesystem::path& contentDir, const std::string& relative,
                        std::filesystem::path& out, std::string& error) {
    const std::filesystem::path rel(relative);
    // Normalising folds "a/../b" into "b" and turns "a/../../b" into "../b", so checking the first
    // part is enough.
    const auto normal = rel.lexically_normal();
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || normal.empty() || *normal.begin() == "..") {
        error = "the path should be relative to the content folder and stay inside it";
        return false;
    }
    out = contentDir / normal;
    return true;
}

}  // namespace Zorvik::Platform
