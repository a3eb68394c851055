/*
 * Times point and box queries against boards of 2D colliders, and the re-sorting of sprite
 * renderers after an order change. The query benchmarks share FillBoard, which lays out the
 * colliders before timing starts; the sorting benchmark creates its own renderers. Each benchmark
 * owns its engine, so no objects carry over between runs.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/2d/BoxCollider2D.h"
#include "platform/2d/CircleCollider2D.h"
#include "platform/2d/Physics2D.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace {

using namespace Zorvik::Platform;

// A square board of n colliders, alternating boxes and circles, one unit apart.
void FillBoard(Engine& engine, int n) {
    auto& board = engine.CreateObject("board");
    // Finds the smallest square that holds n cells: 64 gives 8, and 512 gives 23, since 22 * 22 =
    // 484 is too small. The last row may be partly filled.
    int side = 1;
    while (side * side < n) ++side;
    for (int i = 0; i < n; ++i) {
        auto& go = engine.CreateObject("cell", &board.transform());
        go.transform().SetLocalPosition({float(i % side), float(i / side)});
        go.SetLayer(i % 4);
        if (i % 2)
            go.AddComponent<CircleCollider2D>(0.45f);
        else
            go.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
    }
}

void BM_OverlapPoint(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    FillBoard(engine, int(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        // Walks the point along y = x / 2 until x passes 30, then restarts at 0. On the 8 by 8
        // board the colliders end near x = 7.45, so misses are timed as well as hits.
        x = x > 30 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, x * 0.5f}));
    }
}
BENCHMARK(BM_OverlapPoint)->Arg(64)->Arg(512)->Arg(4096);

void BM_OverlapBoxAll(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    FillBoard(engine, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapBoxAll({4, 4}, {3, 3}, 30, ~0));
}
BENCHMARK(BM_OverlapBoxAll)->Arg(64)->Arg(512)->Arg(4096);

// One sorting-order change per frame forces a full re-sort of the draw list.
void BM_DrawOrderResort(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    auto sprite = Sprite::Shape("tile", SpriteSource::Shape::Rect, {100, 100});
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < state.range(0); ++i) {
        auto& r = engine.CreateObject("r").AddComponent<SpriteRenderer>(sprite);
        r.SetSortingLayer((i % 3) * 100);
        r.SetSortingOrder(i % 7);
        renderers.push_back(&r);
    }
    int frame = 0;
    for (auto _ : state) {
        // Visits the renderers in turn: with 256 of them, frame 300 sets renderer 44 to order 3.
        renderers[std::size_t(frame) % renderers.size()]->SetSortingOrder(frame % 11);
        ++frame;
        benchmark::DoNotOptimize(SpriteRenderer::AllInDrawOrder().data());
    }
}
BENCHMARK(BM_DrawOrderResort)->Arg(256)->Arg(2048);

}  // namespace
