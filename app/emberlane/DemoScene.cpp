// A stand-in scene at build index 0 until the boot scene exists; delete this
// file then (nothing else refers to it).
#include "app/emberlane/SceneInstallers.h"
#include "platform/2d/Camera2D.h"
#include "platform/2d/SortingLayers.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Emberlane {
namespace {

using namespace Zorvik::Platform;
using Shape = SpriteSource::Shape;

// Makes one object with a SpriteRenderer and returns the renderer, so that a caller can go on
// setting it, as the burger does for its outline. The shadow, grill and bars share one sorting
// layer and differ only in order: -1, 0 and 1.
SpriteRenderer& Sprite2D(Engine& engine, const char* name, std::shared_ptr<Sprite> sprite, Vec3 at, int layer, int order = 0) {
    auto& go = engine.CreateObject(name);
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<SpriteRenderer>(std::move(sprite));
    r.SetSortingLayer(layer);
    r.SetSortingOrder(order);
    return r;
}

// Makes one placed box under parent. Callers go back through gameObject() of the returned rect to
// add the image or label that fills it.
RectTransform& UiBox(Engine& engine, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto& go = engine.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.Place(anchor, size, offset);
    return rt;
}

// Builds the world part first (camera, grills, meals), then the canvas and its boxes. Everything
// is set once from fixed numbers.
void BuildDemo(Engine& engine) {
    // The name must match the sprite tag in the text of the Coins label below.
    engine.Service<InlineSprites>().Register("coin", Sprite::Shape("coin", Shape::Circle, {64, 64}, Color::Hex(0xFFC83D)));

    auto& cam = engine.CreateObject("Main Camera").AddComponent<Camera2D>();
    cam.SetOrthographicSize(8);
    cam.SetBackgroundColor(Color::Hex(0x2B2238));

    // Two grills, three meals; the burger shows the selection outline.
    const char* meals[] = {"\xF0\x9F\x8D\x94", "\xF0\x9F\x8D\x95", "\xF0\x9F\x8C\xAD"};
    for (int g = 0; g < 2; ++g) {
        // The grills are 4.2 units apart: g = 0 gives y = 1.6 and g = 1 gives y = -2.6. Shadow and
        // bars are placed relative to this y.
        const float y = 1.6f - 4.2f * static_cast<float>(g);
        Sprite2D(engine, "Shadow", Sprite::Shape("shadow", Shape::RoundedRect, {780, 270}, Color::Hex(0x00000059, true), 52),
                 {0.06f, y - 0.14f, 0}, SortingLayers::kBoard, -1);
        Sprite2D(engine, "Grill", Sprite::Shape("grill", Shape::RoundedRect, {760, 260}, Color::Hex(0x3B3F4A), 48), {0, y, 0},
                 SortingLayers::kBoard);
        // Four bars spaced evenly about the grill's centre, at 0.75, 0.25, -0.25 and -0.75 from y.
        for (int i = 0; i < 4; ++i)
            Sprite2D(engine, "Grill bar", Sprite::Shape("bar", Shape::RoundedRect, {660, 18}, Color::Hex(0xE0673A), 9),
                     {0, y + 0.75f - 0.5f * static_cast<float>(i), 0}, SortingLayers::kBoard, 1);
    }
    // Burger and pizza belong to the upper grill and the hot dog to the lower one, each 0.6 above
    // the grill's centre: 2.2 against 1.6, and -2.0 against -2.6. Moving the grills means moving
    // these by hand.
    Sprite2D(engine, "Burger", Sprite::Glyph("burger", meals[0], {200, 200}), {-1.9f, 2.2f, 0}, SortingLayers::kMeals)
        .SetMaterialFloat("_activeOutline", 1);
    Sprite2D(engine, "Pizza", Sprite::Glyph("pizza", meals[1], {200, 200}), {1.9f, 2.2f, 0}, SortingLayers::kMeals);
    Sprite2D(engine, "Hot dog", Sprite::Glyph("hotdog", meals[2], {200, 200}), {0, -2.0f, 0}, SortingLayers::kMeals);

    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>().SetMatchWidthOrHeight(0.5f);
    Transform& root = canvasObject.transform();

    auto& title = UiBox(engine, "Title", root, {0.5f, 1}, {1000, 160}, {0, -260}).gameObject().AddComponent<TextLabel>();
    title.SetText("Emberlane");
    title.SetFontSize(120);
    title.SetBold(true);
    title.SetColor(Color::Hex(0xFFE8C2));

    auto& panel = UiBox(engine, "Coin panel", root, {0.5f, 1}, {560, 120}, {0, -90}).gameObject().AddComponent<Image>();
    panel.SetSprite(Sprite::Shape("panel", Shape::RoundedRect, {560, 120}, Color::White(), 60));
    panel.SetColor(Color::Hex(0x00000066, true));
    // Parented to the panel rather than the canvas root, so the label is placed relative to the
    // panel and follows it.
    auto& coins = UiBox(engine, "Coins", panel.transform(), {0.5f, 0.5f}, {520, 120}, {}).gameObject().AddComponent<TextLabel>();
    coins.SetText("<sprite name=\"coin\"> 1,250");
    coins.SetFontSize(64);
    coins.SetBold(true);

    auto& bar = UiBox(engine, "Progress", root, {0.5f, 0}, {760, 44}, {0, 330}).gameObject().AddComponent<Image>();
    // One white sprite serves both the bar and its fill, and each Image sets its own colour.
    auto pill = Sprite::Shape("pill", Shape::RoundedRect, {760, 44}, Color::White(), 22);
    bar.SetSprite(pill);
    bar.SetColor(Color::Hex(0x00000066, true));
    auto& fill = UiBox(engine, "Fill", bar.transform(), {0.5f, 0.5f}, {760, 44}, {}).gameObject().AddComponent<Image>();
    fill.SetSprite(pill);
    fill.SetColor(Color::Hex(0xFF9A3D));
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    // The fill box is as wide as the bar, and this amount alone sets the visible length: 0.62 of
    // 760 is about 471.
    fill.SetFillAmount(0.62f);

    auto& hint = UiBox(engine, "Hint", root, {0.5f, 0}, {1000, 120}, {0, 200}).gameObject().AddComponent<TextLabel>();
    hint.SetText("Three of a kind make a dish \xF0\x9F\x94\xA5");
    hint.SetFontSize(46);
    hint.SetColor(Color::Hex(0xCFC4DD));
}

// Constructing this object only puts the function on the installer list. The scene is registered
// when InstallAll runs, with BuildDemo as its builder. The lambda must capture nothing, or it
// would not convert to the plain function pointer that Installer is.
const SceneInstallers::Entry kDemo{[](Engine& engine) { engine.Scenes().Register("Demo", 0, BuildDemo); }};

}  // namespace
}  // namespace Zorvik::Emberlane
