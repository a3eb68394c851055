/*
 * Checks how rich text is split into text and sprite runs, and how a label keeps its runs up to
 * date. Runs are flattened to short strings first, so a whole parse can be compared with one list.
 * The fixture registers two sprites before each test body, and a name outside that registry yields
 * a run with no sprite. The label tests read Runs() again after each change to the text or the
 * registry.
 */
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextRuns.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// Runs as "text" or "[name]" (a sprite run) or "[name?]" (no such sprite).
std::vector<std::string> Describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    for (auto& r : runs) {
        if (r.kind == TextRun::Kind::Text)
            out.push_back(r.text);
        else
            out.push_back("[" + r.spriteName + (r.sprite ? "]" : "?]"));
    }
    return out;
}

class UiTextTest : public EngineTest {
protected:
    UiTextTest() {
        sprites().Register("coin", Sprite::Shape("coin", SpriteSource::Shape::Circle, {64, 64}));
        sprites().Register("gem", Sprite::Shape("gem", SpriteSource::Shape::Triangle, {64, 64}));
    }
    InlineSprites& sprites() { return engine().Service<InlineSprites>(); }
};

using Runs = std::vector<std::string>;

TEST_F(UiTextTest, SpriteTagsSplitTheText) {
    struct Case {
        std::string rich;
        Runs runs;
    };
    // A tag counts only when it is closed, has a non-empty name and has its keyword set off from
    // the attribute; otherwise its characters stay in the surrounding text run. Entities are
    // decoded without making new tags, so "&lt;sprite name=coin>" ends up as visible text, and an
    // unknown entity such as "&copy;" is kept as written.
    const std::vector<Case> cases{
        {"", {}},
        {"Win 5 <sprite name=\"coin\">!", {"Win 5 ", "[coin]", "!"}},
        {"<sprite name='coin'/><sprite name=gem>", {"[coin]", "[gem]"}},
        {"< SPRITE  name = \"coin\" />x", {"[coin]", "x"}},
        {"<sprite=\"gem\">", {"[gem]"}},
        {"a < b <sprite name=coin> c > d", {"a < b ", "[coin]", " c > d"}},
        {"<sprite name=\"coin\"", {"<sprite name=\"coin\""}},
        {"<sprite name=\"\">", {"<sprite name=\"\">"}},
        {"<spritename=coin>", {"<spritename=coin>"}},
        {"<sprites name=coin>", {"<sprites name=coin>"}},
        {"<b>bold?</b>", {"<b>bold?</b>"}},
        {"&lt;sprite name=coin> &amp; &copy;", {"<sprite name=coin> & &copy;"}},
        {"line one\n<sprite name=coin>\nline two", {"line one\n", "[coin]", "\nline two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rich);
        EXPECT_EQ(Describe(TextRuns::Parse(c.rich, sprites())), c.runs);
    }
    // Malformed tags are plain text, not errors, so none of the cases may log a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(UiTextTest, UnknownSpriteNamesAreLoggedAndLeftEmpty) {
    EXPECT_EQ(Describe(TextRuns::Parse("x<sprite name=\"star\">", sprites())), (Runs{"x", "[star?]"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "star"));
}

TEST_F(UiTextTest, PlainTextIsNeverInterpreted) {
    auto& label = engine().CreateObject("label").AddComponent<TextLabel>();
    const std::string name = "<sprite name=\"coin\"> &lt;Bob&amp;";
    label.SetPlainText(name);
    EXPECT_TRUE(label.IsPlainText());
    EXPECT_EQ(Describe(label.Runs()), Runs{name});

    // Escaping lets a name that looks like markup pass through the parser unchanged. It merges
    // with the text around it into one run, and only the tag appended after it becomes a sprite.
    label.SetText("Gift from " + TextRuns::Escape(name) + " <sprite name=gem>");
    EXPECT_FALSE(label.IsPlainText());
    EXPECT_EQ(Describe(label.Runs()), (Runs{"Gift from " + name + " ", "[gem]"}));
}

TEST_F(UiTextTest, RunsFollowTextAndRegistryChanges) {
    auto& label = engine().CreateObject("label").AddComponent<TextLabel>();
    label.SetText("<sprite name=star>");
    EXPECT_EQ(Describe(label.Runs()), Runs{"[star?]"});
    // The text is not set again here, so the label itself has to notice that the registry changed.
    sprites().Register("star", Sprite::Shape("star", SpriteSource::Shape::Circle, {32, 32}));
    EXPECT_EQ(Describe(label.Runs()), Runs{"[star]"});
    EXPECT_EQ(label.Runs()[0].sprite, sprites().Find("star"));
    // Registering null under a name takes the sprite away again.
    sprites().Register("star", nullptr);
    EXPECT_EQ(Describe(label.Runs()), Runs{"[star?]"});
    label.SetText("plain words");
    EXPECT_EQ(Describe(label.Runs()), Runs{"plain words"});
}

}  // namespace
}  // namespace Zorvik::Platform
