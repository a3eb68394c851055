/*
 * Checks the static random generator by drawing many values from fixed seeds and testing their
 * range, spread and repeatability. The generator's state is shared, so tests that depend on drawn
 * values seed it first and give the same result whatever ran before them. The ranges include the
 * extremes of int and float, where computing the width can overflow. One test pins exact numbers,
 * while the others state properties that a different generator could also meet.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

namespace Zorvik::Platform {
namespace {

constexpr int kDraws = 20000;

TEST(RandomTest, IntRangeIncludesMinAndExcludesMax) {
    struct Case {
        int min, max;
    };
    // The last range is 4294967295 values wide, more than an int can hold, so a width computed in
    // int would overflow.
    const std::vector<Case> cases = {{0, 1}, {0, 2}, {3, 7}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MIN + 3},
                                     {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MAX}};
    Random::Seed(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::map<int, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v];
        }
        const long long span = static_cast<long long>(c.max) - c.min;
        // Full coverage is checked just for narrow ranges. With at most 10 values and 20000 draws,
        // a missing value points to a fault rather than bad luck.
        if (span <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value comes up";
            EXPECT_TRUE(seen.count(c.min));
            EXPECT_TRUE(seen.count(c.max - 1));
        }
    }
}

TEST(RandomTest, EmptyIntRangeGivesMin) {
    // No seed is needed, since an empty or reversed range returns min whatever the generator's
    // state.
    for (const auto& [min, max] : {std::pair{5, 5}, std::pair{5, 2}, std::pair{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(Random::Range(min, max), min);
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsAndSpansThem) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case {
        float a, b;
    };
    // The ends may come in either order. For the last pair, b - a overflows to infinity, so the
    // width cannot be formed directly.
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-2.5f, 4.0f}, {4.0f, -2.5f}, {1e-30f, 2e-30f}, {-kMax, kMax}};
    Random::Seed(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        // Each tracker starts at the opposite end, so the first draw replaces it.
        float least = hi;
        float most = lo;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Draws come within 0.1% of each end. Halving avoids overflow for the widest range.
        const float halfWidth = hi / 2 - lo / 2;
        // A 500th of the half width is a 1000th of the full width, where about 20 of the 20000
        // draws are expected.
        EXPECT_LT(least, lo + halfWidth / 500);
        EXPECT_GT(most, hi - halfWidth / 500);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, ValueStaysWithinZeroAndOne) {
    Random::Seed(3);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 uniform draws has a standard error of about 0.002, so this tolerance is
    // some ten times wider.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

// Seeds the generator and mixes the kinds of draw in one list, so a difference in any of them
// shows. Ints and floats both fit in a double exactly, so the comparison loses nothing.
std::vector<double> Sequence(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-1.0f, 1.0f));
        out.push_back(Random::Value());
        // The deck is not reset between rounds, so each shuffle starts from the result of the one
        // before.
        Random::Shuffle(deck);
        out.insert(out.end(), deck.begin(), deck.end());
    }
    return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    EXPECT_EQ(Sequence(42), Sequence(42));
    EXPECT_NE(Sequence(42), Sequence(43));
}

// Seeds are shared between builds, so the draws must not depend on the standard library.
TEST(RandomTest, SeededDrawsArePinned) {
    // A change to the seeding, the generator or the way draws are mapped to a range alters these
    // numbers, and with them the meaning of existing seeds.
    Random::Seed(2024);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 1000));
    EXPECT_EQ(draws, (std::vector<int>{974, 969, 181, 714, 12, 877}));
}

TEST(RandomTest, ShufflePermutesAndMovesEveryPosition) {
    Random::Seed(4);
    std::vector<int> original(6);
    std::iota(original.begin(), original.end(), 0);
    // Indexed by value and then by position: landed[v][p] becomes true once value v has been dealt
    // to position p.
    std::vector<std::vector<bool>> landed(6, std::vector<bool>(6, false));
    for (int round = 0; round < 500; ++round) {
        // Each round starts from the sorted deck, so the positions reached come from a single
        // shuffle and do not build up over rounds.
        std::vector<int> deck = original;
        Random::Shuffle(deck);
        std::vector<int> sorted = deck;
        std::sort(sorted.begin(), sorted.end());
        // Sorting must give back the original, so no value was lost or doubled. It also keeps the
        // index below in range.
        ASSERT_EQ(sorted, original);
        for (std::size_t pos = 0; pos < deck.size(); ++pos) landed[static_cast<std::size_t>(deck[pos])][pos] = true;
    }
    for (const auto& row : landed) EXPECT_EQ(std::count(row.begin(), row.end(), true), 6) << "every value reaches every position";

    std::vector<int> empty;
    // Decks of zero and one card have nothing to swap, and must pass through without an
    // out-of-range access.
    Random::Shuffle(empty);
    std::vector<int> one{7};
    Random::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace Zorvik::Platform
