/*
 * Creates child objects, labels, images and rounded sprites for screens built in code, handing
 * back references so that callers can adjust them further.
 */
#include "platform/ui/UiBuild.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform::UiBuild {

GameObject& Child(Engine& engine, const std::string& name, GameObject& parent) {
    auto& go = engine.CreateObject(name, &parent.transform());
    // UiDrawList drops the graphics of an object that has no RectTransform, so every child gets
    // one here.
    RectTransform::Ensure(go);
    return go;
}

TextLabel& Label(GameObject& go, std::string text, float size, Color color, bool bold) {
    auto& label = go.AddComponent<TextLabel>();
    label.SetPlainText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(bold);
    // Keeps the label from being a raycast target itself, for instance when it lies over a
    // button's image.
    label.SetRaycastTarget(false);
    return label;
}

Image& Fill(GameObject& go, std::shared_ptr<Sprite> sprite, Color color, bool takesRays) {
    auto& image = go.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(takesRays);
    return image;
}

std::shared_ptr<Sprite> Rounded(const std::string& name, Vec2 size, float radius) {
    return Sprite::Shape(name, SpriteSource::Shape::RoundedRect, size, Color::White(), radius);
}

}  // namespace Zorvik::Platform::UiBuild
