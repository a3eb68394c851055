#pragma once

namespace Zorvik::UIComponents::ScrollList {

// Marks the models a list adapter shows.
class IScrollViewItemModel {
public:
    virtual ~IScrollViewItemModel() = default;
};

}  // namespace Zorvik::UIComponents::ScrollList
