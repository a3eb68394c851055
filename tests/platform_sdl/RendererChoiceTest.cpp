/*
 * Checks the choice between software and accelerated rendering, made from the OpenGL renderer's
 * name and an optional driver hint. With an empty hint the name decides; a hint that is set
 * overrides it whatever the name says.
 */
#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

namespace Zorvik::Platform {
namespace {

TEST(RendererChoiceTest, SoftwareRasterisersGetTheSoftwareRendererAndCardsKeepTheirs) {
    struct Case {
        const char* glRenderer;
        RendererChoice choice;
    };
    // Names need more than a look at their start or at one loose word. The zink entry has llvmpipe
    // in the middle, the Radeon entry mentions LLVM although it is a card, and D3D12 opens both a
    // software and a hardware name.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RendererChoice::Software},
        {"softpipe", RendererChoice::Software},
        {"Software Rasterizer", RendererChoice::Software},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", RendererChoice::Software},
        {"GDI Generic", RendererChoice::Software},
        {"Apple Software Renderer", RendererChoice::Software},
        {"D3D12 (Microsoft Basic Render Driver)", RendererChoice::Software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererChoice::Accelerated},
        {"AMD Radeon RX 6700 XT (navi22, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", RendererChoice::Accelerated},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", RendererChoice::Accelerated},
        {"D3D12 (NVIDIA GeForce RTX 3060)", RendererChoice::Accelerated},
        {"", RendererChoice::Accelerated},  // an accelerated renderer that is not OpenGL
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseRenderer(c.glRenderer, ""), c.choice) << c.glRenderer;
}

TEST(RendererChoiceTest, AnExplicitDriverWinsOverTheRasteriser) {
    // Even the hint "software" gives Hinted and not Software, because the result says who made the
    // choice.
    for (const char* hint : {"opengl", "software", "opengles2"}) {
        EXPECT_EQ(ChooseRenderer("llvmpipe (LLVM 15.0.6, 256 bits)", hint), RendererChoice::Hinted) << hint;
        EXPECT_EQ(ChooseRenderer("NVIDIA GeForce RTX 3060/PCIe/SSE2", hint), RendererChoice::Hinted) << hint;
        EXPECT_EQ(ChooseRenderer("", hint), RendererChoice::Hinted) << hint;
    }
}

}  // namespace
}  // namespace Zorvik::Platform
