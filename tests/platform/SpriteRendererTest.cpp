/*
 * Checks which sprite renderers get drawn and in what order, and the quad that each one yields.
 * The draw-order tests build objects through the fixture's helper and read names back from a list
 * shared by the renderers, so a change to one renderer shows in where the others land. Visibility
 * follows from both the component's own switch and the active state of its parents, while
 * destruction waits for a frame step. The remaining tests cover layer names, per-renderer material
 * values and corner geometry.
 */
#include <string>
#include <vector>

#include "platform/2d/RendererRegistry.h"
#include "platform/2d/SortingLayers.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Names = std::vector<std::string>;

class SpriteRendererTest : public EngineTest {
protected:
    // The component joins with its initial layer and order and gets the requested ones afterwards,
    // so even this helper relies on the setters to re-sort.
    SpriteRenderer& Make(const std::string& name, int layer, int order, Transform* parent = nullptr) {
        auto& r = engine().CreateObject(name, parent).AddComponent<SpriteRenderer>(sprite);
        r.SetSortingLayer(layer);
        r.SetSortingOrder(order);
        return r;
    }
    static Names DrawOrder() {
        Names out;
        for (auto* r : SpriteRenderer::AllInDrawOrder()) out.push_back(r->Name());
        return out;
    }

    // With the 200 by 100 pixels the expected size is 2 by 1 units, which means 100 pixels per
    // unit.
    std::shared_ptr<Sprite> sprite = Sprite::Shape("tile", SpriteSource::Shape::Rect, {200, 100});
};

TEST_F(SpriteRendererTest, DrawOrderIsLayerThenOrderThenCreation) {
    Make("front", SortingLayers::kForeground, -50);
    Make("back", SortingLayers::kBackground, 5);
    auto& b1 = Make("b1", SortingLayers::kBoard, 0);
    Make("b2", SortingLayers::kBoard, -1);
    auto& b3 = Make("b3", SortingLayers::kBoard, 0);
    Make("plain", SortingLayers::kDefault, 0);
    // Layer wins over order: "front" comes last in spite of -50. Within the board layer b2 (-1)
    // leads, and b1 and b3 tie at 0, so the older b1 goes first.
    EXPECT_EQ(DrawOrder(), (Names{"back", "plain", "b2", "b1", "b3", "front"}));

    b3.SetSortingOrder(-5);
    EXPECT_EQ(DrawOrder(), (Names{"back", "plain", "b3", "b2", "b1", "front"})) << "re-sorted after a change";

    // While b1 is disabled its new order of -10 shows nowhere; on enabling it must land ahead of
    // b2 at -1, not at its former place.
    b1.SetEnabled(false);
    b1.SetSortingOrder(-10);  // changed while out of the list
    b3.SetSortingOrder(0);
    EXPECT_EQ(DrawOrder(), (Names{"back", "plain", "b2", "b3", "front"}));
    b1.SetEnabled(true);
    EXPECT_EQ(DrawOrder(), (Names{"back", "plain", "b1", "b2", "b3", "front"}));
    // b1 rejoined the list after b3, so this tie tells creation order apart from the order of
    // joining the list.
    b1.SetSortingOrder(0);
    EXPECT_EQ(DrawOrder(), (Names{"back", "plain", "b2", "b1", "b3", "front"})) << "ties go by creation";
}

TEST_F(SpriteRendererTest, OnlyVisibleRenderersAreListedAndDestroyedOnesLeaveInTheDestroyPhase) {
    auto& parent = engine().CreateObject("parent");
    auto& child = Make("child", 0, 0, &parent.transform());
    auto& doomed = Make("doomed", 0, 0);
    auto& off = Make("off", 0, 0);
    off.SetEnabled(false);
    EXPECT_FALSE(off.Visible());
    EXPECT_EQ(DrawOrder(), (Names{"child", "doomed"}));

    // The child itself stays enabled; an inactive parent is enough to hide it.
    parent.SetActive(false);
    EXPECT_FALSE(child.Visible());
    EXPECT_EQ(DrawOrder(), Names{"doomed"});

    // Destroy only marks the object here. It leaves the list during the following frame step.
    engine().Destroy(doomed.gameObject());
    EXPECT_EQ(DrawOrder(), Names{"doomed"}) << "drawn for the rest of its last frame";
    StepFrame();
    EXPECT_EQ(DrawOrder(), Names{});
    // "child" and "off" still exist at this point, so a count of zero shows that hidden renderers
    // are not registered at all.
    EXPECT_EQ(engine().Service<RendererRegistry>().Count(), 0u);
}

