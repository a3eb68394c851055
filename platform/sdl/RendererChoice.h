#pragma once

#include <string_view>

namespace Zorvik::Platform {

// Which renderer a window draws with.
enum class RendererChoice {
    Hinted,       // SDL_RENDER_DRIVER names one: SDL makes that one
    Accelerated,  // the accelerated renderer SDL made
    Software,     // SDL's software renderer: the accelerated one is an OpenGL that draws on the processor
};

// True for the renderer strings (GL_RENDERER) of OpenGL implementations that
// rasterise on the processor.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// `glRenderer`: the GL_RENDERER string of the accelerated renderer (empty
// when it is not OpenGL); `hint`: the SDL_RENDER_DRIVER setting (empty when
// unset), which always wins.
RendererChoice ChooseRenderer(std::string_view glRenderer, std::string_view hint);

}  // namespace Zorvik::Platform
