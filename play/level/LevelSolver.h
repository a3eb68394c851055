#pragma once

#include <cstddef>
#include <vector>

#include "play/level/LevelData.h"

namespace Emberlane {

// Searches for a sequence of moves that serves every piece of a level,
// without the clock, boosters, the shipper or adverts (an advert-locked
// grill stays locked). Plates land at once; dishes, thaw passes, plates and
// locks follow the board's rules.
class LevelSolver {
public:
    // One drag: the top piece of kind `kind` from grill `from` to grill `to`,
    // grills numbered in the level's play copy order (null entries dropped).
    struct Move {
        int from = 0;
        int to = 0;
        int kind = 0;
    };

    struct Result {
        bool solved = false;
        bool gaveUp = false;  // the state budget ran out before an answer
        std::vector<Move> moves;
        std::size_t states = 0;
    };

    explicit LevelSolver(std::size_t stateBudget = 2'000'000) : budget_(stateBudget) {}

    Result Solve(const LevelData& level) const;

private:
    std::size_t budget_;
};

}  // namespace Emberlane
