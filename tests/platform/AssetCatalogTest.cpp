/*
 * Checks how catalog entries are read from JSON and how sprite entries are turned into sprites.
 * The first tests parse whole catalogs, in which a bad entry is left out with an error while an
 * unreadable file gives an empty catalog. The later ones skip the catalog and hand a single entry
 * with its raw fields straight to MakeCatalogSprite, comparing the sprite or the error text it
 * gives. The log is captured throughout, because the messages are part of what is tested.
 */
#include "platform/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/assets/CatalogSprite.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string>;

// The tests provoke errors on purpose, so the echo to stderr is turned off while they run. It is a
// static setting that outlasts the test, hence the destructor turns it on again.
class AssetCatalogTest : public ::testing::Test {
protected:
    AssetCatalogTest() { Log::SetEchoToStderr(false); }
    ~AssetCatalogTest() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

Keys KeysOf(const std::vector<const CatalogEntry*>& entries) {
    Keys out;
    for (auto* e : entries) out.push_back(e->key);
    return out;
}

TEST_F(AssetCatalogTest, EntriesKeepFileOrderAndUnreadableOnesAreLeftOut) {
    // Ten entries, five of them unusable: not an object, no kind, an unknown kind, no file, and a
    // file that is a number. The ordered JSON type keeps the written order; the library's default
    // type would sort the keys and put alpha before zeta.
    const auto doc = Json::parse(R"({"entries": {
        "zeta":   {"kind": "data", "file": "z.json", "labels": ["x"]},
        "alpha":  {"kind": "sprite", "shape": "rect", "size": 4, "labels": ["x", "y"]},
        "plain":  "not an object",
        "nokind": {"file": "a.json"},
        "odd":    {"kind": "movie"},
        "nofile": {"kind": "data"},
        "badfile": {"kind": "data", "file": 3},
        "mid":    {"kind": "template", "labels": "x"},
        "lobby":  {"kind": "scene", "labels": ["x"]},
        "arena":  {"kind": "scene", "scene": "Arena"}
    }})");
    auto catalog = AssetCatalog::FromJson(doc, "test.json");

    Keys keys;
    for (auto& e : catalog.Entries()) keys.push_back(e.key);
    EXPECT_EQ(keys, (Keys{"zeta", "alpha", "mid", "lobby", "arena"}));
    // The entry mid is missing here although its text says "x": its labels are a string instead of
    // a list, so they were dropped and the entry kept.
    EXPECT_EQ(KeysOf(catalog.WithLabel("x")), (Keys{"zeta", "alpha", "lobby"}));
    EXPECT_EQ(KeysOf(catalog.WithLabel("y")), (Keys{"alpha"}));
    EXPECT_TRUE(catalog.WithLabel("none").empty());
    for (const char* key : {"plain", "nokind", "odd", "nofile", "badfile"}) {
        EXPECT_FALSE(catalog.Has(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + key + "\"")) << key;
    }
    // Exactly one error for each of the five entries left out.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"mid\"")) << "bad labels are dropped with a warning";
    EXPECT_TRUE(catalog.Find("mid")->labels.empty());
    EXPECT_EQ(catalog.Find("lobby")->scene, "lobby") << "the scene name defaults to the key";
    EXPECT_EQ(catalog.Find("arena")->scene, "Arena");
    EXPECT_EQ(catalog.Find("zeta")->file, "z.json");
}

TEST_F(AssetCatalogTest, AnUnreadableCatalogIsEmpty) {
    Testing::TempContentFolder content;
    content.Write("broken.json", "{\"entries\": {");
    content.Write("wrong.json", "{\"entries\": []}");
    // Apart from its 100 nested arrays this file is well formed, and they sit in a field the entry
    // does not need. The depth alone makes the whole catalog unreadable.
    content.Write("deep.json", "{\"entries\": {\"a\": {\"kind\": \"data\", \"file\": \"a.json\", \"x\": " +
                                   std::string(100, '[') + std::string(100, ']') + "}}}");
    // The last name was not written to the folder, so it stands for a missing file.
    for (const char* file : {"broken.json", "wrong.json", "deep.json", "absent.json"}) {
        // Cleared in each round so that the error found belongs to this file.
        log.Clear();
        EXPECT_TRUE(AssetCatalog::FromFile(content.Path() / file).Entries().empty()) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, file)) << file;
    }
}

