#include "platform/base/Random.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <random>

namespace Zorvik::Platform {
namespace {

std::uint64_t DeviceSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ std::uint64_t{device()};
}

std::mutex& GeneratorMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold GeneratorMutex().
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(DeviceSeed());
    return generator;
}

// Uniform in [0, bound), bound > 0. Rejects the top partial block of 2^64 so
// every result is equally likely.
std::uint64_t Below(std::uint64_t bound) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t partial = (kMax % bound + 1) % bound;  // 2^64 mod bound
    std::lock_guard lock(GeneratorMutex());
    for (;;) {
        const std::uint64_t x = Generator()();
        if (x <= kMax - partial) return x % bound;
    }
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::lock_guard lock(GeneratorMutex());
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - std::int64_t{minInclusive});
    return static_cast<int>(std::int64_t{minInclusive} + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    // Blending in double neither overflows for far-apart ends nor misses them:
    // t = 0 gives exactly min, t = 1 exactly max.
    const double t = Value();
    const double v = static_cast<double>(min) * (1.0 - t) + static_cast<double>(max) * t;
    return static_cast<float>(std::clamp(v, static_cast<double>(std::min(min, max)),
                                         static_cast<double>(std::max(min, max))));
}

std::size_t Random::Index(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(Below(count)); }

}  // namespace Zorvik::Platform
