#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/2d/Sprite.h"

namespace Zorvik::Platform {

// A piece of a label's text for the renderer: UTF-8 text to draw as it is,
// or an inline sprite one line high. A sprite run whose name is not
// registered has no sprite; the renderer leaves it out.
struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;        // Text
    std::string spriteName;  // Sprite
    std::shared_ptr<Sprite> sprite;

    static TextRun Plain(std::string text) { return {Kind::Text, std::move(text), {}, nullptr}; }
};

}  // namespace Zorvik::Platform
