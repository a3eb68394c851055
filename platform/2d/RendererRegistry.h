#pragma once

#include <vector>

#include "platform/EngineService.h"

namespace Zorvik::Platform {

class SpriteRenderer;

// The visible sprite renderers of one engine, in draw order: sorting layer,
// then sorting order, then creation order. Renderers join in OnEnable and
// leave in OnDisable, so the list never holds a freed renderer; destroyed
// ones leave in the destroy phase. Sorting happens when the list is read
// after a change, at most once per read.
class RendererRegistry final : public EngineService {
public:
    explicit RendererRegistry(Engine&) {}

    // Back to front. Valid until a renderer is enabled, disabled, destroyed
    // or re-sorted; draw from it without changing renderers meanwhile.
    const std::vector<SpriteRenderer*>& DrawOrder();
    std::size_t Count() const { return items_.size(); }

private:
    friend class SpriteRenderer;
    void Add(SpriteRenderer& r);
    void Remove(SpriteRenderer& r);
    void MarkUnsorted() { sorted_ = false; }

    std::vector<SpriteRenderer*> items_;
    bool sorted_ = true;
};

}  // namespace Zorvik::Platform
