#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

namespace Zorvik::Platform {

class InlineSprites;

// Splits rich text into runs. The only tag is <sprite name="coin"> (quotes
// may be single or left out, the tag may end in "/>"; <sprite="coin"> works
// too). "&lt;" and "&amp;" stand for '<' and '&'. Anything that is not a
// whole tag stays literal text. Unknown sprite names are logged.
class TextRuns {
public:
    static std::vector<TextRun> Parse(std::string_view rich, const InlineSprites& sprites);
    // Text that Parse shows exactly as given: for outside text, a player
    // name for instance, placed inside rich text.
    static std::string Escape(std::string_view plain);
};

}  // namespace Zorvik::Platform
