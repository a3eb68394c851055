#include "platform/ui/UiComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform::UiComponentKind {

unsigned Of(const Component& c) {
    // Keyed by the type_info's address (a type seen through two type_info
    // objects just gets two entries); a program has few component types.
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, k] : known)
        if (t == type) return k;
    unsigned kind = 0;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kCanvasGroup;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= kRectTransform;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kGraphic;
    if (dynamic_cast<const Image*>(&c)) kind |= kImage;
    if (dynamic_cast<const TextLabel*>(&c)) kind |= kTextLabel;
    if (dynamic_cast<const Button*>(&c)) kind |= kButton;
    known.emplace_back(type, kind);
    return kind;
}

}  // namespace Zorvik::Platform::UiComponentKind
