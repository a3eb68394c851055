/*
 * Flattens the UI hierarchy into a list of items in draw order. Walk and WalkObject record the
 * structure in flat arrays that refer to each other by index, and Collect repeats this only when
 * the world's change count has moved. On every call Collect sorts the canvases and has Emit work
 * out frames, alpha and colours from the recorded nodes. The arrays hold raw pointers, so they may
 * be used only while that count still matches.
 */
#include "platform/ui/UiDrawList.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentKind.h"

namespace Zorvik::Platform {

UiDrawList::UiDrawList(Engine& engine) : world_(engine.GetWorld()) {}

void UiDrawList::Walk() {
    canvases_.clear();
    nodes_.clear();
    entries_.clear();
    groups_.clear();
    for (auto& go : world_.Objects()) {
        if (go->IsDestroying()) continue;
        for (const auto& c : go->Components())
            if (!c->IsDestroying() && (UiComponentKind::Of(*c) & UiComponentKind::kCanvas) && c->IsActiveAndEnabled()) {
                CanvasWalk walk{static_cast<Canvas*>(c.get()), 0, 0, 0, 0};
                // Each canvas owns a half-open range of nodes_ and entries_; both starts must be
                // read before WalkObject appends to them.
                walk.firstNode = static_cast<std::uint32_t>(nodes_.size());
                walk.firstEntry = static_cast<std::uint32_t>(entries_.size());
                WalkObject(*go, -1, true);
                walk.endNode = static_cast<std::uint32_t>(nodes_.size());
                walk.endEntry = static_cast<std::uint32_t>(entries_.size());
                canvases_.push_back(walk);
            }
    }
    walked_ = world_.Changes();
}

void UiDrawList::WalkObject(GameObject& go, int parent, bool isRoot) {
    const auto& components = go.Components();
    // A nested canvas ends this branch even when it is disabled. Walk visits all objects and
    // starts a separate walk for it if it is active and enabled.
    if (!isRoot)
        for (const auto& c : components)
            if (!c->IsDestroying() && (UiComponentKind::Of(*c) & UiComponentKind::kCanvas)) return;  // drawn as its own canvas
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    Node node{&go, nullptr, nullptr, parent, static_cast<std::uint32_t>(groups_.size()), 0};
    const std::size_t firstEntry = entries_.size();
    for (const auto& owned : components) {
        Component* c = owned.get();
        if (c->IsDestroying()) continue;
        const unsigned kind = UiComponentKind::Of(*c);
        // The kind bits come from dynamic_cast checks on the component's type, which is what
        // allows the static_cast here and below.
        if ((kind & UiComponentKind::kCanvasGroup) && c->Enabled()) groups_.push_back(static_cast<CanvasGroup*>(c));
        if ((kind & UiComponentKind::kRectTransform) && !node.rect) node.rect = static_cast<RectTransform*>(c);
        if ((kind & UiComponentKind::kButton) && !node.button) node.button = static_cast<Button*>(c);
        if ((kind & UiComponentKind::kGraphic) && c->IsActiveAndEnabled()) entries_.push_back({index, static_cast<Graphic*>(c)});
    }
    node.endGroup = static_cast<std::uint32_t>(groups_.size());
    // The node itself is still kept, because its groups, its button and the frame it passes on
    // matter to its children.
    if (!node.rect) entries_.resize(firstEntry);  // graphics need a rectangle
    // Added before the children are visited, so a parent's index is always lower than theirs; Emit
    // depends on this order.
    nodes_.push_back(node);
    for (Transform* child : go.transform().Children())
        if (child->gameObject().ActiveSelf() && !child->gameObject().IsDestroying())
            WalkObject(child->gameObject(), static_cast<int>(index), false);
}

const std::vector<UiDrawItem>& UiDrawList::Collect(bool includeInvisible) {
    if (walked_ != world_.Changes()) Walk();
    // Canvases by sorting order, ties in creation order (an insertion sort:
    // there are few).
    order_.clear();
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        std::size_t at = order_.size();
        while (at > 0 && canvases_[order_[at - 1]].canvas->SortingOrder() > canvases_[i].canvas->SortingOrder()) --at;
        // Only a strictly greater order is passed over, so ties keep creation order: sorting
        // orders 5, 0, 5 give the indices 1, 0, 2.
        order_.insert(order_.begin() + static_cast<long>(at), i);
    }
    // Two buffers let a list collected with one setting stay intact while the other is being
    // filled.
    std::vector<UiDrawItem>& out = includeInvisible ? all_ : visible_;
    out.clear();
    states_.resize(nodes_.size());
    for (std::size_t i : order_) Emit(canvases_[i], includeInvisible, out);
    return out;
}

