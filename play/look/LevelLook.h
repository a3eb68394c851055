#pragma once

#include <filesystem>

#include "platform/Engine.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetReader.h"
#include "platform/base/Math.h"

namespace Emberlane {

// Editor values of the level scene's templates (content/play/LevelLook.json,
// catalog key "play.level_look"): world units, y up, camera at the origin.
struct LevelLook {
    float cameraSize = 5.0f;                     // half the view height
    Zorvik::Platform::Color background = Zorvik::Platform::Color::Hex(0x2A1A2E);
    Zorvik::Platform::Vec2 cellSize{1.84f, 1.78f};  // grid cell: one grill with its plates
    float boardCentreY = -0.45f;                 // the board's rows are centred here
    float slotSpacing = 0.56f;                   // between slot anchors
    float slotY = 0.36f;                         // slot anchors above the cell centre
    float grillY = 0.30f;                        // the grill's body above the cell centre
    Zorvik::Platform::Vec2 slotCollider{0.56f, 0.84f};
    float plateY = -0.22f;                       // the next plate's y under the grill
    Zorvik::Platform::Vec2 pieceCollider{1.1f, 1.1f};  // in the piece's unscaled units
    float platePieceScale = 0.32f;               // pictures on a plate
    Zorvik::Platform::Vec2 dishPosition{0.0f, 3.45f};  // where served dishes gather
    float dishSlotSpacing = 0.34f;

    void Read(const Zorvik::Platform::AssetReader& in);

    static constexpr const char* kCatalogKey = "play.level_look";
    // Read once per engine from the content folder; the defaults above when
    // the file cannot be read (logged).
    static const LevelLook& Of(Zorvik::Platform::Engine& engine);
    // The look a content folder with this catalog gives, as Of reads it.
    static LevelLook Load(const Zorvik::Platform::AssetCatalog& catalog, const std::filesystem::path& contentDirectory);
    // The same for a content folder read from its catalog file.
    static LevelLook Load(const std::filesystem::path& contentDirectory);
};

}  // namespace Emberlane
