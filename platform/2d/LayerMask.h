#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zorvik::Platform {

// A set of collider layers (GameObject::Layer, 0 to 31) as bits: bit n is
// layer n. Converts to the int mask the Physics2D queries take.
//
// Layer names are a process-wide table the game fills at start-up; layer 0 is
// "Default", the rest are unnamed until SetLayerName.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int bits) : bits_(bits) {}
    constexpr operator int() const { return bits_; }
    constexpr int Value() const { return bits_; }

    static constexpr LayerMask All() { return LayerMask(~0); }
    static constexpr LayerMask None() { return LayerMask(0); }
    // Layers outside 0..31 are logged and left out.
    static LayerMask Of(std::initializer_list<int> layers);
    // Unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Whether `mask` has `layer`; false for a layer outside 0..31.
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
    constexpr bool Contains(int layer) const { return Includes(bits_, layer); }

    // An empty name clears it. Out-of-range layers are logged and ignored.
    static void SetLayerName(int layer, std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);

private:
    int bits_ = 0;
};

}  // namespace Zorvik::Platform
