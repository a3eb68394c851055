/*
 * Checks a level in two passes and collects a text for each problem instead of stopping at the
 * first. The first pass counts the pieces of each kind, over the whole board and per grill; the
 * second uses both counts to judge whether each lock can open.
 */
#include "play/level/LevelChecker.h"

#include <map>

namespace Emberlane {

std::vector<std::string> LevelChecker::Check(const LevelData& level) const {
    std::vector<std::string> problems;
    if (level.Column < 1) problems.push_back("Column " + std::to_string(level.Column) + " is below 1");
    // Written as a negation so that a NaN time is reported too.
    if (!(level.timePlay > 0.0f)) problems.push_back("time limit is not positive");

    std::map<int, int> counts;                     // kind -> pieces
    std::vector<std::map<int, int>> perGrill;      // kind -> pieces, per present entry
    std::vector<const GrillMachineData*> grills;
    for (std::size_t i = 0; i < level.machineData.size(); ++i) {
        const auto& entry = level.machineData[i];
        if (!entry || entry->Type == GrillMachineType::None) continue;
        grills.push_back(&*entry);
        // Grows in step with grills, so one index finds a grill and its own counts.
        auto& own = perGrill.emplace_back();
        for (const MealData& set : entry->listSet)
            for (int id : set.meals) {
                if (id == 0) continue;
                if (!MealId::IsValid(id) || !kinds_.contains(MealId::Kind(id))) {
                    // The number is the position in machineData counted from 1, empty cells
                    // included. A rejected id is left out of the counts below.
                    problems.push_back("machine " + std::to_string(i + 1) + ": meal id " + std::to_string(id) +
                                       " is outside the meal table");
                    continue;
                }
                ++counts[MealId::Kind(id)];
                ++own[MealId::Kind(id)];
            }
    }
    if (counts.empty()) problems.push_back("no meal to serve");
    for (const auto& [kind, count] : counts)
        if (count % 3 != 0)
            problems.push_back("meal " + std::to_string(kind) + " has " + std::to_string(count) +
                               " pieces, not a multiple of three");

    int dishes = 0;
    // Whole dishes only: 7 pieces of a kind make 2.
    for (const auto& [kind, count] : counts) dishes += count / 3;
    for (std::size_t g = 0; g < grills.size(); ++g) {
        const GrillMachineData& grill = *grills[g];
        if (grill.Type == GrillMachineType::FoodUnLock) {
            const int kind = grill.LockMech;
            const auto total = counts.find(kind);
            const auto own = perGrill[g].find(kind);
            // Pieces behind the lock cannot help open it. With 6 of the kind on the board and 4 on
            // this grill, 2 are left outside, too few for a dish.
            const int outside = (total == counts.end() ? 0 : total->second) - (own == perGrill[g].end() ? 0 : own->second);
            if (!kinds_.contains(kind) || outside < 3)
                problems.push_back("food lock for meal " + std::to_string(kind) + " can never open");
        } else if (grill.Type == GrillMachineType::NumberUnlock) {
            int own = 0;
            for (const auto& [kind, count] : perGrill[g]) own += count;
            // The grill's own pieces are taken off as whole dishes. With 10 dishes on the board
            // and 7 pieces here, 10 - 2 = 8, so a lock of 9 is reported and one of 8 passes.
            if (grill.LockMech > dishes - own / 3)
                problems.push_back("number lock of " + std::to_string(grill.LockMech) + " dishes can never open");
        }
    }
    return problems;
}

}  // namespace Emberlane
