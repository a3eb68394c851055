#include "play/shipper/ShipperTemplates.h"

#include <string>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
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

    auto& panel = Box(root, "Container", {0.5f, 1}, {700, 210}, {0, -300});
    P::UiBuild::Fill(panel, P::UiBuild::Rounded("shipper.card", {700, 210}, 36), kCard);
    order.Container = P::Handle<P::GameObject>(panel);

    auto& figureGo = Box(panel, "Figure", {0, 0.5f}, {150, 150}, {90, 12});
    auto& figureImage = P::UiBuild::Fill(figureGo, CatalogSprites::Of(e, "shipper.idle"), P::Color::White());
    auto& figure = figureGo.AddComponent<ShipperFigure>();
    figure.image = P::Handle<P::Image>(figureImage);
    figure.poses["Idle"] = CatalogSprites::Of(e, "shipper.idle");
    figure.poses["Angry"] = CatalogSprites::Of(e, "shipper.angry");
    order.shipperSkeleton = P::Handle<ShipperFigure>(figure);

    const auto open = P::UiBuild::Rounded("shipper.slot.open", {130, 130}, 24);
    const auto done = CatalogSprites::Of(e, "shipper.slot.done");
    for (int i = 0; i < 3; ++i) {
        auto& slotGo = Box(panel, "Slot" + std::to_string(i), {0, 0.5f}, {130, 130},
                           {250 + 150 * static_cast<float>(i), 22});
        P::UiBuild::Fill(slotGo, open, P::Color::Hex(0xF2D6A8));
        auto& slot = slotGo.AddComponent<OrderMealPrf>();
        slot.unCompleteOrder = open;
        slot.orderMealCompleteSpr = done;
        auto& mealGo = Box(slotGo, "Meal", {0.5f, 0.5f}, {100, 100}, {0, 8});
        slot.imgMeal = P::Handle<P::Image>(P::UiBuild::Fill(mealGo, nullptr, P::Color::White()));
        auto& countGo = Box(slotGo, "Count", {0.5f, 0}, {120, 44}, {0, 4});
        slot.txtNumber = P::Handle<P::TextLabel>(P::UiBuild::Label(countGo, "0/1", 34, kInk, true));
        slotGo.SetActive(false);
        order.OrderMealPrfs.emplace_back(slot);
    }

    auto& track = Box(panel, "TimeBar", {0, 0}, {440, 30}, {395, 26});
    P::UiBuild::Fill(track, P::UiBuild::Rounded("shipper.track", {440, 30}, 15), kTrack);
    auto& fillGo = P::UiBuild::Child(e, "Fill", track);
    P::RectTransform::Ensure(fillGo).Stretch(4, 4, 4, 4);
    auto& fill = P::UiBuild::Fill(fillGo, P::UiBuild::Rounded("shipper.fill", {432, 22}, 11), kTime);
    fill.SetFillMethod(P::Image::FillMethod::Horizontal);
    fill.SetFillAmount(1);
    order.imgTimeBar = P::Handle<P::Image>(fill);
    auto& timeGo = Box(panel, "TimeText", {1, 0}, {130, 50}, {-70, 26});
    order.txtTime = P::Handle<P::TextLabel>(P::UiBuild::Label(timeGo, "01:30", 36, kInk, true));
    panel.SetActive(false);

    auto& notice = Box(root, "Notice", {0.5f, 1}, {640, 110}, {0, -330});
    P::UiBuild::Fill(notice, P::UiBuild::Rounded("shipper.notice", {640, 110}, 55), kNotice);
    auto& noticeText = Box(notice, "Text", {0.5f, 0.5f}, {600, 90}, {0, 0});
    P::UiBuild::Label(noticeText, "A customer is coming!", 50, P::Color::White(), true);
    notice.SetActive(false);
    order.notiShipper = P::Handle<P::GameObject>(notice);
}

}  // namespace

void ShipperTemplates::Register(P::Engine& engine) { engine.Templates().Register(kShipper, Build); }

}  // namespace Emberlane
