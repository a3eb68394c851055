#pragma once

namespace Emberlane::BoardLayers {

// Collider layers of the board.
inline constexpr int kUi = 5;     // the advert lock's tap target
inline constexpr int kSlot = 8;   // grill slots
inline constexpr int kMeal = 9;   // pieces
inline constexpr int kDragMask = 1 << kMeal;
inline constexpr int kSlotMask = (1 << kSlot) | (1 << kUi);

// Sorting orders of the pieces' pictures.
inline constexpr int kPieceRest = 1;
inline constexpr int kPieceSelected = 5;
inline constexpr int kPieceInDish = 6;
inline constexpr int kPieceInDishLast = 7;

}  // namespace Emberlane::BoardLayers
