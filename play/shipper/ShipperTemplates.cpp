/*
 * Builds the shipper's whole UI in code. Register stores Build under the template key, and Build
 * fills in a root object: a canvas, the CustomerOrder component, the order card with its parts,
 * and the arrival notice. As each part is made, a handle to it goes into CustomerOrder,
 * OrderMealPrf or ShipperFigure, which is how those components reach their visuals. The card, the
 * slots, the ticks and the notice are switched off here, so a new instance shows nothing until
 * they are switched on.
 */
#include "play/shipper/ShipperTemplates.h"

#include <string>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"
#include "play/shipper/CustomerOrder.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

constexpr P::Color kCard = P::Color::Hex(0xFFF3DC);
constexpr P::Color kInk = P::Color::Hex(0x3B2433);
constexpr P::Color kTrack = P::Color::Hex(0x22141D);
constexpr P::Color kTime = P::Color::Hex(0x2FA4E7);
constexpr P::Color kNotice = P::Color::Hex(0xFF8A1F);
// A slot's meal picture takes the picture's native size (the meal pictures
// are 128 pixels); its object's scale draws it this large.
constexpr float kMealPixels = 128;
constexpr float kMealShown = 78;

// Makes a child with a rect of the given size. The anchor is a fraction of the parent and `at` an
// offset from it: {0.5, 1} with {0, -236} lies 236 below the middle of the parent's top edge.
P::GameObject& Box(P::GameObject& parent, const std::string& name, P::Vec2 anchor, P::Vec2 size, P::Vec2 at) {
    auto& go = P::UiBuild::Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    return go;
}

