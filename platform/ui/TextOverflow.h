#pragma once

namespace Zorvik::Platform {

// What a label does with text wider than its rectangle: wrap it onto more
// lines at the spaces, or keep one line and end it with "…" where it would
// cross the right edge (for text from outside, such as a player's name).
enum class TextOverflow { Wrap, Ellipsis };

}  // namespace Zorvik::Platform
