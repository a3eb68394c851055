#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <iterator>
#include <vector>

namespace Zorvik::Platform {

// The process-wide random generator (mt19937_64), seeded from std::random_device
// until Seed is called. Draws are mapped to ranges by our own code rather than
// the standard distributions, so a seed gives the same sequence with every
// standard library. Safe to call from any thread.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both included; either order works.
    static float Range(float min, float max);
    // Uniform in [0, 1], both included, on a grid of 2^-24.
    static float Value();
    // Uniform in [0, count); 0 when count is 0.
    static std::size_t Index(std::size_t count);

    // Fisher-Yates over the same generator.
    template <class T, class A>
    static void Shuffle(std::vector<T, A>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::iter_swap(items.begin() + static_cast<std::ptrdiff_t>(i - 1),
                           items.begin() + static_cast<std::ptrdiff_t>(Index(i)));
        }
    }
};

}  // namespace Zorvik::Platform
