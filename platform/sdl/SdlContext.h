#pragma once

#include <memory>
#include <string>

namespace Zorvik::Platform {

// SDL and SDL_ttf for as long as it lives. Headless selects the
// dummy video driver before SDL starts, so nothing needs a display (software
// rendering into surfaces still works); Display needs X11 or Wayland. Open
// one at a time, before any window, renderer or font, and drop it last.
class SdlContext {
public:
    enum class Video { Display, Headless };

    // nullptr, with `error` saying why, when SDL will not start.
    static std::unique_ptr<SdlContext> Open(Video video, std::string& error);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool Headless() const { return video_ == Video::Headless; }

private:
    explicit SdlContext(Video video) : video_(video) {}
    Video video_;
};

}  // namespace Zorvik::Platform
