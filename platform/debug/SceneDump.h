#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Math.h"

namespace Zorvik::Platform {

class Engine;

// Every live object of the loaded scenes and the persistent scene as JSON,
// for tools and tests that look at the game from outside:
//
//   {"frame": 120, "scene": "GamePlayScene", "screen": [540, 960], "objects": [
//     {"path": "Canvas/Play", "active": true, "layer": 5, "components": ["RectTransform", "Image", "Button"],
//      "screen": [270, 800], "sprite": "icon.play", "text": "Play"}, ...]}
//
// Objects come parents first, then their children in order, roots in
// creation order. Objects being destroyed and hidden objects (with their
// children) are left out. Per object:
// - path: the names from the root joined by "/";
// - active: active in the hierarchy; layer: its collider layer;
// - components: the class names of its components as the code spells them
//   (without namespaces), in the order they were added;
// - screen: where its position falls on the screen, in pixels of a screen of
//   `screen` size (origin top-left, y down): a canvas gives the screen's
//   centre, a UI element the centre of its rectangle, any other object its
//   position through the main 2D camera; left out without a camera, and for
//   objects inside a canvas that have no rectangle;
// - sprite: the catalog key of its SpriteRenderer's or Image's sprite, left
//   out for sprites made in code;
// - text: a TextLabel's text as shown, without inline sprite tags.
// Keys that do not apply are left out. Numbers are rounded to 0.01.
class SceneDump {
public:
    static nlohmann::ordered_json Build(Engine& engine, Vec2 screen);
    // One object a line. Written atomically; false, with `error`, on failure.
    static bool Write(Engine& engine, Vec2 screen, const std::filesystem::path& file, std::string& error);
    static std::string Format(const nlohmann::ordered_json& dump);
};

}  // namespace Zorvik::Platform
