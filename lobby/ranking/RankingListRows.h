#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {
class Image;
class RectTransform;
}  // namespace Zorvik::Platform

namespace Emberlane {

// On the ranking screen's own entry: while the entry shows, the list is
// `rowsWithEntry` whole rows tall above it; while it is hidden, the list
// takes its room with `rowsWithout`. The list's well and the strip that
// covers rows scrolled past its bottom follow the list's height.
class RankingListRows final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> list;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> well;
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> bottomCover;
    int rowsWithEntry = 7;
    int rowsWithout = 8;

    // The list `rows` tall; the screen is built with `rowsWithout`.
    void Fit(int rows);
    // The list's height in canvas units for `rows` whole rows.
    static float Height(int rows);

protected:
    void OnEnable() override { Fit(rowsWithEntry); }
    void OnDisable() override { Fit(rowsWithout); }
};

}  // namespace Emberlane
