/*
 * Shows a long list through a small pool of row objects that are bound to other items as the list
 * scrolls. Changes of offset, count or source end in Layout, which frees the rows outside the
 * view, then reuses or creates rows for the items inside it and has the source fill them. Drags
 * set both the offset and a velocity, and Update lets that velocity glide on after release. Layout
 * does nothing until Awake has made the content object.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {
namespace {

// Speed kept per second of a glide, and the speed below which it stops.
constexpr float kDeceleration = 0.135f;
constexpr float kStopSpeed = 10.f;

}  // namespace

void ScrollList::Awake() {
    auto& content = engine().CreateObject("Content", &transform());
    RectTransform::Ensure(content).Stretch();
    content_ = Handle<GameObject>(content);
    Layout(true);
}

void ScrollList::SetSource(Source source) {
    source_ = std::move(source);
    Layout(true);
}

void ScrollList::SetItemCount(int count) {
    count_ = std::max(0, count);
    // A shorter list may end before the current offset. The count is set first because MaxOffset
    // reads it.
    offset_ = std::clamp(offset_, 0.f, MaxOffset());
    Layout(true);
}

float ScrollList::ViewHeight() const {
    auto* rect = GetComponent<RectTransform>();
    return rect ? rect->Size().y : 0.f;
}

float ScrollList::MaxOffset() const {
    // The last row has no gap after it, so one spacing comes off.
    const float contentHeight = count_ > 0 ? 2 * padding + count_ * Pitch() - spacing : 0.f;
    return std::max(0.f, contentHeight - ViewHeight());
}

void ScrollList::SetOffset(float offset) {
    offset_ = std::clamp(offset, 0.f, MaxOffset());
    Layout(false);
}

void ScrollList::ScrollToIndex(int index) {
    // Ends any glide, which would otherwise carry the list away from the chosen item.
    velocity_ = 0;
    SetOffset(static_cast<float>(std::max(0, index)) * Pitch());
}

int ScrollList::ShownRows() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.index >= 0; }));
}

std::vector<int> ScrollList::ShownIndices() const {
    std::vector<int> out;
    for (auto& r : rows_)
        if (r.index >= 0) out.push_back(r.index);
    std::sort(out.begin(), out.end());
    return out;
}

ScrollList::Row* ScrollList::TakeRow() {
    for (auto& r : rows_)
        if (r.index < 0 && r.object) return &r;
    auto* content = content_.Get();
    if (!content || !source_.createRow) return nullptr;
    GameObject* made = source_.createRow(static_cast<int>(rows_.size()), *content);
    if (!made) return nullptr;
    // The new row starts free, with index -1; Layout binds it to an item. The pointer returned
    // holds only until the next push_back.
    rows_.push_back({Handle<GameObject>(made), -1});
    return &rows_.back();
}

void ScrollList::Layout(bool refillAll) {
    if (!content_) return;
    // The items that touch the view.
    int first = 0, last = -1;
    if (count_ > 0 && rowHeight > 0) {
        const float top = offset_ - padding;
        // With offset 120, padding 10, pitch 50 and a view 200 high, top is 110 and items 2 to 6
        // are shown.
        first = std::clamp(static_cast<int>(std::floor(top / Pitch())), 0, count_ - 1);
        last = std::clamp(static_cast<int>(std::floor((top + ViewHeight()) / Pitch())), 0, count_ - 1);
    }
    for (auto& r : rows_) {
        // Rows are freed before any is taken, so those leaving at one end can serve the other. An
        // empty list keeps last at -1, which frees them all.
        if (r.index >= 0 && (r.index < first || r.index > last)) {
            r.index = -1;
            if (auto* go = r.object.Get()) go->SetActive(false);
        }
    }
    for (int index = first; index <= last; ++index) {
        auto shown = std::find_if(rows_.begin(), rows_.end(), [index](const Row& r) { return r.index == index; });
        bool fill = refillAll;
        Row* row = shown != rows_.end() ? &*shown : nullptr;
        if (!row) {
            row = TakeRow();
            if (!row) return;
            row->index = index;
            fill = true;
        }
        auto* go = row->object.Get();
        if (!go) continue;
        auto& rect = RectTransform::Ensure(*go);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, rowHeight});
        // Y runs up from the view's top: item 2 at offset 120, padding 10 and pitch 50 gets 10, so
        // its first 10 units lie above the view.
        rect.SetAnchoredPosition({0, offset_ - padding - static_cast<float>(index) * Pitch()});
        go->SetActive(true);
        // Plain scrolling fills only newly bound rows. The slot number passed is the one createRow
        // got for this row.
        if (fill && source_.fillRow) source_.fillRow(static_cast<int>(row - rows_.data()), index);
    }
}

float ScrollList::PixelsPerUnit() const {
    auto* rect = GetComponent<RectTransform>();
    // Also keeps the division below from dividing by zero.
    if (!rect || rect->Size().y <= 0) return 1.f;
    return rect->ScreenRect().Size().y / rect->Size().y;
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEventData& e) {
    // Screen y grows downwards: pulling up scrolls towards the end.
    const float delta = -e.delta.y / PixelsPerUnit();
    const float dt = static_cast<float>(engine().Time().unscaledDeltaTime);
    // Keeps the speed of the latest drag event, which becomes the starting speed of the glide.
    if (dt > 0) velocity_ = delta / dt;
    SetOffset(offset_ + delta);
}

void ScrollList::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollList::Update() {
    if (dragging_ || velocity_ == 0) return;
    const float dt = static_cast<float>(engine().Time().unscaledDeltaTime);
    const float before = offset_;
    SetOffset(offset_ + velocity_ * dt);
    // The power of dt makes the slowdown independent of frame rate: 1000 units a second falls to
    // 135 after one second, however many frames that took.
    velocity_ *= std::pow(kDeceleration, dt);
    // An offset that did not move, as when clamped at either end, also stops the glide.
    if (std::fabs(velocity_) < kStopSpeed || offset_ == before) velocity_ = 0;
}

}  // namespace Zorvik::Platform
