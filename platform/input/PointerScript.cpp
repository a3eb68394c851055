/*
 * Parses a pointer script into a list of timed actions, line by line. Each line is split into
 * fields, and each field has its own strict parser that accepts the whole text or nothing. The
 * first bad line ends the parse with its number and a message, and the actions read so far are
 * discarded.
 */
#include "platform/input/PointerScript.h"

#include <charconv>
#include <cmath>

namespace Zorvik::Platform {
namespace {

// Runs of blanks count as one separator, so no field is ever empty. The views point into the line
// and live only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool ParseFrame(std::string_view text, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Requiring the parse to end at the end of the text rejects "12a", which from_chars alone
    // would read as 12.
    if (ec != std::errc() || end != text.data() + text.size() || v < 1) return false;
    out = v;
    return true;
}

bool ParseCoordinate(std::string_view text, float limit, float& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    // The fixed format refuses exponents such as "1e3", but from_chars still reads "inf" and
    // "nan". NaN would pass both range comparisons, hence the isfinite test. The limit itself is
    // allowed.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0 || v > limit)
        return false;
    out = static_cast<float>(v);
    return true;
}

std::optional<PointerAction> ParseAction(std::string_view word) {
    if (word == "press") return PointerAction::Down;
    if (word == "move") return PointerAction::Move;
    if (word == "release") return PointerAction::Up;
    return std::nullopt;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// `error` is written only on failure; on success it keeps what the caller had in it. Empty text
// gives an empty list, not nullopt.
std::optional<std::vector<PointerScriptAction>> PointerScript::Parse(std::string_view text, Vec2 screenSize,
                                                                     PointerScriptError& error) {
    std::vector<PointerScriptAction> actions;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        std::string_view line = text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        at = newline == std::string_view::npos ? text.size() : newline + 1;
        // Counted before blank and comment lines are skipped, so the number matches what a text
        // editor shows.
        ++lineNumber;
        // Accepts files with CRLF line ends; otherwise the '\r' would stick to the Y field and
        // fail its parse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const auto fields = Fields(line);
        if (fields.empty() || fields.front().front() == '#') continue;
        auto fail = [&](std::string message) {
            error = {lineNumber, std::move(message)};
            return std::nullopt;
        };
        // A comment after an action is not accepted: "5 press 1 2 # x" has 6 fields.
        if (fields.size() != 4)
            return fail("expected FRAME press|move|release X Y, found " + std::to_string(fields.size()) + " fields");
        PointerScriptAction a;
        if (!ParseFrame(fields[0], a.frame)) return fail("the frame should be a whole number from 1, not " + Quoted(fields[0]));
        const auto action = ParseAction(fields[1]);
        if (!action) return fail("the action should be press, move or release, not " + Quoted(fields[1]));
        a.action = *action;
        if (!ParseCoordinate(fields[2], screenSize.x, a.position.x))
            return fail("x should be a number from 0 to " + std::to_string(std::lround(screenSize.x)) + ", not " +
                        Quoted(fields[2]));
        if (!ParseCoordinate(fields[3], screenSize.y, a.position.y))
            return fail("y should be a number from 0 to " + std::to_string(std::lround(screenSize.y)) + ", not " +
                        Quoted(fields[3]));
        // Equal frames pass. PointerScriptFeed relies on this order, as it stops at the first
        // action that is not yet due.
        if (!actions.empty() && a.frame < actions.back().frame)
            return fail("frame " + std::to_string(a.frame) + " comes after frame " +
                        std::to_string(actions.back().frame));
        actions.push_back(a);
    }
    return actions;
}

}  // namespace Zorvik::Platform
