/*
 * Makes the picture for a number the first time that value is asked for and keeps it in an engine
 * service for later calls.
 */
#include "play/look/TextSprites.h"

#include <string>

namespace Emberlane {

namespace P = Zorvik::Platform;

std::shared_ptr<P::Sprite> TextSprites::Number(P::Engine& engine, int value) {
    auto& store = engine.Service<TextSprites>();
    auto& slot = store.numbers_[value];
    if (!slot) {
        const std::string text = std::to_string(value);
        // Width grows with the characters, a minus sign included: "12" is 96 by 64.
        slot = P::Sprite::Glyph("number." + text, text, {48.f * static_cast<float>(text.size()), 64.f}, "text");
    }
    return slot;
}

}  // namespace Emberlane
