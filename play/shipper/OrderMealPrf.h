#pragma once

#include <memory>

#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// One order slot of the shipper's panel: the ordered kind and its tick.
class OrderMealPrf final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtNumber;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> imgMeal;
    std::shared_ptr<Zorvik::Platform::Sprite> orderMealCompleteSpr;
    std::shared_ptr<Zorvik::Platform::Sprite> unCompleteOrder;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> completeMark;  // the tick over a served slot
    bool IsComplete = false;
    int Id = 0;

    // Shows kind `id` open ("0/1"), its picture at the picture's native size.
    void Init(int id);
    void Complete();
    void ResetUI();
};

}  // namespace Emberlane
