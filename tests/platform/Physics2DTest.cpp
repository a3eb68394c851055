/*
 * Builds small scenes of box and circle colliders and checks which ones the static point and box
 * overlap queries report. The fixture's helpers create a named object, place it, give it a layer
 * and attach a collider. Hits are then compared by object name, so an expectation covers both
 * membership and order. Order matters in these comparisons because results are expected in
 * creation order. The layer mask tests at the end cover the bit masks that filter the queries.
 */
#include <string>
#include <vector>

#include "platform/2d/BoxCollider2D.h"
#include "platform/2d/CircleCollider2D.h"
#include "platform/2d/LayerMask.h"
#include "platform/2d/Physics2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Names = std::vector<std::string>;

Names NamesOf(const std::vector<Collider2D*>& hits) {
    Names out;
    for (auto* c : hits) out.push_back(c->gameObject().Name());
    return out;
}

class Physics2DTest : public EngineTest {
protected:
    // The position is local to the parent when one is given. The returned reference is the
    // collider, so a test can chain an offset, a disable or a rotation onto the call.
    BoxCollider2D& Box(const std::string& name, Vec2 pos, Vec2 size, int layer = 0, Transform* parent = nullptr) {
        auto& go = engine().CreateObject(name, parent);
        go.transform().SetLocalPosition(pos);
        go.SetLayer(layer);
        return go.AddComponent<BoxCollider2D>(size);
    }
    CircleCollider2D& Circle(const std::string& name, Vec2 pos, float radius, int layer = 0,
                             Transform* parent = nullptr) {
        auto& go = engine().CreateObject(name, parent);
        go.transform().SetLocalPosition(pos);
        go.SetLayer(layer);
        return go.AddComponent<CircleCollider2D>(radius);
    }
    // The default mask ~0 has all 32 bits set, so a query without a mask accepts layers 0 to 31.
    Names At(Vec2 p, int mask = ~0) { return NamesOf(Physics2D::OverlapPointAll(p, mask)); }
};

struct PointCase {
    const char* label;
    Vec2 point;
    int mask;
    Names hits;
};

