#pragma once

#include <string>
#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextOverflow.h"
#include "platform/ui/TextRuns.h"

namespace Zorvik::Platform {

// Text drawn in the element's rectangle. SetText takes rich text: inline
// <sprite name="..."> tags show sprites registered in InlineSprites (see
// TextRuns for the syntax). SetPlainText shows its text exactly as given:
// use it for anything from outside, such as a player's name.
class TextLabel : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string rich);
    void SetPlainText(std::string plain);
    bool IsPlainText() const { return plain_; }

    // Canvas units, the height of a line.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool Bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; }
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow) { overflow_ = overflow; }

    // The text split for drawing; parsed again when the text or the inline
    // sprites change.
    const std::vector<TextRun>& Runs() const;

private:
    std::string text_;
    float fontSize_ = 40;
    Alignment alignment_;
    bool plain_ = false;
    bool bold_ = false;
    TextOverflow overflow_ = TextOverflow::Wrap;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    mutable unsigned spritesVersion_ = 0;
};

}  // namespace Zorvik::Platform
