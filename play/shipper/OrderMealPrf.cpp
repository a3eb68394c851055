/*
 * Switches one order slot between its open and served looks, keeping the IsComplete flag, the
 * "0/1" or "1/1" text, the slot's background and its tick in step. Each handle is checked before
 * use, so a slot with a part left out still keeps its flag right.
 */
#include "play/shipper/OrderMealPrf.h"

#include "platform/object/GameObject.h"
#include "play/meal/MealSprites.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
// Changes the image on the slot's own object, which is the background; the dish picture is a
// separate image behind imgMeal. A null sprite leaves the background as it was, but the tick still
// follows `complete`.
void ShowOwn(OrderMealPrf& slot, const std::shared_ptr<P::Sprite>& sprite, bool complete) {
    if (auto* own = slot.GetComponent<P::Image>(); own && sprite) own->SetSprite(sprite);
    if (auto* mark = slot.completeMark.Get()) mark->SetActive(complete);
}
}  // namespace

// Sets the kind, text and tick but not the background, which only Complete and ResetUI swap.
void OrderMealPrf::Init(int id) {
    Id = id;
    if (auto* img = imgMeal.Get()) {
        img->SetSprite(MealSprites::Of(id));
        img->SetNativeSize();
    }
    if (auto* text = txtNumber.Get()) text->SetPlainText("0/1");
    IsComplete = false;
    if (auto* mark = completeMark.Get()) mark->SetActive(false);
}

void OrderMealPrf::Complete() {
    IsComplete = true;
    if (auto* text = txtNumber.Get()) text->SetPlainText("1/1");
    ShowOwn(*this, orderMealCompleteSpr, true);
}

void OrderMealPrf::ResetUI() {
    IsComplete = false;
    if (auto* text = txtNumber.Get()) text->SetPlainText("0/1");
    ShowOwn(*this, unCompleteOrder, false);
}

}  // namespace Emberlane