TEST_F(Physics2DTest, PointQueriesHonourShapesEdgesMasksAndLiveness) {
    Box("a", {0, 0}, {2, 2}, 0);
    Circle("b", {1, 0}, 1, 3);
    Box("c", {5, 5}, {1, 1}, 3);
    // This box and the two colliders below overlap the origin but are switched off in three ways:
    // component disabled, own object inactive, parent inactive. The case at (-1.001, 0) lies
    // inside all three yet expects no hit.
    Box("off", {0, 0}, {4, 4}).SetEnabled(false);
    Circle("hidden", {0, 0}, 3).gameObject().SetActive(false);
    auto& parent = engine().CreateObject("inactiveParent");
    Box("underInactive", {0, 0}, {4, 4}, 0, &parent.transform());
    // The parent is deactivated after the child has its collider, so the change has to reach a
    // collider that was already live.
    parent.SetActive(false);
    Box("top", {20, 20}, {1, 1}, 31);
    // Layer 40 has no bit in a 32-bit mask. Even ~0 must not match it, so a shift that wrapped
    // round to a lower bit would fail here.
    Box("badLayer", {20, 20}, {1, 1}, 40);

    // Edges count as hits. Circle b has centre (1, 0) and radius 1, so its curve passes exactly
    // through (0, 0) and (1, 1), while box a ends at 1 on both axes.
    const PointCase cases[] = {
        {"both shapes, circle edge", {0, 0}, ~0, {"a", "b"}},
        {"box corner and circle edge", {1, 1}, ~0, {"a", "b"}},
        {"circle only", {1.5f, 0}, ~0, {"b"}},
        {"opposite box corner", {-1, -1}, ~0, {"a"}},
        {"just outside, where the left-out colliders are", {-1.001f, 0}, ~0, {}},
        {"mask of layer 3", {0, 0}, LayerMask::Of({3}), {"b"}},
        {"mask of layer 0", {0, 0}, LayerMask::Of({0}), {"a"}},
        {"empty mask", {0, 0}, LayerMask::None(), {}},
        {"small box corner", {5.5f, 5.5f}, ~0, {"c"}},
        {"past the small box", {5.51f, 5.5f}, ~0, {}},
        {"layer 31 is the sign bit", {20, 20}, LayerMask::Of({31}), {"top"}},
        {"out-of-range layer never matches", {20, 20}, ~0, {"top"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(At(c.point, c.mask), c.hits);
        // The single-hit query has to agree with the first entry of the full list, or give null
        // when that list is empty.
        Collider2D* first = Physics2D::OverlapPoint(c.point, c.mask);
        if (c.hits.empty())
            EXPECT_EQ(first, nullptr);
        else
            EXPECT_EQ(first ? first->gameObject().Name() : "", c.hits.front());
    }
}

struct BoxCase {
    const char* label;
    Vec2 center, size;
    float angle;
    int mask;
    Names hits;
};

TEST_F(Physics2DTest, BoxQueriesTestShapesNotJustBounds) {
    Box("a", {0, 0}, {2, 2});
    Circle("b", {4, 0}, 1, 3);
    // Turned by 45 degrees, the box reaches sqrt(2), about 1.414, from its centre along each axis,
    // so its bounds have corners that the shape leaves empty.
    Box("diamond", {0, 4}, {2, 2}).transform().SetLocalRotation(45);

    // The near misses separate shape from bounds. The query at (2.85, 1.15) has its nearest corner
    // at (3.2, 0.8), about 1.13 from the circle's centre and so outside radius 1. The next one has
    // a corner at (3.4, 0.6), about 0.85 away, and hits. Turning the 1.6 square by 45 degrees
    // stretches its reach on x from 0.8 to about 1.13, which spans 0.77 to 3.03 and closes both
    // gaps.
    const BoxCase cases[] = {
        {"touching edges count", {2, 0}, {2, 2}, 0, ~0, {"a", "b"}},
        {"a hair apart", {2, 0}, {1.9f, 2}, 0, ~0, {}},
        {"mask", {2, 0}, {2, 2}, 0, LayerMask::Of({3}), {"b"}},
        {"inside the circle's bounds, off its curve", {2.85f, 1.15f}, {0.7f, 0.7f}, 0, ~0, {}},
        {"reaching the curve", {2.95f, 1.05f}, {0.9f, 0.9f}, 0, ~0, {"b"}},
        {"inside the turned box's bounds, off its edge", {1.3f, 2.7f}, {0.6f, 0.6f}, 0, ~0, {}},
        {"unturned query misses", {1.9f, 0}, {1.6f, 1.6f}, 0, ~0, {}},
        {"turned query reaches both", {1.9f, 0}, {1.6f, 1.6f}, 45, ~0, {"a", "b"}},
        {"covers everything", {0, 0}, {20, 20}, 0, ~0, {"a", "b", "diamond"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll(c.center, c.size, c.angle, c.mask)), c.hits);
    }
}

TEST_F(Physics2DTest, CollidersFollowAMovedScaledTurnedOrMirroredParent) {
    auto& parent = engine().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalScale({2, 3, 1});
    // The offset is scaled with the parent too: centre x is 10 + 2 * (1 + 0.5) = 13 and centre y
    // is 3 * 1 = 3.
    Box("box", {1, 1}, {1, 1}, 0, &parent.transform()).SetOffset({0.5f, 0});  // world x [12,14], y [1.5,4.5]
    // The radius takes the larger of the two scales, 0.5 * 3 = 1.5. With the x scale it would be
    // 1, and the hit at (9.5, 0) below would be lost.
    Circle("circle", {-1, 0}, 0.5f, 0, &parent.transform());                  // world centre (8,0), radius 1.5

    auto& turned = engine().CreateObject("turned");
    turned.transform().SetLocalRotation(90);
    Box("turnedBox", {1, 0}, {2, 1}, 0, &turned.transform());  // world x [-0.5,0.5], y [0,2]

    auto& mirrored = engine().CreateObject("mirrored");
    mirrored.transform().SetLocalPosition({0, -10});
    mirrored.transform().SetLocalScale({-1, 1, 1});
    // A negative scale moves the centre to x = -2 but must still leave a box of positive size.
    Box("mirroredBox", {2, 0}, {2, 2}, 0, &mirrored.transform());  // world x [-3,-1], y [-11,-9]

    EXPECT_EQ(At({14, 4.5f}), Names{"box"});
    EXPECT_EQ(At({12, 1.5f}), Names{"box"});
    EXPECT_EQ(At({14.01f, 3}), Names{});
    EXPECT_EQ(At({11.9f, 3}), Names{});
    EXPECT_EQ(At({9.5f, 0}), Names{"circle"});
    EXPECT_EQ(At({8, 1.6f}), Names{});
    EXPECT_EQ(At({0.4f, 1.9f}), Names{"turnedBox"});
    EXPECT_EQ(At({0.9f, 0.4f}), Names{}) << "where the box would be if rotation were ignored";
    EXPECT_EQ(At({-2, -10}), Names{"mirroredBox"});
    EXPECT_EQ(At({2, -10}), Names{});

    // The box centre moves from (13, 3) to (3, 3), so the query must use the parent's current
    // transform.
    parent.transform().SetLocalPosition({0, 0});
    EXPECT_EQ(At({3, 3}), Names{"box"}) << "no stale shape after the parent moves";
}

TEST_F(Physics2DTest, ResultsStayInCreationOrderWhateverTheEnableOrder) {
    auto& x = Box("x", {0, 0}, {1, 1});
    Box("y", {0, 0}, {1, 1});
    auto& z = Circle("z", {0, 0}, 1);
    x.SetEnabled(false);
    z.gameObject().SetActive(false);
    EXPECT_EQ(At({0, 0}), Names{"y"});
    // Switched back on in the order z, x, which is neither creation order nor the order expected
    // below.
    z.gameObject().SetActive(true);
    x.SetEnabled(true);
    EXPECT_EQ(At({0, 0}), (Names{"x", "y", "z"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().Name(), "x");
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveInTheDestroyPhase) {
    auto& whole = Box("whole", {0, 0}, {1, 1});
    auto& parent = engine().CreateObject("parent");
    Box("child", {0, 0}, {1, 1}, 0, &parent.transform());
    auto& componentOnly = Circle("componentOnly", {0, 0}, 1);
    Box("stays", {0, 0}, {1, 1});

    // Three routes to removal: the collider's own object, a parent that takes its child along, and
    // the component alone.
    engine().Destroy(whole.gameObject());
    engine().Destroy(parent);
    engine().Destroy(componentOnly);
    EXPECT_EQ(At({0, 0}), (Names{"whole", "child", "componentOnly", "stays"})) << "until the destroy phase";
    StepFrame();
    EXPECT_EQ(At({0, 0}), Names{"stays"});
    // Destroying only the component leaves its object alive and findable, just without a collider.
    EXPECT_EQ(world().FindObject("componentOnly")->GetComponent<Collider2D>(), nullptr);
}

TEST_F(Physics2DTest, AnEngineWithoutCollidersAnswersEmpty) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {5, 5}, 0).empty());
}

class LayerMaskTest : public EngineTest {};

TEST_F(LayerMaskTest, BuildsMasksFromLayersAndNames) {
    EXPECT_EQ(LayerMask::Of({0, 3}).Value(), 0b1001);
    // The shift is done unsigned because bit 31 is the sign bit of an int, so the resulting value
    // is negative.
    EXPECT_EQ(LayerMask::Of({31}).Value(), static_cast<int>(1u << 31));
    // Layers 32 and -1 are left out with one warning each, which gives the count of 2 below, while
    // layer 2 still sets its bit.
    EXPECT_EQ(LayerMask::Of({2, 32, -1}).Value(), 0b100);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    LayerMask::SetLayerName(7, "LayerMaskTestPieces");
    EXPECT_EQ(LayerMask::NameToLayer("LayerMaskTestPieces"), 7);
    EXPECT_EQ(LayerMask::LayerToName(7), "LayerMaskTestPieces");
    // Default is layer 0 and the new name is layer 7, so the mask is 1 + 128. The unknown name
    // adds no bit and is reported as a warning.
    EXPECT_EQ(LayerMask::GetMask({"Default", "LayerMaskTestPieces", "NoSuchLayer"}).Value(), 0b10000001);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchLayer"));
    // An empty name removes the old one, so the lookup falls back to -1.
    LayerMask::SetLayerName(7, "");
    EXPECT_EQ(LayerMask::NameToLayer("LayerMaskTestPieces"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
}

}  // namespace
}  // namespace Zorvik::Platform
