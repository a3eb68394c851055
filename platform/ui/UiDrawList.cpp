#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentKind.h"

namespace Zorvik::Platform {
namespace {

class Collector {
public:
    Collector(Canvas& canvas, bool includeInvisible, std::vector<UiDrawItem>& out)
        : canvas_(canvas),
          scale_(canvas.ScaleFactor()),
          screenHeight_(canvas.ScreenSize().y),
          includeInvisible_(includeInvisible),
          out_(out) {}

    void Run() {
        GameObject& root = canvas_.gameObject();
        State s;
        s.frame = UiFrame::Root(canvas_.CanvasSize());
        if (Transform* p = root.transform().Parent()) {
            s.alpha = CanvasGroup::EffectiveAlpha(p->gameObject());
            s.blocks = CanvasGroup::AllowsRaycasts(p->gameObject());
        }
        Visit(root, s, true);
    }

private:
    struct State {
        UiFrame frame;
        float alpha = 1;
        bool blocks = true;
    };

    Vec2 ToScreen(Vec2 c) const { return {c.x * scale_, screenHeight_ - c.y * scale_}; }

    void Visit(GameObject& go, State s, bool isRoot) {
        RectTransform* rt = nullptr;
        const std::size_t firstGraphic = graphics_.size();
        for (Component* c : go.GetComponents<Component>()) {
            const unsigned kind = UiComponentKind::Of(*c);
            if ((kind & UiComponentKind::kCanvas) && !isRoot) {
                graphics_.resize(firstGraphic);
                return;  // drawn as its own canvas
            }
            if ((kind & UiComponentKind::kCanvasGroup) && c->Enabled()) {
                auto* g = static_cast<CanvasGroup*>(c);
                s.alpha *= g->Alpha();
                s.blocks = s.blocks && g->BlocksRaycasts();
            }
            if ((kind & UiComponentKind::kRectTransform) && !rt) rt = static_cast<RectTransform*>(c);
            if ((kind & UiComponentKind::kGraphic) && c->IsActiveAndEnabled()) graphics_.push_back(static_cast<Graphic*>(c));
        }
        if (rt && !isRoot) s.frame = rt->ChildFrame(s.frame);
        if (rt)
            for (std::size_t i = firstGraphic; i < graphics_.size(); ++i) Add(go, *graphics_[i], s);
        graphics_.resize(firstGraphic);
        for (Transform* child : go.transform().Children())
            if (child->gameObject().ActiveSelf() && !child->gameObject().IsDestroying()) Visit(child->gameObject(), s, false);
    }

    void Add(GameObject& go, Graphic& g, const State& s) {
        UiDrawItem item;
        item.color = g.DrawColor();
        item.color.a *= s.alpha;
        if (!includeInvisible_ && item.color.a <= 0) return;
        item.graphic = &g;
        const unsigned kind = UiComponentKind::Of(g);
        item.image = kind & UiComponentKind::kImage ? static_cast<Image*>(&g) : nullptr;
        item.text = kind & UiComponentKind::kTextLabel ? static_cast<TextLabel*>(&g) : nullptr;
        item.object = &go;
        item.canvas = &canvas_;
        const UiRect c = s.frame.CanvasRect();
        item.screenRect = UiRect::FromCorners(ToScreen(c.Min()), ToScreen(c.Max()));
        item.rotation = s.frame.rotation;
        item.pivot = ToScreen(s.frame.origin);
        item.pixelsPerUnit = scale_ * std::abs(s.frame.scale.y);
        if (item.image) item.geometry = item.image->ComputeGeometry(item.screenRect);
        item.raycastable = g.RaycastTarget() && s.blocks;
        out_.push_back(item);
    }

    Canvas& canvas_;
    const float scale_;
    const float screenHeight_;
    const bool includeInvisible_;
    std::vector<UiDrawItem>& out_;
    std::vector<Graphic*> graphics_;  // of the objects on the current path
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect(World& world, bool includeInvisible) {
    std::vector<Canvas*> canvases;
    for (auto& go : world.Objects()) {
        if (go->IsDestroying()) continue;
        for (Component* c : go->GetComponents<Component>())
            if ((UiComponentKind::Of(*c) & UiComponentKind::kCanvas) && c->IsActiveAndEnabled())
                canvases.push_back(static_cast<Canvas*>(c));
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<UiDrawItem> out;
    out.reserve(world.ObjectCount());
    for (Canvas* c : canvases) Collector(*c, includeInvisible, out).Run();
    return out;
}

}  // namespace Zorvik::Platform
