#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "play/level/LevelData.h"

namespace Emberlane {

// Searches for a sequence of moves that serves every piece of a level,
// without the clock, boosters, the shipper or adverts (an advert-locked
// grill stays locked). Plates land at once; dishes, thaw passes, plates and
// locks follow the board's rules.
class LevelSolver {
public:
    // One drag: a piece of kind `kind` from grill `from` to grill `to`,
    // grills numbered in the level's play copy order (null entries dropped).
    // With `from` equal to `to` the piece is picked up and put back, which
    // serves a grill holding three of a kind.
    struct Move {
        int from = 0;
        int to = 0;
        int kind = 0;
    };

    // What one search may spend. Each step builds one board state, so
    // `steps` bounds the time; `bytes` bounds the states kept (those seen and
    // the search stack).
    struct Budget {
        std::size_t steps = 10'000'000;
        std::size_t bytes = std::size_t{128} << 20;
    };

    struct Result {
        bool solved = false;
        bool gaveUp = false;    // undecided; `undecided` says why
        std::string undecided;  // "no win found within the solver's budget ...", "meal id 5000 has no meaning", ...
        std::vector<Move> moves;
        std::size_t states = 0;  // distinct states seen
        std::size_t steps = 0;
        std::size_t peakBytes = 0;

        // "winnable", "cannot be won" or "undecided: {why}".
        std::string Verdict() const;
    };

    LevelSolver() = default;
    explicit LevelSolver(Budget budget) : budget_(budget) {}

    Result Solve(const LevelData& level) const;

private:
    Budget budget_;
};

}  // namespace Emberlane
