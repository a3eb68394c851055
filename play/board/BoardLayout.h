#pragma once

#include <filesystem>

#include "platform/base/Math.h"
#include "play/level/LevelSheetImport.h"
#include "play/look/LevelLook.h"

namespace Emberlane {

// Where the board's grid stands on the level screen and how much of it the
// screen shows, in world units (y up, camera at the origin). Column c of a
// level falls on grid cell c - 1, so three columns centre on x = 0; the rows
// run down the screen, centred on `centreY`. A level fits when every cell of
// its grills lies in the free area: the camera's view between the HUD at the
// top and the banner at the bottom.
class BoardLayout {
public:
    struct Area {
        float left = 0, right = 0, bottom = 0, top = 0;
    };

    BoardLayout(Zorvik::Platform::Vec2 cellSize, Zorvik::Platform::Vec2 cellGap, float centreY, Area free);
    // Placement only: no free area, so nothing fits.
    BoardLayout(Zorvik::Platform::Vec2 cellSize, Zorvik::Platform::Vec2 cellGap, float centreY);
    // The level scene's board for this look: its grid and the area its
    // camera shows of a screen of the canvases' reference size.
    static BoardLayout Of(const LevelLook& look);
    // The same for the look a content folder gives (LevelLook::Load).
    static BoardLayout OfContent(const std::filesystem::path& contentDirectory);

    // Where the grid object stands (flipped on y) for a level of `rows` rows.
    Zorvik::Platform::Vec3 GridOrigin(int rows) const;
    bool ColumnsFit(int columns) const;
    bool RowsFit(int rows) const;
    // The most columns and rows the free area holds (0 when not even one).
    BoardLimits Limits() const;

private:
    Zorvik::Platform::Vec2 cellSize_;
    Zorvik::Platform::Vec2 pitch_;
    float centreY_;
    Area free_;
};

}  // namespace Emberlane
