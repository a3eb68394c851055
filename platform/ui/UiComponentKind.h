#pragma once

namespace Zorvik::Platform {

class Component;

// What a component is to the UI traversal, as bits. Worked out once per
// dynamic type and remembered, so walking a large UI casts nothing.
namespace UiComponentKind {
inline constexpr unsigned kCanvas = 1, kCanvasGroup = 2, kRectTransform = 4, kGraphic = 8, kImage = 16, kTextLabel = 32,
                       kButton = 64;
unsigned Of(const Component& c);
}  // namespace UiComponentKind

}  // namespace Zorvik::Platform
