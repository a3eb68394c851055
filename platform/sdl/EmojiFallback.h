#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/ui/TextRun.h"

namespace Zorvik::Platform {

// The text font has no emoji: this moves every character the text font
// lacks but the colour emoji font has out of the text runs into an inline
// glyph sprite (with the variation selectors, skin tones and joined
// characters that follow it), so "🍔 x3" shows the burger.
class EmojiFallback {
public:
    explicit EmojiFallback(FontLibrary& fonts) : fonts_(fonts) {}

    // `textFont` may be null (then nothing changes).
    std::vector<TextRun> Apply(const std::vector<TextRun>& runs, TTF_Font* textFont);

private:
    std::shared_ptr<Sprite> SpriteFor(const std::string& glyph);

    FontLibrary& fonts_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Zorvik::Platform
