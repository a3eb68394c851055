#include "platform/sdl/PngFile.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <fstream>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const auto crc = crc32(0, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Rows of RGBA bytes, each after its filter byte: Sub (1), the difference
// to the pixel on the left, which turns flat runs into zeros.
std::vector<std::uint8_t> FilteredRows(const PixelImage& image) {
    const auto w = static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> rows((w * 4 + 1) * static_cast<std::size_t>(image.height));
    std::uint8_t* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * w;
        *out++ = 1;
        std::uint32_t left = 0;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::array<std::uint8_t, 4> now{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                                  static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
            const std::array<std::uint8_t, 4> before{static_cast<std::uint8_t>(left >> 16), static_cast<std::uint8_t>(left >> 8),
                                                     static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(left >> 24)};
            for (std::size_t c = 0; c < 4; ++c) *out++ = static_cast<std::uint8_t>(now[c] - before[c]);
            left = p;
        }
    }
    return rows;
}

}  // namespace

std::vector<std::uint8_t> PngFile::Encode(const PixelImage& image) {
    const std::vector<std::uint8_t> rows = FilteredRows(image);
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) return {};

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(packedSize + 64);
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

std::optional<PixelImage> PngFile::Read(const std::filesystem::path& file, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.string().c_str())) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    // 0xAARRGGBB words in memory.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        error = "unsupported image size";
        png_image_free(&png);
        return std::nullopt;
    }
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<PixelImage> PngFile::Load(const std::filesystem::path& file) {
    std::string error;
    auto image = Read(file, error);
    if (!image) Log::Warning("Image \"" + file.string() + "\" could not be read: " + error);
    return image;
}

bool PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    if (image.Empty()) {
        Log::Error("PNG \"" + file.string() + "\" not written: the image is empty");
        return false;
    }
    const std::vector<std::uint8_t> bytes = Encode(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!bytes.empty() && out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (bytes.empty() || !out || !out.flush()) {
        Log::Error("PNG \"" + file.string() + "\" could not be written");
        return false;
    }
    return true;
}

}  // namespace Zorvik::Platform
