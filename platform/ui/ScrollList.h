#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace Zorvik::Platform {

class GameObject;

// A vertical list that makes only the rows it shows. Rows have one height;
// the list asks its source to make a row when it needs one more than it has
// and to fill a row for an item index each time the row comes into view
// (a row scrolled away is hidden and reused for the next index that comes
// in). Dragging on the list's object (it needs a raycast-target graphic)
// scrolls it, and a released drag glides to a stop. Rows lie under the
// list's rectangle but are not clipped to it: whatever overlaps its edges is
// covered by the screen's frame.
class ScrollList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    struct Source {
        // Makes the row of a new slot under `content`; nullptr makes none.
        std::function<GameObject*(int slot, GameObject& content)> createRow;
        // Draws item `index` in the row of `slot`.
        std::function<void(int slot, int index)> fillRow;
    };

    float rowHeight = 120;  // canvas units
    float spacing = 12;     // between rows
    float padding = 12;     // above the first row and below the last

    void SetSource(Source source);
    // Forgets the source; the rows stay as they are.
    void ClearSource() { source_ = {}; }
    // The list now holds `count` items. The scroll position is kept (within
    // the new range) and every shown row is filled again.
    void SetItemCount(int count);
    int ItemCount() const { return count_; }

    // Canvas units scrolled from the top; 0 shows the first row.
    float Offset() const { return offset_; }
    void SetOffset(float offset);
    float MaxOffset() const;
    // Scrolls so that item `index` is the top row (as far as the range allows).
    void ScrollToIndex(int index);
    float Velocity() const { return velocity_; }

    // Rows made so far, and those showing an item now.
    int CreatedRows() const { return static_cast<int>(rows_.size()); }
    int ShownRows() const;
    // The item each shown row holds, in item order.
    std::vector<int> ShownIndices() const;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Row {
        Handle<GameObject> object;
        int index = -1;  // -1: free
    };
    float ViewHeight() const;
    float Pitch() const { return rowHeight + spacing; }
    float PixelsPerUnit() const;
    void Layout(bool refillAll);
    Row* TakeRow();

    Source source_;
    Handle<GameObject> content_;
    std::vector<Row> rows_;
    int count_ = 0;
    float offset_ = 0;
    float velocity_ = 0;  // canvas units a second
    bool dragging_ = false;
};

}  // namespace Zorvik::Platform
