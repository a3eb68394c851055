/*
 * Turns rich text into text and sprite runs in one pass from left to right. Parse copies text up
 * to the next '<' or '&', decodes an entity there or lets TagReader try a tag, and falls back to
 * the literal character when neither fits. Malformed markup therefore never fails; it is shown as
 * text.
 */
#include "platform/ui/TextRuns.h"

#include <cctype>
#include <optional>

#include "platform/base/Log.h"
#include "platform/ui/InlineSprites.h"

namespace Zorvik::Platform {
namespace {

// Reads a sprite tag at the start of `s` (which begins with '<'); gives the
// name and the tag's length.
class TagReader {
public:
    explicit TagReader(std::string_view s) : s_(s) {}

    std::optional<std::pair<std::string, std::size_t>> Read() {
        i_ = 1;
        SkipSpace();
        if (!Word("sprite")) return std::nullopt;
        // <sprite name=...> or <sprite=...>
        if (SkipSpace() && Word("name")) SkipSpace();
        // A space must part "sprite" from "name": in "<spritename=coin>" the check for "name" is
        // skipped, so this finds 'n' and rejects the tag.
        if (!At('=')) return std::nullopt;
        ++i_;
        SkipSpace();
        auto name = Value();
        if (!name || name->empty()) return std::nullopt;
        SkipSpace();
        if (At('/')) ++i_;
        if (!At('>')) return std::nullopt;
        // i_ is at the '>', so adding 1 gives the whole length: 19 + 1 = 20 for <sprite
        // name="coin">.
        return std::pair{std::move(*name), i_ + 1};
    }

private:
    bool At(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool SkipSpace() {
        std::size_t from = i_;
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ > from;
    }
    // Matches without regard to case, provided `w` is given in lower case. i_ moves only on a full
    // match, so a failed try leaves the next check at the same place.
    bool Word(std::string_view w) {
        if (s_.size() - i_ < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(s_[i_ + k])) != w[k]) return false;
        i_ += w.size();
        return true;
    }
    // A quoted name runs to the same kind of quote and may hold spaces or '>'. An unquoted one
    // ends at the first delimiter and may come back empty, which Read rejects.
    std::optional<std::string> Value() {
        if (At('"') || At('\'')) {
            const char q = s_[i_++];
            auto end = s_.find(q, i_);
            if (end == std::string_view::npos) return std::nullopt;
            std::string v(s_.substr(i_, end - i_));
            i_ = end + 1;
            return v;
        }
        std::size_t from = i_;
        while (i_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i_])) && s_[i_] != '>' && s_[i_] != '/' &&
               s_[i_] != '"' && s_[i_] != '\'' && s_[i_] != '<')
            ++i_;
        return std::string(s_.substr(from, i_ - from));
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Joins neighbouring pieces, so text split by entities or stray '<' characters still ends up as
// one run, and no empty run is added.
void AppendText(std::vector<TextRun>& runs, std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().kind != TextRun::Kind::Text) runs.push_back(TextRun::Plain({}));
    runs.back().text.append(text);
}

}  // namespace

std::vector<TextRun> TextRuns::Parse(std::string_view rich, const InlineSprites& sprites) {
    std::vector<TextRun> runs;
    std::size_t i = 0;
    while (i < rich.size()) {
        const std::size_t next = rich.find_first_of("<&", i);
        if (next == std::string_view::npos) {
            AppendText(runs, rich.substr(i));
            break;
        }
        AppendText(runs, rich.substr(i, next - i));
        const std::string_view rest = rich.substr(next);
        if (rest[0] == '&') {
            if (rest.starts_with("&lt;")) {
                AppendText(runs, "<");
                i = next + 4;
            } else if (rest.starts_with("&amp;")) {
                AppendText(runs, "&");
                // Skips the whole entity so its result is not decoded again: "&amp;lt;" shows as
                // "&lt;". Escape relies on this.
                i = next + 5;
            } else {
                AppendText(runs, "&");
                i = next + 1;
            }
            continue;
        }
        auto tag = TagReader(rest).Read();
        if (!tag) {
            AppendText(runs, "<");
            // Moves past the '<' only, so a tag right behind it is still found: "<<sprite=coin>"
            // gives the text "<" and then the sprite.
            i = next + 1;
            continue;
        }
        TextRun run;
        run.kind = TextRun::Kind::Sprite;
        run.sprite = sprites.Find(tag->first);
        if (!run.sprite) Log::Warning("Text: no inline sprite named \"" + tag->first + "\"");
        run.spriteName = std::move(tag->first);
        runs.push_back(std::move(run));
        i = next + tag->second;
    }
    return runs;
}

// Escaping '<' and '&' is enough, because Parse gives no other character a meaning outside a tag.
std::string TextRuns::Escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace Zorvik::Platform
