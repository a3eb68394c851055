/*
 * A small world with a camera, a board and a canvas is built once per test, and the JSON that
 * SceneDump makes of it is compared with a written-out list. The fixture mixes the cases that
 * decide what an entry holds: inactive, hidden and destroyed objects, sprites with and without a
 * catalog key, marked-up and plain text. Further tests change the screen size, switch the camera
 * off, or write the dump to disk and parse it back.
 */
#include "platform/debug/SceneDump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/2d/Camera2D.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/base/TextFile.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::ordered_json;

class Marker final : public Component {};

// The catalog key is what the dump reports as "sprite". The sprite on "Off" is given no key, and
// its entry has no such field.
std::shared_ptr<Sprite> CatalogSprite(const std::string& key) {
    auto sprite = Sprite::Glyph(key, "x", {64, 64});
    sprite->SetCatalogKey(key);
    return sprite;
}

// A board under a camera and a canvas over it, on a 540 x 960 screen: the
// camera at world (1, 0) shows 100 pixels per unit.
class SceneDumpTest : public Testing::EngineTest {
protected:
    SceneDumpTest() {
        SetScreen(540, 960);
        engine().Service<InlineSprites>().Register("coin", Sprite::Glyph("coin", "c", {8, 8}));

        auto& camera = engine().CreateObject("Main Camera");
        camera.transform().SetLocalPosition({1, 0, -10});
        // Half the view's height in units: 960 pixels over 2 * 4.8 units gives the 100 pixels per
        // unit.
        camera.AddComponent<Camera2D>().SetOrthographicSize(4.8f);

        auto& board = engine().CreateObject("Board");
        auto& piece = engine().CreateObject("Piece", &board.transform());
        // Level with the camera in x and 2 units above it, so 200 pixels over the centre: (270,
        // 480 - 200) = (270, 280), with y counted downwards.
        piece.transform().SetLocalPosition({1, 2, 0});
        piece.SetLayer(8);
        piece.AddComponent<SpriteRenderer>(CatalogSprite("meal.burger"));
        piece.AddComponent<Marker>();
        auto& off = engine().CreateObject("Off", &board.transform());
        off.AddComponent<SpriteRenderer>(Sprite::Shape("made in code", SpriteSource::Shape::Rect, {4, 4}));
        engine().CreateObject("Under off", &off.transform());
        // "Under off" is never switched off itself, yet is expected as inactive, because the dump
        // reports the state that includes the parents.
        off.SetActive(false);

        auto& canvasObject = engine().CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>().SetReferenceResolution({540, 960});
        auto& play = engine().CreateObject("Play", &canvasObject.transform());
        // The first argument acts as anchor and pivot alike. The rectangle covers 100 to 200
        // pixels above the bottom edge, and the dump gives its centre: 960 - 150 = 810.
        RectTransform::Ensure(play).Place({0.5f, 0}, {200, 100}, {0, 100});
        play.AddComponent<Image>().SetSprite(CatalogSprite("icon.play"));
        auto& label = engine().CreateObject("Label", &play.transform());
        RectTransform::Ensure(label).Stretch();
        // The dump shows the text as read, "< 12 / 27": the entity is decoded and the inline
        // sprite drops out. SetPlainText below keeps its tags as literal characters.
        label.AddComponent<TextLabel>().SetText("&lt;<sprite name=\"coin\"> 12 / 27");
        auto& group = engine().CreateObject("Group", &canvasObject.transform());
        auto& name = engine().CreateObject("Name", &group.transform());
        RectTransform::Ensure(name).Place({0, 1}, {100, 40}, {0, 0});
        name.AddComponent<TextLabel>().SetPlainText("<b>Ann</b>");

        auto& hidden = engine().CreateObject("Hidden root");
        // Hiding a root takes its whole subtree out of the dump, unlike switching it off, which
        // leaves the entries in place.
        hidden.SetHidden(true);
        engine().CreateObject("Under hidden", &hidden.transform());
        auto& gone = engine().CreateObject("Gone");
        // No frame runs between this call and the dump, so a destroyed object must be left out at
        // once.
        engine().Destroy(gone);
    }

    // The cameras' and the pointer's screen, as the host sets them.
    void SetScreen(int width, int height) {
        engine().Service<CameraRegistry>().SetScreenSize(width, height);
        engine().Service<Input>().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }

