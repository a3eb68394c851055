/*
 * Settles the renderer from two strings: a hint decides at once, otherwise the OpenGL renderer
 * name is searched for implementations that draw on the processor.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Zorvik::Platform {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::string_view kSoftware[] = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer",  // Mesa
        "gdi generic",                                           // Windows' own OpenGL 1.1
        "apple software renderer",                               // macOS
        "basic render driver",                                   // Direct3D's WARP, under OpenGL on Direct3D 12
    };
    // A substring is enough, so "llvmpipe (256 bits)" matches. Entries in the table must be lower
    // case, since only the input is lowered. An empty renderer string matches nothing and so ends
    // up as Accelerated.
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

RendererChoice ChooseRenderer(std::string_view glRenderer, std::string_view hint) {
    if (!hint.empty()) return RendererChoice::Hinted;
    return IsSoftwareRasterizer(glRenderer) ? RendererChoice::Software : RendererChoice::Accelerated;
}

}  // namespace Zorvik::Platform
