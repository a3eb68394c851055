/*
 * Checks PNG saving and loading by writing pictures to a temporary folder and reading them back,
 * then by giving both directions input they have to refuse. Failures show up as a false or empty
 * result together with a log entry, not as an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

#include "platform/sdl/PngFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

class PngFileTest : public EngineTest {};

// Every pixel comes back as written, alpha included, from one row to images
// large enough to be deflated in several bands.
TEST_F(PngFileTest, ReadsBackWhatItWrites) {
    Testing::TempContentFolder dir;
    std::uint32_t seed = 12345;
    // The seed is fixed and unsigned arithmetic wraps, so each run produces the same noise, with
    // arbitrary alpha values among it.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {640, 480}, {300, 1200}}) {
        PixelImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.Set(x, y, (y / 8 + x / 16) % 3 ? PackArgb(255, 40, 30, 60) : next());  // flat runs and noise
        const auto file = dir.Path() / ("picture-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_TRUE(PngFile::Save(image, file));
        const auto read = PngFile::Load(file);
        ASSERT_TRUE(read) << w << "x" << h;
        EXPECT_EQ(read->width, w);
        EXPECT_EQ(read->height, h);
        EXPECT_TRUE(read->pixels == image.pixels) << w << "x" << h;
    }
}

TEST_F(PngFileTest, EmptyImagesAndUnreadableFilesAreReportedNotWritten) {
    Testing::TempContentFolder dir;
    EXPECT_FALSE(PngFile::Save(PixelImage{}, dir.Path() / "empty.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty"));
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before Load opens it.
    std::ofstream(dir.Path() / "not.png") << "not a picture";
    EXPECT_FALSE(PngFile::Load(dir.Path() / "not.png"));
    EXPECT_FALSE(PngFile::Load(dir.Path() / "missing.png"));
    // One warning for each failed load; the refused save is logged as an error and does not count
    // here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Zorvik::Platform