void Build(P::GameObject& root) {
    P::Engine& e = root.engine();
    root.AddComponent<P::Canvas>().SetSortingOrder(ShipperTemplates::kSortingOrder);
    P::RectTransform::Ensure(root).Stretch();
    auto& order = root.AddComponent<CustomerOrder>();

    auto& panel = Box(root, "Container", {0.5f, 1}, {540, 156}, {0, -236});
    P::UiBuild::Fill(panel, P::UiBuild::Rounded("shipper.card", {540, 156}, 30), kCard);
    order.Container = P::Handle<P::GameObject>(panel);

    auto& figureGo = Box(panel, "Figure", {0, 0.5f}, {104, 104}, {62, 4});
    // The idle picture is set directly, not through Play, so Playing() is still empty on a new
    // figure.
    auto& figureImage = P::UiBuild::Fill(figureGo, CatalogSprites::Of(e, "shipper.idle"), P::Color::White());
    auto& figure = figureGo.AddComponent<ShipperFigure>();
    figure.image = P::Handle<P::Image>(figureImage);
    // These keys are the names Play looks up; any other name leaves the picture unchanged.
    figure.poses["Idle"] = CatalogSprites::Of(e, "shipper.idle");
    figure.poses["Angry"] = CatalogSprites::Of(e, "shipper.angry");
    order.shipperSkeleton = P::Handle<ShipperFigure>(figure);

    // Both backgrounds are made once and shared by the three slots.
    const auto open = P::UiBuild::Rounded("shipper.slot.open", {100, 100}, 20);
    const auto done = P::UiBuild::Rounded("shipper.slot.done", {100, 100}, 20);
    // The slots sit at x = 172, 280 and 388; at 100 wide that leaves gaps of 8. They are appended
    // from left to right, so an index in OrderMealPrfs is also the position on the card.
    for (int i = 0; i < 3; ++i) {
        auto& slotGo = Box(panel, "Slot" + std::to_string(i), {0, 1}, {100, 100},
                           {172 + 108 * static_cast<float>(i), -58});
        // This is the slot's own image, the one OrderMealPrf finds with GetComponent. Only its
        // sprite is swapped there, so this tint serves the open and the done background alike.
        P::UiBuild::Fill(slotGo, open, P::Color::Hex(0xF2D6A8));
        auto& slot = slotGo.AddComponent<OrderMealPrf>();
        slot.unCompleteOrder = open;
        slot.orderMealCompleteSpr = done;
        auto& mealGo = Box(slotGo, "Meal", {0.5f, 0.5f}, {kMealPixels, kMealPixels}, {0, 8});
        // The size has to come from the scale: OrderMealPrf::Init calls SetNativeSize, which would
        // undo a smaller rect. 78 / 128 gives a scale of about 0.61.
        mealGo.transform().SetLocalScale({kMealShown / kMealPixels, kMealShown / kMealPixels, 1});
        // No picture yet; OrderMealPrf::Init sets the one of the ordered kind.
        slot.imgMeal = P::Handle<P::Image>(P::UiBuild::Fill(mealGo, nullptr, P::Color::White()));
        auto& countGo = Box(slotGo, "Count", {0.5f, 0}, {96, 34}, {0, -6});
        slot.txtNumber = P::Handle<P::TextLabel>(P::UiBuild::Label(countGo, "0/1", 28, kInk, true));
        auto& tickGo = Box(slotGo, "Tick", {1, 1}, {44, 44}, {-6, -6});
        P::UiBuild::Fill(tickGo, CatalogSprites::Of(e, "shipper.slot.done"), P::Color::White());
        tickGo.SetActive(false);
        slot.completeMark = P::Handle<P::GameObject>(tickGo);
        slotGo.SetActive(false);
        order.OrderMealPrfs.emplace_back(slot);
    }

    // As wide as the row of slots: 3 * 100 + 2 * 8 = 316, at the x of the middle slot. Changing
    // the slot spacing means changing this too.
    auto& track = Box(panel, "TimeBar", {0, 0}, {316, 24}, {280, 20});
    P::UiBuild::Fill(track, P::UiBuild::Rounded("shipper.track", {316, 24}, 12), kTrack);
    auto& fillGo = P::UiBuild::Child(e, "Fill", track);
    // An inset of 3 on each side leaves 310 by 18, the size the fill sprite is made for; its
    // radius of 9 is the track's 12 less the same 3, which keeps the rim even.
    P::RectTransform::Ensure(fillGo).Stretch(3, 3, 3, 3);
    auto& fill = P::UiBuild::Fill(fillGo, P::UiBuild::Rounded("shipper.fill", {310, 18}, 9), kTime);
    // With the horizontal method the fill amount sets how much of the width is drawn, 0.5 being
    // half, so the bar can run down without a change to its rect.
    fill.SetFillMethod(P::Image::FillMethod::Horizontal);
    fill.SetFillAmount(1);
    order.imgTimeBar = P::Handle<P::Image>(fill);
    auto& clockGo = Box(panel, "ClockIcon", {1, 0.5f}, {44, 44}, {-56, 30});
    P::UiBuild::Fill(clockGo, CatalogSprites::Of(e, "icon.item.shippertime"), P::Color::White());
    auto& timeGo = Box(panel, "TimeText", {1, 0.5f}, {104, 44}, {-56, -22});
    // The starting text is 90 seconds, the default TimeAppear of CustomerOrderData.
    order.txtTime = P::Handle<P::TextLabel>(P::UiBuild::Label(timeGo, "01:30", 32, kInk, true));
    panel.SetActive(false);

    auto& notice = Box(root, "Notice", {0.5f, 1}, {640, 110}, {0, -250});
    // A radius of 55 is half the height, which makes the ends full half circles.
    P::UiBuild::Fill(notice, P::UiBuild::Rounded("shipper.notice", {640, 110}, 55), kNotice);
    auto& noticeText = Box(notice, "Text", {0.5f, 0.5f}, {600, 90}, {0, 0});
    P::UiBuild::Label(noticeText, "A customer is coming!", 50, P::Color::White(), true);
    notice.SetActive(false);
    order.notiShipper = P::Handle<P::GameObject>(notice);
}

}  // namespace

void ShipperTemplates::Register(P::Engine& engine) { engine.Templates().Register(kShipper, Build); }

}  // namespace Emberlane