TEST_F(AssetCatalogTest, SpriteEntriesDescribeImagesGlyphsAndShapes) {
    Testing::TempContentFolder content;
    // The three letters are no picture. That is enough here, since making the sprite needs the
    // file to exist and does not decode it.
    content.Write("sprites/star.png", "png");
    // For a case with an error the source and size are not looked at.
    struct Case {
        const char* json;
        std::string error;  // empty: the sprite is made
        SpriteSource source;
        Vec2 size;
    };
    auto image = [](std::string path) {
        SpriteSource s;
        s.kind = SpriteSource::Kind::Image;
        s.path = std::move(path);
        return s;
    };
    auto glyph = [](std::string text, std::string font) {
        SpriteSource s;
        s.kind = SpriteSource::Kind::Glyph;
        s.glyph = std::move(text);
        s.font = std::move(font);
        return s;
    };
    // The kind is not set here, so the expected value relies on the default of SpriteSource
    // matching what shape entries produce.
    auto shape = [](SpriteSource::Shape kind, Color color, float radius, float thickness) {
        SpriteSource s;
        s.shape = kind;
        s.color = color;
        s.cornerRadius = radius;
        s.thickness = thickness;
        return s;
    };
    // The good cases also fix the defaults: a single size of 48 means 48 by 48, a glyph without a
    // font takes "emoji", and a shape without a colour is white. The failing cases each break one
    // thing, and their text is the part of the message that names it.
    const std::vector<Case> cases = {
        {R"({"image": "sprites/star.png", "size": [64, 32]})", "", image("sprites/star.png"), {64, 32}},
        {R"({"glyph": "★", "size": 48})", "", glyph("★", "emoji"), {48, 48}},
        {R"({"glyph": "7", "font": "text", "size": 20})", "", glyph("7", "text"), {20, 20}},
        {R"({"shape": "roundedRect", "color": "#336699", "size": [100, 50], "cornerRadius": 12})", "",
         shape(SpriteSource::Shape::RoundedRect, Color::Hex(0x336699), 12, 0), {100, 50}},
        {R"({"shape": "ring", "size": 30, "thickness": 4})", "", shape(SpriteSource::Shape::Ring, Color::White(), 0, 4),
         {30, 30}},
        {R"({"image": "sprites/none.png", "size": 8})", "does not exist", {}, {}},
        {R"({"image": "../star.png", "size": 8})", "content folder", {}, {}},
        {R"({"glyph": "A", "shape": "rect", "size": 8})", "exactly one", {}, {}},
        {R"({"size": 8})", "exactly one", {}, {}},
        {R"({"shape": "hexagon", "size": 8})", "hexagon", {}, {}},
        {R"({"glyph": "A", "font": "serif", "size": 8})", "serif", {}, {}},
        {R"({"shape": "rect", "color": "blue", "size": 8})", "color", {}, {}},
        {R"({"shape": "rect"})", "size", {}, {}},
        {R"({"shape": "rect", "size": [8, -1]})", "size", {}, {}},
        {R"({"shape": "circle", "size": 8, "pixelsPerUnit": 0})", "pixelsPerUnit", {}, {}},
        {R"({"shape": "roundedRect", "size": 8, "cornerRadius": "big"})", "cornerRadius", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        CatalogEntry entry;
        entry.key = "k";
        entry.kind = CatalogEntry::Kind::Sprite;
        entry.fields = Json::parse(c.json);
        std::string error;
        auto sprite = MakeCatalogSprite(entry, content.Path(), error);
        if (!c.error.empty()) {
            EXPECT_EQ(sprite, nullptr);
            // Just a part of the message is matched, so its wording may change as long as it still
            // names the cause.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << error;
        // The entry has no name of its own, so the sprite takes the key.
        EXPECT_EQ(sprite->Name(), "k");
        EXPECT_EQ(sprite->Source(), c.source);
        EXPECT_EQ(sprite->PixelSize(), c.size);
        // None of the sprites made here sets this field, so 100 is the default.
        EXPECT_EQ(sprite->PixelsPerUnit(), 100.f);
    }
}

TEST_F(AssetCatalogTest, SpriteEntriesTakeNameKeyPivotAndScale) {
    CatalogEntry entry;
    entry.key = "icon.coin";
    entry.name = "Coin";
    // A size of 50 pixels at 50 pixels per unit makes 1 world unit each way. A glyph refers to no
    // file, so any folder will do for the call below.
    entry.fields = Json::parse(R"({"glyph": "C", "size": 50, "pixelsPerUnit": 50, "pivot": [0, 1]})");
    std::string error;
    auto sprite = MakeCatalogSprite(entry, ".", error);
    ASSERT_NE(sprite, nullptr) << error;
    EXPECT_EQ(sprite->Name(), "Coin");
    EXPECT_EQ(sprite->CatalogKey(), "icon.coin");
    EXPECT_EQ(sprite->WorldSize(), Vec2(1, 1));
    EXPECT_EQ(sprite->Pivot(), Vec2(0, 1));
}

}  // namespace
}  // namespace Zorvik::Platform
