#pragma once

#include <concepts>

#include "core/ui/scroll/IScrollViewItemModel.h"
#include "platform/object/Component.h"

namespace Zorvik::UIComponents::ScrollList {

// The component on a row template's root that draws one model. A row is
// reused for other items as the list scrolls, so it draws everything from
// what it is given; `model` is null for an empty entry.
template <class T>
    requires std::derived_from<T, IScrollViewItemModel>
class ViewHolderComponent : public Platform::Component {
public:
    virtual void UpdateView(int index, const T* model) = 0;
};

}  // namespace Zorvik::UIComponents::ScrollList
