/*
 * Turns the tree of live objects into a JSON document, and that document into text that reads line
 * by line. Build starts a Walker at the objects without a parent; the Walker goes down depth first
 * and appends one flat entry per object it keeps to a single shared array. Format then places the
 * line breaks, and Write chains the two into a file. The Walker looks up the input and the main
 * camera once, in its constructor, so Build makes a new one for each dump.
 */
#include "platform/debug/SceneDump.h"

#include <cmath>
#include <optional>

#include "platform/2d/Camera2D.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/base/TextFile.h"
#include "platform/base/TypeName.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::ordered_json;

// Widening to double before rounding keeps the JSON short: 3.14159f becomes 314.159, then 314,
// then 3.14, where a float result would show its conversion digits.
double Round(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

class Walker {
public:
    Walker(Engine& engine, Vec2 screen)
        : screen_(screen), input_(engine.Service<Input>()), camera_(engine.Service<CameraRegistry>().Main()) {}

    void Visit(const GameObject& go, const std::string& parentPath, Json& out) const {
        // Returning here also skips the loop over the children below. An inactive object passes
        // this test and is written with "active" false.
        if (go.IsDestroying() || go.Hidden()) return;
        const std::string path = parentPath.empty() ? go.Name() : parentPath + "/" + go.Name();
        Json o;
        o["path"] = path;
        o["active"] = go.ActiveInHierarchy();
        o["layer"] = go.Layer();
        Json components = Json::array();
        // Dereferencing the pointer makes typeid give the component's own class rather than the
        // pointer's type.
        for (const Component* c : go.GetComponents<Component>()) components.push_back(ShortTypeName(typeid(*c)));
        o["components"] = std::move(components);
        if (auto at = ScreenPoint(go)) o["screen"] = {Round(at->x), Round(at->y)};
        if (auto key = SpriteKey(go)) o["sprite"] = *key;
        if (const auto* label = go.GetComponent<TextLabel>()) o["text"] = ShownText(*label);
        out.push_back(std::move(o));
        for (const Transform* child : go.transform().Children()) Visit(child->gameObject(), path, out);
    }

private:
    // From pixels of a screen of `from` size to the dump's screen.
    Vec2 ToDumpScreen(Vec2 p, Vec2 from) const { return {p.x * screen_.x / from.x, p.y * screen_.y / from.y}; }

    // The first case that fits wins, so an object with both a Canvas and a RectTransform gives the
    // canvas's centre. Each case also passes the size its pixels were measured in, for
    // ToDumpScreen to scale by: x 540 on a screen 1080 wide becomes 270 on a dump 540 wide.
    std::optional<Vec2> ScreenPoint(const GameObject& go) const {
        if (const auto* canvas = go.GetComponent<Canvas>()) {
            const Vec2 size = canvas->ScreenSize();
            return ToDumpScreen(size * 0.5f, size);
        }
        if (const auto* rect = go.GetComponent<RectTransform>()) {
            const Canvas* canvas = rect->GetCanvas();
            const Vec2 size = canvas ? canvas->ScreenSize() : input_.ScreenSize();
            return ToDumpScreen(rect->ScreenRect().Center(), size);
        }
        if (go.GetComponentInParent<Canvas>(true) || !camera_) return std::nullopt;
        const Vec2 size{static_cast<float>(camera_->ScreenWidth()), static_cast<float>(camera_->ScreenHeight())};
        return ToDumpScreen(camera_->WorldToScreen(go.transform().Position()), size);
    }

    static std::optional<std::string> SpriteKey(const GameObject& go) {
        // The Image is asked only when there is no SpriteRenderer or the renderer holds no sprite.
        const Sprite* sprite = nullptr;
        if (const auto* renderer = go.GetComponent<SpriteRenderer>()) sprite = renderer->GetSprite().get();
        if (!sprite)
            if (const auto* image = go.GetComponent<Image>()) sprite = image->GetSprite().get();
        if (!sprite || sprite->CatalogKey().empty()) return std::nullopt;
        return sprite->CatalogKey();
    }

    static std::string ShownText(const TextLabel& label) {
        if (label.IsPlainText()) return label.Text();
        std::string text;
        for (const auto& run : label.Runs())
            if (run.kind == TextRun::Kind::Text) text += run.text;
        return text;
    }

    Vec2 screen_;
    Input& input_;
    const Camera2D* camera_;
};

}  // namespace

Json SceneDump::Build(Engine& engine, Vec2 screen) {
    Json doc;
    doc["frame"] = engine.Time().frameCount;
    doc["scene"] = engine.Scenes().ActiveScene().name;
    doc["screen"] = {std::lround(screen.x), std::lround(screen.y)};
    Json objects = Json::array();
    const Walker walker(engine, screen);
    // Children are reached through their parent; visiting them from here too would list them
    // twice.
    for (const auto& go : engine.GetWorld().Objects())
        if (!go->transform().Parent()) walker.Visit(*go, "", objects);
    doc["objects"] = std::move(objects);
    return doc;
}

// Gives each top-level key a line of its own. The comma is written before every entry but the
// first, so none is left trailing before the closing brace.
std::string SceneDump::Format(const Json& dump) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : dump.items()) {
        text += first ? "" : ",";
        first = false;
        text += "\n  " + Json(key).dump() + ": ";
        // An empty object list takes this path too and comes out as [] on the line of its key.
        if (key != "objects" || !value.is_array() || value.empty()) {
            text += value.dump();
            continue;
        }
        text += "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ",\n    " : "\n    ") + value[i].dump();
        text += "\n  ]";
    }
    return text + "\n}\n";
}

bool SceneDump::Write(Engine& engine, Vec2 screen, const std::filesystem::path& file, std::string& error) {
    return TextFile::WriteAtomically(file, Format(Build(engine, screen)), error);
}

}  // namespace Zorvik::Platform