    // The script size stays 540 x 960 even when a test changes the real screen.
    Json Dump() { return SceneDump::Build(engine(), {540, 960}); }
};

// Entries stand with parents before children. The order of keys counts as well, since ordered_json
// compares objects as sequences. "Canvas/Group" has neither a RectTransform nor a canvas of its
// own, hence no "screen".
const char* const kObjects = R"([
  {"path": "Main Camera", "active": true, "layer": 0, "components": ["Camera2D"], "screen": [270.0, 480.0]},
  {"path": "Board", "active": true, "layer": 0, "components": [], "screen": [170.0, 480.0]},
  {"path": "Board/Piece", "active": true, "layer": 8, "components": ["SpriteRenderer", "Marker"],
   "screen": [270.0, 280.0], "sprite": "meal.burger"},
  {"path": "Board/Off", "active": false, "layer": 0, "components": ["SpriteRenderer"], "screen": [170.0, 480.0]},
  {"path": "Board/Off/Under off", "active": false, "layer": 0, "components": [], "screen": [170.0, 480.0]},
  {"path": "Canvas", "active": true, "layer": 0, "components": ["Canvas"], "screen": [270.0, 480.0]},
  {"path": "Canvas/Play", "active": true, "layer": 0, "components": ["RectTransform", "Image"],
   "screen": [270.0, 810.0], "sprite": "icon.play"},
  {"path": "Canvas/Play/Label", "active": true, "layer": 0, "components": ["RectTransform", "TextLabel"],
   "screen": [270.0, 810.0], "text": "< 12 / 27"},
  {"path": "Canvas/Group", "active": true, "layer": 0, "components": []},
  {"path": "Canvas/Group/Name", "active": true, "layer": 0, "components": ["RectTransform", "TextLabel"],
   "screen": [50.0, 20.0], "text": "<b>Ann</b>"}
])";

TEST_F(SceneDumpTest, ListsLiveObjectsParentsFirstWithWhatApplies) {
    const Json dump = Dump();
    EXPECT_EQ(dump["frame"], 0);
    EXPECT_EQ(dump["screen"], Json::parse("[540, 960]"));
    EXPECT_EQ(dump["objects"], Json::parse(kObjects)) << dump["objects"].dump(1);
    EXPECT_EQ(std::vector<std::string>({"frame", "scene", "screen", "objects"}),
              [&] {
                  std::vector<std::string> keys;
                  for (const auto& [k, v] : dump.items()) keys.push_back(k);
                  return keys;
              }());
}

TEST_F(SceneDumpTest, PositionsStayInScriptPixelsOnALargerScreen) {
    const Json small = Dump()["objects"];
    // At twice the size the camera shows 200 pixels per unit and Piece lands on (540, 560), which
    // scales back to (270, 280).
    SetScreen(1080, 1920);
    EXPECT_EQ(Dump()["objects"], small);
}

TEST_F(SceneDumpTest, NoCameraLeavesSceneObjectsWithoutAScreenPoint) {
    engine().GetWorld().FindObject("Main Camera")->SetActive(false);
    const Json dump = Dump();
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        // Canvas positions need no camera. Group is the exception, as it has no screen point even
        // when the camera is on.
        const bool ui = path.starts_with("Canvas") && path != "Canvas/Group";
        EXPECT_EQ(o.contains("screen"), ui) << path;
    }
}

TEST_F(SceneDumpTest, WritesOneObjectALineAsValidJson) {
    Testing::TempContentFolder folder;
    const auto file = folder.Path() / "dumps" / "scene.json";
    std::string error;
    ASSERT_TRUE(SceneDump::Write(engine(), {540, 960}, file, error)) << error;
    std::string text;
    ASSERT_EQ(TextFile::Read(file, text, error), TextFile::ReadStatus::Ok);
    EXPECT_EQ(Json::parse(text), Dump());
    // Pins the layout as well as the content: an object starts on its own line, indented by four
    // spaces, with no blanks after the colons.
    EXPECT_NE(text.find("\n    {\"path\":\"Board/Piece\","), std::string::npos) << text;
}

}  // namespace
}  // namespace Zorvik::Platform
