/*
 * Turns images into PNG bytes and back. Encode filters all rows into one buffer, compresses bands
 * of it in parallel, then joins the pieces in row order inside a hand-written zlib wrapper and PNG
 * chunks. Save writes that result to disk and reports failures at each step. Read goes through
 * libpng's simplified interface straight into PixelImage's own word layout, and Load adds logging
 * on top of it.
 */
#include "platform/sdl/PngFile.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

// Most significant byte first, the order PNG lengths and checksums and the zlib trailer use.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the four type letters and the data; hence
// start is taken after the length has been written.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const auto crc = crc32(0, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// 0xAARRGGBB as the bytes R, G, B, A in memory.
std::uint32_t ToRgbaBytes(std::uint32_t p) {
    // The word is arranged so that a plain memcpy lays down R, G, B, A on either byte order. On
    // little-endian, 0xAARRGGBB becomes 0xAABBGGRR, whose lowest byte, red, is stored first.
    if constexpr (std::endian::native == std::endian::little)
        return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    else
        return (p << 8) | (p >> 24);
}

// a - b in each byte, without borrows between bytes.
std::uint32_t ByteDifference(std::uint32_t a, std::uint32_t b) {
    // Setting the top bit of each byte of a stops borrows from crossing into the next byte; the
    // xor then restores the true top bit. For one byte, 0x00 - 0x01: 0x80 - 0x01 = 0x7F, xor 0x80
    // gives 0xFF, which is -1 modulo 256.
    return ((a | 0x80808080u) - (b & 0x7F7F7F7Fu)) ^ ((a ^ ~b) & 0x80808080u);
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
        // The Sub filter takes the pixel before the first one as zero, so the first pixel of a row
        // is stored unchanged.
        std::uint32_t left = 0;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t now = ToRgbaBytes(row[x]);
            const std::uint32_t d = ByteDifference(now, left);
            std::memcpy(out, &d, 4);
            out += 4;
            left = now;
        }
    }
    return rows;
}

constexpr std::size_t kBandBytes = 256 * 1024;
constexpr std::size_t kMaxBands = 8;

// Raw deflate data of one band at the fastest level; the last band ends the
// stream, the others end on a byte boundary (a full flush).
std::optional<std::vector<std::uint8_t>> DeflateBand(const std::uint8_t* data, std::size_t size, bool last) {
    z_stream z{};
    // Negative window bits ask for raw deflate with neither zlib header nor checksum; Encode
    // writes those once for the joined stream.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // The output must fit in a single deflate call, as there is no loop to supply more space; the
    // extra bytes leave room for the marker a flush appends.
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(size)) + 16);
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
    // A finished stream reports Z_STREAM_END. A flushed band only reports Z_OK, so it must also
    // have consumed all its input to count as complete.
    const bool ok = last ? result == Z_STREAM_END : (result == Z_OK && z.avail_in == 0);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

std::vector<std::uint8_t> PngFile::Encode(const PixelImage& image) {
    if (image.Empty()) return {};
    const std::vector<std::uint8_t> rows = FilteredRows(image);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4 + 1;
    const auto height = static_cast<std::size_t>(image.height);
    // Bands of rows deflated side by side, each ending on a byte boundary so
    // the pieces join into one stream; no match reaches back across a band.
    const std::size_t bandCount = std::clamp<std::size_t>(rows.size() / kBandBytes, 1, kMaxBands);
    std::vector<std::future<std::optional<std::vector<std::uint8_t>>>> bands;
    for (std::size_t b = 0; b < bandCount; ++b) {
        // Multiplying before dividing spreads the remainder and leaves no gaps: 10 rows in 3 bands
        // split as 0-3, 3-6 and 6-10. Each border falls on a whole row.
        const std::size_t from = height * b / bandCount * rowBytes, to = height * (b + 1) / bandCount * rowBytes;
        const bool last = b + 1 == bandCount;
        // The workers read rows by reference. It is declared before bands, so it outlives the
        // futures, whose destructors wait for tasks still running.
        auto work = [&rows, from, to, last] { return DeflateBand(rows.data() + from, to - from, last); };
        // The deferred last band runs on the calling thread inside get(), so a single-band image
        // starts no thread.
        bands.push_back(std::async(last ? std::launch::deferred : std::launch::async, work));
    }
    std::vector<std::uint8_t> stream{0x78, 0x01};  // deflate, 32 KiB window, fastest
    bool ok = true;
    // Pieces are appended in band order whichever finishes first, since the stream must follow the
    // rows.
    for (auto& band : bands) {
        auto bytes = band.get();
        if (!bytes) ok = false;
        else stream.insert(stream.end(), bytes->begin(), bytes->end());
    }
    if (!ok) return {};
    // The zlib trailer is the Adler-32 of the uncompressed filtered rows, not of the deflated
    // bytes.
    PutU32(stream, static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()))));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(stream.size() + 64);
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", stream.data(), stream.size());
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
    // Checked before the pixel buffer is allocated: at 16384 x 16384 it already takes 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        error = "unsupported image size";
        png_image_free(&png);
        return std::nullopt;
    }
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows, which is how PixelImage stores them. On success
    // libpng releases its own state, so that path needs no free.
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
    const auto fail = [&](const std::string& why) {
        Log::Error("PNG \"" + file.string() + "\" could not be written: " + why);
        return false;
    };
    if (image.Empty()) {
        Log::Error("PNG \"" + file.string() + "\" not written: the image is empty");
        return false;
    }
    // Encoding comes before fopen, so an image that fails to encode leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> png = Encode(image);
    if (png.empty()) return fail("the image could not be encoded");
    // Every step of the write is checked: a full disk is an error, not a saved file.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return fail(std::generic_category().message(errno));
    // Flushing here makes errors of buffered data show up while errno can still be kept; the
    // fclose below may overwrite it.
    bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
    int err = errno;
    // The file is closed even after a failed write, but a close error is reported only if nothing
    // failed earlier.
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    return ok || fail(std::generic_category().message(err));
}

}  // namespace Zorvik::Platform
