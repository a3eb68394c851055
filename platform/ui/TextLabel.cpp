/*
 * Stores a label's text and splits it into runs only when Runs is called, since both setters just
 * mark the cached runs stale.
 */
#include "platform/ui/TextLabel.h"

#include "platform/Engine.h"
#include "platform/ui/InlineSprites.h"

namespace Zorvik::Platform {

void TextLabel::SetText(std::string rich) {
    text_ = std::move(rich);
    plain_ = false;
    runsValid_ = false;
}

void TextLabel::SetPlainText(std::string plain) {
    text_ = std::move(plain);
    plain_ = true;
    runsValid_ = false;
}

const std::vector<TextRun>& TextLabel::Runs() const {
    if (plain_) {
        if (!runsValid_) {
            runs_.clear();
            if (!text_.empty()) runs_.push_back(TextRun::Plain(text_));
            runsValid_ = true;
        }
        return runs_;
    }
    const auto& sprites = engine().Service<InlineSprites>();
    // Rich runs hold the sprites found while parsing, so a new registry version makes them stale
    // even when the text is unchanged.
    if (!runsValid_ || spritesVersion_ != sprites.Version()) {
        runs_ = TextRuns::Parse(text_, sprites);
        spritesVersion_ = sprites.Version();
        runsValid_ = true;
    }
    return runs_;
}

}  // namespace Zorvik::Platform
