#pragma once

#include <set>
#include <string>
#include <vector>

#include "play/level/LevelData.h"

namespace Emberlane {

// Finds what makes a level unwinnable on its face: a meal kind whose count
// is not a multiple of three, a lock that can never open, an id outside the
// meal table, and a board with nothing to play.
class LevelChecker {
public:
    // `kinds`: the ids of the meal table.
    explicit LevelChecker(std::set<int> kinds) : kinds_(std::move(kinds)) {}

    // One text per problem; empty when the level passes.
    std::vector<std::string> Check(const LevelData& level) const;

private:
    std::set<int> kinds_;
};

}  // namespace Emberlane
