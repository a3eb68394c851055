/*
 * Builds the banner out of ordinary UI objects: a persistent root with the canvas and the
 * component, a strip below it, and inside the strip a small tag and a label. Each call to Open
 * makes a new set of objects; an earlier banner is neither looked up nor replaced.
 */
#include "platform/ads/AdBannerStrip.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform {

AdBannerStrip& AdBannerStrip::Open(Engine& engine, const std::string& placement) {
    auto& root = engine.CreateObject("AdBanner");
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& banner = root.AddComponent<AdBannerStrip>();
    // Set only after AddComponent returns, so code that runs while the component is being added
    // sees an empty placement.
    banner.placement_ = placement;

    auto& strip = engine.CreateObject("Strip", &root.transform());
    auto& rect = RectTransform::Ensure(strip);
    // The anchors span the parent's bottom edge, so the zero width below means full width and only
    // the height is fixed.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kHeight});
    auto& background = strip.AddComponent<Image>();
    background.SetColor(Color::Hex(0xF4F1E8));  // takes the rays that land on the banner

    auto& tag = engine.CreateObject("AdTag", &strip.transform());
    RectTransform::Ensure(tag).Place({0, 0.5f}, {96, 56}, {28, 0});
    auto& tagImage = tag.AddComponent<Image>();
    tagImage.SetSprite(Sprite::Shape("ad.banner.tag", SpriteSource::Shape::RoundedRect, {96, 56}, Color::White(), 28));
    tagImage.SetColor(Color::Hex(0xFFC93C));
    // The tag and both labels decline rays, leaving the background as the strip's one target.
    tagImage.SetRaycastTarget(false);
    auto& tagText = engine.CreateObject("Text", &tag.transform());
    RectTransform::Ensure(tagText).Stretch();
    auto& tagLabel = tagText.AddComponent<TextLabel>();
    tagLabel.SetPlainText("AD");
    tagLabel.SetFontSize(34);
    tagLabel.SetBold(true);
    tagLabel.SetColor(Color::Hex(0x0E0C16));
    tagLabel.SetRaycastTarget(false);

    // A sibling of the tag, inset from the left to leave room for it.
    auto& text = engine.CreateObject("Text", &strip.transform());
    RectTransform::Ensure(text).Stretch(150, 0, 40, 0);
    auto& label = text.AddComponent<TextLabel>();
    label.SetPlainText("Banner advert \xC2\xB7 " + placement);
    label.SetFontSize(42);
    label.SetColor(Color::Hex(0x3A3450));
    label.SetRaycastTarget(false);
    return banner;
}

}  // namespace Zorvik::Platform