void UiDrawList::Emit(const CanvasWalk& walk, bool includeInvisible, std::vector<UiDrawItem>& out) {
    Canvas& canvas = *walk.canvas;
    const float scale = canvas.ScaleFactor(), screenHeight = canvas.ScreenSize().y;
    // Canvas y runs up and screen y runs down: with scale 2 and a screen height of 1080, (10, 100)
    // becomes (20, 880).
    auto toScreen = [&](Vec2 c) { return Vec2{c.x * scale, screenHeight - c.y * scale}; };

    // One forward pass is enough, since the parent's state is already in states_ when a child
    // reads it.
    for (std::uint32_t n = walk.firstNode; n < walk.endNode; ++n) {
        const Node& node = nodes_[n];
        State s;
        if (node.parent < 0) {
            s = {UiFrame::Root(canvas.CanvasSize()), 1, true, false};
            // Groups above the canvas's own object are not among the recorded nodes, so their
            // effect is fetched here. Otherwise a canvas nested under a faded group would show at
            // full strength.
            if (Transform* p = node.object->transform().Parent()) {
                s.alpha = CanvasGroup::EffectiveAlpha(p->gameObject());
                s.blocks = CanvasGroup::AllowsRaycasts(p->gameObject());
            }
        } else {
            s = states_[static_cast<std::size_t>(node.parent)];
            // An object without a RectTransform passes its parent's frame on unchanged.
            if (node.rect) s.frame = node.rect->ChildFrame(s.frame);
        }
        if (node.button && node.button->ShowsDisabled()) s.greyed = true;
        for (std::uint32_t g = node.firstGroup; g < node.endGroup; ++g) {
            // Alphas multiply down the tree, so two nested groups at 0.5 give 0.25, while a single
            // group that lets rays through does so for everything below it.
            s.alpha *= groups_[g]->Alpha();
            s.blocks = s.blocks && groups_[g]->BlocksRaycasts();
        }
        states_[n] = s;
    }

    for (std::uint32_t e = walk.firstEntry; e < walk.endEntry; ++e) {
        const Entry& entry = entries_[e];
        const State& s = states_[entry.node];
        Graphic& g = *entry.graphic;
        UiDrawItem item;
        item.color = s.greyed ? Button::Greyed(g.DrawColor()) : g.DrawColor();
        item.color.a *= s.alpha;
        // Tested once tint, greying and group alpha are all in, and before the geometry is
        // computed, so hidden graphics cost little.
        if (!includeInvisible && item.color.a <= 0) continue;
        item.graphic = &g;
        const unsigned kind = UiComponentKind::Of(g);
        item.image = kind & UiComponentKind::kImage ? static_cast<Image*>(&g) : nullptr;
        item.text = kind & UiComponentKind::kTextLabel ? static_cast<TextLabel*>(&g) : nullptr;
        item.object = nodes_[entry.node].object;
        item.canvas = &canvas;
        const UiRect c = s.frame.CanvasRect();
        // The flip swaps top and bottom, so the corner with the lower canvas y arrives with the
        // higher screen y.
        item.screenRect = UiRect::FromCorners(toScreen(c.Min()), toScreen(c.Max()));
        item.rotation = s.frame.rotation;
        item.pivot = toScreen(s.frame.origin);
        // A mirrored element has a negative y scale; without the absolute value its font size
        // would be negative.
        item.pixelsPerUnit = scale * std::abs(s.frame.scale.y);
        if (item.image) item.geometry = item.image->ComputeGeometry(item.screenRect);
        item.raycastable = g.RaycastTarget() && s.blocks;
        out.push_back(item);
    }
}

}  // namespace Zorvik::Platform
