/*
 * Turns the command line into an AppOptions value in one pass from left to right. The small
 * parsers accept a text only when it is used up to its last character, and write their result only
 * on success. ParseAppOptions splits an argument into a flag and an optional value and stops at
 * the first problem with a message in error. HeadlessFrames later turns the two run limits into
 * one frame count, with the same rounding that the range check in parsing uses.
 */
#include "app/emberlane/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Emberlane {
namespace {

// from_chars takes no leading space or plus sign and reports overflow through ec, so " 5", "+5",
// an empty text and an oversized number all fail. "12x" stops at the x and fails the end check. On
// failure out keeps its old value.
bool ParseCount(std::string_view text, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v <= 0) return false;
    out = v;
    return true;
}

bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan" as floating-point values. Written as !(v > 0), the
    // test refuses nan, which compares false with everything, and isfinite refuses infinity.
    if (ec != std::errc() || end != text.data() + text.size() || !(v > 0) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Unlike the counts, 0 is a valid seed, and so is the rest of the unsigned 64-bit range. A minus
// sign does not parse for an unsigned type, so "-1" fails.
bool ParseSeed(std::string_view text, std::uint64_t& out) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool ParseLevel(std::string_view text, int& out) {
    long v = 0;
    // The cap keeps the cast to int exact: 1000000 passes and 1000001 is refused here.
    if (!ParseCount(text, v) || v > 1'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

// The frames of `seconds` at the headless step, at least one.
double FramesOf(double seconds) { return std::max(1.0, std::ceil(seconds / AppOptions::kHeadlessStep - 1e-9)); }

}  // namespace

long AppOptions::HeadlessFrames() const {
    // A part frame counts as a whole one: 0.051 s is 3.06 steps and gives 4 frames. The small
    // amount FramesOf takes off keeps 0.05 s at 3 even if the division lands a hair above. For
    // parsed options the cast stays in range, since ParseAppOptions refuses longer runs.
    const long fromSeconds = seconds > 0 ? static_cast<long>(FramesOf(seconds)) : 0;
    // --frames 100 with --seconds 1 gives min(100, 60) = 60.
    if (frames > 0 && fromSeconds > 0) return std::min(frames, fromSeconds);
    if (frames > 0) return frames;
    if (fromSeconds > 0) return fromSeconds;
    // Rounded rather than cut off, so a quotient just under 60 still gives 60 frames.
    return static_cast<long>(std::lround(1.0 / kHeadlessStep));
}

// A repeated flag overwrites its earlier value. --help does not end the scan, so a bad argument
// after it still fails the whole parse.
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments that start with two dashes are split, and at the first '=':
        // --data-dir=a=b gives the value a=b, while -h=1 stays whole and ends up as an unknown
        // argument.
        if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Prefers the inline value. Otherwise it takes the next argument and moves i past it, so
        // the loop does not read it as a flag. That argument is taken whatever it looks like: in
        // "--frames --headless" the second word becomes the count, which ParseCount then refuses.
        auto value = [&](std::string_view& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = std::string(flag) + " needs a value";
                return false;
            }
            // Covers both "--frames=" and an empty next argument.
            if (out.empty()) {
                error = std::string(flag) + " needs a value";
                return false;
            }
            return true;
        };
        auto noValue = [&] {
            if (!inlineValue) return true;
            error = std::string(flag) + " takes no value";
            return false;
        };
        // Only a view of the argument's text. The branches turn it into numbers and paths of their
        // own, so the options do not depend on args afterwards.
        std::string_view v;
        if (flag == "--help" || flag == "-h") {
            if (!noValue()) return std::nullopt;
            o.help = true;
        } else if (flag == "--headless") {
            if (!noValue()) return std::nullopt;
            o.headless = true;
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseCount(v, o.frames)) {
                error = "--frames wants a whole number above 0, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (flag == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, o.seconds)) {
                error = "--seconds wants a number of seconds above 0, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            // The frame counter must hold every frame of the run.
            if (!(FramesOf(o.seconds) < static_cast<double>(std::numeric_limits<long>::max()))) {
                // The largest long may round up when turned into a double, so a count equal to
                // that limit is refused too. This keeps the cast in HeadlessFrames in range.
                error = "--seconds " + std::string(v) + " is more frames than the frame counter holds";
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = std::filesystem::path(v);
        } else if (flag == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = std::filesystem::path(v);
        } else if (flag == "--cloud-dir") {
            if (!value(v)) return std::nullopt;
            o.cloudDir = std::filesystem::path(v);
        } else if (flag == "--ads") {
            if (!value(v)) return std::nullopt;
            auto mode = Zorvik::Platform::ParseAdsMode(v);
            if (!mode) {
                error = "--ads wants fill, nofill or offline, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.ads = *mode;
        } else if (flag == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseSeed(v, seed)) {
                error = "--seed wants a whole number from 0, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (flag == "--pointer-script") {
            if (!value(v)) return std::nullopt;
            o.pointerScript = std::filesystem::path(v);
        } else if (flag == "--dump-scene") {
            if (!value(v)) return std::nullopt;
            o.dumpScene = std::filesystem::path(v);
        } else if (flag == "--try-level") {
            if (!value(v)) return std::nullopt;
            int level = 0;
            if (!ParseLevel(v, level)) {
                error = "--try-level wants a level number from 1, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.tryLevel = level;
        } else {
            // Quotes args[i] rather than flag, so the message shows the argument as typed, with
            // the part after '='. No branch has moved i by this point.
            error = "unknown argument \"" + std::string(args[i]) + "\"";
            return std::nullopt;
        }
    }
    return o;
}

// The defaults and ranges in this text repeat what the code does, such as 60 headless frames and
// the 540 x 960 screen, so change both together.
std::string AppUsage() {
    return "Usage: emberlane [options]\n"
           "\n"
           "Plays Emberlane in a window (the default) or without a display.\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window or display, at a fixed 1/60 s step\n"
           "  --frames N          stop after N frames (headless default: 60)\n"
           "  --seconds S         stop after S seconds (virtual time when headless)\n"
           "  --screenshot PATH   save the last frame as a PNG (works headless)\n"
           "  --data-dir DIR      the player's data folder (preferences, saves)\n"
           "                      default: $XDG_DATA_HOME/emberlane or ~/.local/share/emberlane\n"
           "  --cloud-dir DIR     the folder standing in for the cloud store\n"
           "  --ads MODE          the advert stand-in: fill (default), nofill or offline\n"
           "  --seed N            seed the random generator: a headless run repeats frame for frame\n"
           "  --pointer-script FILE\n"
           "                      drive the pointer from FILE: lines \"FRAME press|move|release X Y\",\n"
           "                      FRAME from 1, X Y pixels of the 540 x 960 screen (top left, y down)\n"
           "  --dump-scene PATH   write every live object as JSON after the last frame\n"
           "  --try-level N       play level N (from 1) at once on in-memory player data;\n"
           "                      nothing is read from or saved to the data folder\n"
           "  --help              show this text\n"
           "\n"
           "SIGINT and SIGTERM end the run after the current frame, saved, with code 0.\n"
           "Exit codes: 0 done, 1 could not start (no display: try --headless, or a data\n"
           "folder that cannot be written) or save the screenshot or the scene dump, 2 bad arguments (a bad pointer"
           "script line, a level the table does not hold).\n";
}

}  // namespace Emberlane
