#include "platform/sdl/PngFile.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {
namespace {

std::vector<unsigned char>& Buffer(SDL_RWops* rw) {
    return *static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
}

// Encodes the surface as PNG into `out` through an SDL stream kept in memory.
bool Encode(SDL_Surface* surface, std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Buffer(self).size()); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {  // telling only
        const bool tell = (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0;
        return tell ? static_cast<Sint64>(Buffer(self).size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        const auto* bytes = static_cast<const unsigned char*>(data);
        Buffer(self).insert(Buffer(self).end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

}  // namespace

std::optional<PixelImage> PngFile::Load(const std::filesystem::path& file) {
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        Log::Warning("Image \"" + file.string() + "\" could not be read: " + IMG_GetError());
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(surface.get());
    if (image.Empty()) return std::nullopt;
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
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    std::vector<unsigned char> png;
    if (!surface || !Encode(surface.get(), png)) return fail(IMG_GetError());
    // The encoder does not report failed writes, so it writes to memory and
    // the file is written here, every step checked.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return fail(std::generic_category().message(errno));
    bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
    int err = errno;
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    return ok || fail(std::generic_category().message(err));
}

}  // namespace Zorvik::Platform
