/*
 * Builds layer masks from numbers or names and keeps the table that maps between them. GetMask
 * resolves names through NameToLayer, and both mask builders skip entries they cannot resolve, so
 * the result holds the valid ones only.
 */
#include "platform/2d/LayerMask.h"

#include <array>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

// The table is built on first call, with layer 0 already named, so it can be used during static
// initialisation.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Shifts an unsigned 1 because layer 31 lands on the sign bit of an int.
int Bit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    int bits = 0;
    for (int layer : layers) {
        if (!InRange(layer)) {
            Log::Warning("LayerMask: layer " + std::to_string(layer) + " is outside 0..31");
            continue;
        }
        // OR makes duplicates harmless: layers 0, 3 and 3 give 1 | 8 = 9.
        bits |= Bit(layer);
    }
    return LayerMask(bits);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: unknown layer \"" + std::string(name) + "\"");
            continue;
        }
        bits |= Bit(layer);
    }
    return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (!InRange(layer)) {
        Log::Warning("LayerMask: cannot name layer " + std::to_string(layer) + ", outside 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lowest number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace Zorvik::Platform