TEST_F(SpriteRendererTest, SortingLayerNames) {
    auto& r = Make("r", 0, 0);
    EXPECT_TRUE(r.SetSortingLayerName("Meals"));
    EXPECT_EQ(r.SortingLayer(), SortingLayers::kMeals);
    EXPECT_EQ(r.SortingLayerName(), "Meals");

    // Layer names are matched with case, so "meals" is refused with a warning.
    EXPECT_FALSE(r.SetSortingLayerName("meals"));
    EXPECT_EQ(r.SortingLayer(), SortingLayers::kMeals) << "an unknown name leaves the layer";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "meals"));

    r.SetSortingLayer(SortingLayers::kMeals + 10);
    EXPECT_EQ(r.SortingLayerName(), "") << "layers between the named ones are valid, unnamed";
    for (std::size_t i = 1; i < SortingLayers::All().size(); ++i)
        EXPECT_LT(SortingLayers::All()[i - 1].value, SortingLayers::All()[i].value) << "table runs back to front";
}

TEST_F(SpriteRendererTest, MaterialValuesFallBackUntilSet) {
    auto& r = Make("r", 0, 0);
    EXPECT_EQ(r.GetMaterialFloat("_activeOutline", 0.25f), 0.25f);
    EXPECT_FALSE(r.HasMaterialFloat("_activeOutline"));
    r.SetMaterialFloat("_activeOutline", 1);
    // The second write replaces the first, so two names are stored in the end, not three.
    r.SetMaterialFloat("_activeOutline", 2);
    r.SetMaterialFloat("_glow", 0.5f);
    EXPECT_EQ(r.GetMaterialFloat("_activeOutline", 0.25f), 2);
    EXPECT_EQ(r.MaterialFloats().size(), 2u);
    r.ClearMaterialFloat("_activeOutline");
    // Without an explicit fallback, a cleared value reads as 0.
    EXPECT_EQ(r.GetMaterialFloat("_activeOutline"), 0);
    EXPECT_EQ(r.GetMaterialFloat("_glow"), 0.5f);
}

TEST_F(SpriteRendererTest, QuadComesFromSizePivotTransformAndFlips) {
    auto& parent = engine().CreateObject("parent");
    parent.transform().SetLocalPosition({1, 1});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& r = Make("r", 0, 0, &parent.transform());
    EXPECT_EQ(r.Size(), (Vec2{2, 1})) << "sprite pixels over pixels per unit";

    using Quad = std::array<Vec2, 4>;
    // Corners run bottom left, bottom right, top right, top left. The local half size 1 by 0.5
    // doubles to 2 by 1 around the parent's {1, 1}, so x spans -1 to 3 and y spans 0 to 2.
    EXPECT_EQ(r.WorldCorners(), (Quad{{{-1, 0}, {3, 0}, {3, 2}, {-1, 2}}})) << "centred pivot, parent scale 2";
    // The pivot belongs to the sprite, and the renderer picks up the change without being told.
    sprite->SetPivot({0, 0});
    EXPECT_EQ(r.WorldCorners(), (Quad{{{1, 1}, {5, 1}, {5, 3}, {1, 3}}}));
    // An explicit size replaces the one derived from the sprite until ClearSize; 1 by 1 at scale 2
    // covers 2 by 2.
    r.SetSize({1, 1});
    EXPECT_EQ(r.WorldCorners(), (Quad{{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}));
    r.ClearSize();
    EXPECT_EQ(r.Size(), (Vec2{2, 1}));
    r.SetSprite(nullptr);
    EXPECT_EQ(r.Size(), (Vec2{0, 0}));

    // Same corner order as WorldCorners, with v being 1 at the bottom and 0 at the top. These
    // corners do not need a sprite, which was removed above.
    EXPECT_EQ(r.TextureCorners(), (Quad{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}));
    r.SetFlipX(true);
    EXPECT_EQ(r.TextureCorners(), (Quad{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}));
    r.SetFlipX(false);
    r.SetFlipY(true);
    EXPECT_EQ(r.TextureCorners(), (Quad{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}));
}

}  // namespace
}  // namespace Zorvik::Platform
