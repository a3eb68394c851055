/*
 * Feeds small JSON snippets through an AssetReader and checks three results: the values left in
 * the target object, the warnings logged, and the references recorded for later binding. The
 * targets are structs and classes whose Read method asks the reader for one field at a time, so
 * what they hold afterwards is either the JSON value or the default they started with. The
 * table-driven tests build a new reader and state for each case and clear the captured log first,
 * because warnings are counted per case.
 */
#include "platform/assets/AssetReader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/2d/Sprite.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::ordered_json;

// Soft is 0, Hard is 1 and Premium jumps to 7. The gap lets a case feed 3, a number that fits the
// type but matches no enumerator, and expect it to be refused.
enum class Hardness { Soft, Hard, Premium = 7 };
constexpr std::array<EnumName<Hardness>, 3> kHardnessNames{
    {{"Soft", Hardness::Soft}, {"Hard", Hardness::Hard}, {"Premium", Hardness::Premium}}};
// The unnamed parameter serves only to select this overload by enum type. The returned span points
// at a namespace-scope array, so it stays valid after the call.
std::span<const EnumName<Hardness>> EnumNames(Hardness) { return kHardnessNames; }

// The one-byte base matters to the case that reads 300: a plain cast would wrap it to 44, whereas
// the test expects a warning and the default.
enum class Slot : unsigned char { First, Second };  // read by number only

// The two defaults differ, so a partly filled item shows which field was read: {"a": 5} gives {5,
// 2} and {"b": 6} gives {1, 6}.
struct Inner {
    int a = 1;
    int b = 2;
    void Read(const AssetReader& in) {
        in.Read("a", a);
        in.Read("b", b);
    }
    // Sample's own defaulted comparison needs this one, both for its inner member and for the
    // items of inners.
    bool operator==(const Inner&) const = default;
};

// One field of every kind the reader accepts, each with a default.
struct Sample {
    int count = 7;
    std::int64_t big = 1;
    float speed = 1.5f;
    double ratio = 0.25;
    bool on = true;
    std::string title = "t";
    std::vector<int> counts{1, 2};
    std::vector<std::string> tags;
    Hardness hardness = Hardness::Soft;
    Slot slot = Slot::First;
    Color tint = Color::White();
    Vec2 offset{1, 1};
    Inner inner;
    std::vector<Inner> inners;
    std::vector<std::vector<int>> grid;

    // No call depends on the one before it, so a refused field does not keep later ones from being
    // read. Each key has to match the spelling used in the case table.
    void Read(const AssetReader& in) {
        in.Read("count", count);
        in.Read("big", big);
        in.Read("speed", speed);
        in.Read("ratio", ratio);
        in.Read("on", on);
        in.Read("title", title);
        in.Read("counts", counts);
        in.Read("tags", tags);
        in.Read("hardness", hardness);
        in.Read("slot", slot);
        in.Read("tint", tint);
        in.Read("offset", offset);
        in.Read("inner", inner);
        in.Read("inners", inners);
        in.Read("grid", grid);
    }
    // Compares every member, so a case also fails when the reader changes a field that its JSON
    // never mentioned. A member added to Sample is covered without further work.
    bool operator==(const Sample&) const = default;
};

struct Reading {
    Sample sample;
    AssetReadState state;
};

// A registry made for the default argument lives until the caller's full expression ends, which
// outlasts the reader created here. The table test searches each warning for this key and path.
Reading ReadSample(const Json& fields, const DataAssetRegistry& types = {}) {
    Reading r;
    AssetReader in(fields, types, r.state, "sample.key", "samples/s.json");
    r.sample.Read(in);
    return r;
}

// Keeps the test's warnings off stderr and collects them.
class AssetReaderTest : public ::testing::Test {
protected:
    // The echo switch is a static call, not part of the fixture, so the destructor has to turn it
    // on again for tests that run later in the same process.
    AssetReaderTest() { Log::SetEchoToStderr(false); }
    ~AssetReaderTest() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

TEST_F(AssetReaderTest, FieldsOfTheWrongTypeKeepTheirDefaultWithAWarning) {
    struct Case {
        const char* json;
        std::function<void(Sample&)> expect;  // applied to the defaults
        const char* warnedField;              // null: no warning
    };
    // The number cases sit at type limits. 3000000000 is above the int maximum of 2147483647 but
    // fits big; 18446744073709551615 is too large even for a signed 64-bit field; 1e300 is a valid
    // double beyond float's range. 2.0 is accepted for an int because it has no fraction, 2.5 is
    // not. Lists of plain values are all or nothing: [4, "x"] leaves {1, 2}, not {4}. A bad field
    // inside an object item costs only that field, so [{}, {"b": false}] still gives two items.
    const std::vector<Case> cases = {
        {R"({})", [](Sample&) {}, nullptr},
        {R"({"unknown": 1})", [](Sample&) {}, nullptr},
        {R"({"count": 3})", [](Sample& s) { s.count = 3; }, nullptr},
        {R"({"count": 2.0})", [](Sample& s) { s.count = 2; }, nullptr},
        {R"({"count": "3"})", [](Sample&) {}, "count"},
        {R"({"count": 2.5})", [](Sample&) {}, "count"},
        {R"({"count": 3000000000})", [](Sample&) {}, "count"},
        {R"({"count": null})", [](Sample&) {}, "count"},
        {R"({"big": 3000000000})", [](Sample& s) { s.big = 3000000000; }, nullptr},
        {R"({"big": 18446744073709551615})", [](Sample&) {}, "big"},
        {R"({"speed": 2})", [](Sample& s) { s.speed = 2; }, nullptr},
        {R"({"speed": 1e300})", [](Sample&) {}, "speed"},
        {R"({"ratio": true})", [](Sample&) {}, "ratio"},
        {R"({"on": false})", [](Sample& s) { s.on = false; }, nullptr},
        {R"({"on": 0})", [](Sample&) {}, "on"},
        {R"({"title": "Hello"})", [](Sample& s) { s.title = "Hello"; }, nullptr},
        {R"({"title": 5})", [](Sample&) {}, "title"},
        {R"({"counts": [4, 5, 6]})", [](Sample& s) { s.counts = {4, 5, 6}; }, nullptr},
        {R"({"counts": []})", [](Sample& s) { s.counts.clear(); }, nullptr},
        {R"({"counts": [4, "x"]})", [](Sample&) {}, "counts"},
        {R"({"counts": 4})", [](Sample&) {}, "counts"},
        {R"({"tags": ["a", "b"]})", [](Sample& s) { s.tags = {"a", "b"}; }, nullptr},
        {R"({"hardness": "Hard"})", [](Sample& s) { s.hardness = Hardness::Hard; }, nullptr},
        {R"({"hardness": 7})", [](Sample& s) { s.hardness = Hardness::Premium; }, nullptr},
        {R"({"hardness": 3})", [](Sample&) {}, "hardness"},
        {R"({"hardness": "Medium"})", [](Sample&) {}, "hardness"},
        {R"({"slot": 1})", [](Sample& s) { s.slot = Slot::Second; }, nullptr},
        {R"({"slot": 300})", [](Sample&) {}, "slot"},
        {R"({"slot": "Second"})", [](Sample&) {}, "slot"},
        {R"({"tint": "#FF000080"})", [](Sample& s) { s.tint = Color::Hex(0xFF000080, true); }, nullptr},
        {R"({"tint": [0, 0.5, 1]})", [](Sample& s) { s.tint = Color(0, 0.5f, 1); }, nullptr},
        {R"({"tint": "red"})", [](Sample&) {}, "tint"},
        {R"({"tint": [0, 2, 1]})", [](Sample&) {}, "tint"},
        {R"({"offset": [3, -4]})", [](Sample& s) { s.offset = Vec2(3, -4); }, nullptr},
        {R"({"offset": [3]})", [](Sample&) {}, "offset"},
        {R"({"inner": {"a": 5}})", [](Sample& s) { s.inner.a = 5; }, nullptr},
        {R"({"inner": {"a": "x", "b": 9}})", [](Sample& s) { s.inner.b = 9; }, "inner.a"},
        {R"({"inner": 3})", [](Sample&) {}, "inner"},
        {R"({"inners": [{"a": 5}, {"b": 6}]})", [](Sample& s) { s.inners = {{5, 2}, {1, 6}}; }, nullptr},
        {R"({"inners": [{"a": 5}, 6]})", [](Sample&) {}, "inners"},
        {R"({"inners": [{}, {"b": false}]})", [](Sample& s) { s.inners = {{}, {}}; }, "inners[1].b"},
        {R"({"grid": [[1], [2, 3]]})", [](Sample& s) { s.grid = {{1}, {2, 3}}; }, nullptr},
        {R"({"grid": [[1], [2, "x"]]})", [](Sample&) {}, "grid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        // Starts from the defaults and applies only the change the case expects, so an empty
        // lambda means nothing may change.
        Sample expected;
        c.expect(expected);
        EXPECT_EQ(ReadSample(Json::parse(c.json)).sample, expected);
        if (!c.warnedField) {
            // The streamed message is evaluated only when the check fails, so Lines()[0] is not
            // touched while the log is empty.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
            continue;
        }
        // An ASSERT rather than an EXPECT, since the next line indexes the log and needs an entry
        // there. A failure ends the whole test, not just this case.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& line = log.Lines()[0].text;
        // The field is searched with its quotes, so the full path must appear: "inner.a" is not
        // satisfied by a warning that names just "a".
        for (const std::string& part :
             std::vector<std::string>{"\"sample.key\"", "samples/s.json", "\"" + std::string(c.warnedField) + "\""})
            EXPECT_NE(line.find(part), std::string::npos) << line;
    }
}

TEST_F(AssetReaderTest, ReadEnumTakesNamesGivenAtTheCall) {
    struct Case {
        const char* json;
        Slot expected;
        bool warns;
    };
    // Numbers still work when names are passed: 1 gives Second, while 5 matches no listed value
    // and is refused like an unknown name. Refused cases expect First, the value slot holds before
    // the call.
    for (const Case& c : {Case{R"({"slot": "second"})", Slot::Second, false}, Case{R"({"slot": 1})", Slot::Second, false},
                          Case{R"({"slot": "third"})", Slot::First, true}, Case{R"({"slot": 5})", Slot::First, true}}) {
        SCOPED_TRACE(c.json);
        log.Clear();
        const Json j = Json::parse(c.json);
        AssetReadState state;
        DataAssetRegistry types;
        AssetReader in(j, types, state, "k", "f.json");
        Slot slot = Slot::First;
        EXPECT_EQ(in.ReadEnum("slot", slot, {{"first", Slot::First}, {"second", Slot::Second}}), !c.warns);
        EXPECT_EQ(slot, c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
    }
}

TEST_F(AssetReaderTest, ReferencesAreLeftForTheLoaderWithTheirField) {
    struct Holder {
        AssetRef<Sprite> icon;
        AssetRef<Sprite> none;
        std::vector<AssetRef<Sprite>> badges;
        std::vector<AssetRef<Sprite>> dropped;
        void Read(const AssetReader& in) {
            in.Read("icon", icon);
            in.Read("none", none);
            in.Read("badges", badges);
            in.Read("dropped", dropped);
        }
    };
    // Null is a valid empty reference here, unlike for the int field count, where it warns. The
    // single warning expected below comes from the 4 in dropped, which also discards "d1".
    const Json j = Json::parse(R"({"icon": "icon.coin", "none": null, "badges": ["b1", ""], "dropped": ["d1", 4]})");
    AssetReadState state;
    DataAssetRegistry types;
    Holder h;
    // The reader is a temporary that is gone after this statement. The recorded references stay in
    // state, which is what the binding below works from.
    h.Read(AssetReader(j, types, state, "k", "f.json"));

    EXPECT_EQ(h.icon.Key(), "icon.coin");
    EXPECT_FALSE(h.icon) << "unresolved until the loader binds it";
    EXPECT_EQ(h.none.Key(), "");
    ASSERT_EQ(h.badges.size(), 2u);
    EXPECT_EQ(h.badges[1].Key(), "") << "an empty key is an empty reference";
    EXPECT_TRUE(h.dropped.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    std::vector<std::string> wanted;
    // Filters on wanted() because state.refs may also hold entries that need no target. List items
    // carry their index in the field, as in badges[0].
    for (auto& ref : state.refs)
        if (ref.wanted()) wanted.push_back(ref.key + "@" + ref.field);
    EXPECT_EQ(wanted, (std::vector<std::string>{"icon.coin@icon", "b1@badges[0]"}))
        << "the reference of a field that kept its default is not wanted";

    auto sprite = Sprite::Shape("s", SpriteSource::Shape::Rect, {1, 1});
    // Entry 0 belongs to icon, the first field read, and binding it fills h.icon after reading has
    // finished.
    ASSERT_TRUE(state.refs[0].bind(sprite));
    EXPECT_EQ(h.icon.Get(), sprite.get());
    const Holder copy = h;
    EXPECT_EQ(copy.icon.Get(), sprite.get());
    EXPECT_FALSE(state.refs[0].bind(std::make_shared<Object>())) << "a target of another class does not bind";
}

class Shape : public DataAsset {
public:
    int sides = 0;

protected:
    void Read(const AssetReader& in) override { in.Read("sides", sides); }
};
class Star : public Shape {
public:
    int points = 5;

protected:
    // Without the call to the base version, a Star would never pick up "sides" from its JSON.
    void Read(const AssetReader& in) override {
        Shape::Read(in);
        in.Read("points", points);
    }
};
// Registered below yet not derived from Shape, so its name is known and the refusal comes from the
// class check alone.
class Unrelated : public DataAsset {};

TEST_F(AssetReaderTest, PolymorphicListsNeedARegisteredClassOfTheElementType) {
    DataAssetRegistry types;
    types.Register<Shape>("Shape");
    types.Register<Star>("Star");
    types.Register<Unrelated>("Unrelated");
    struct Case {
        const char* json;
        std::vector<std::string> made;  // type names; empty with a warning when the field kept its default
        const char* inWarning;
    };
    // One bad item rejects the whole list: a valid Shape followed by "Circle" leaves no items
    // rather than one.
    const std::vector<Case> cases = {
        {R"([{"$type": "Shape", "sides": 4}, {"$type": "Star", "points": 6}, {"$type": "Shape"}])",
         {"Shape", "Star", "Shape"}, nullptr},
        {R"([{"$type": "Shape"}, {"$type": "Circle"}])", {}, "unknown type \"Circle\""},
        {R"([{"$type": "Shape"}, {"sides": 3}])", {}, "$type"},
        {R"([{"$type": "Unrelated"}])", {}, "\"Unrelated\", which is not a \"Shape\""},
        {R"([3])", {}, "item 0"},
        {R"({"$type": "Shape"})", {}, "list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        // A braced pair whose first element is a string becomes an object member, so this wraps
        // the case's JSON as {"shapes": ...}.
        const Json j = Json{{"shapes", Json::parse(c.json)}};
        AssetReadState state;
        AssetReader in(j, types, state, "k", "f.json");
        std::vector<std::shared_ptr<Shape>> shapes;
        in.Read("shapes", shapes);
        std::vector<std::string> made;
        for (auto& s : shapes) made.push_back(s->TypeName());
        EXPECT_EQ(made, c.made);
        if (c.inWarning) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.inWarning));
        else EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        // Only the first case expects three items, so these values come from its JSON. The last
        // item gives no sides and keeps 0.
        if (c.made.size() == 3) {
            EXPECT_EQ(shapes[0]->sides, 4);
            EXPECT_EQ(shapes[2]->sides, 0);
            // The cast shows that the item really is a Star held through a Shape pointer, which a
            // matching type name alone would not prove.
            auto* star = dynamic_cast<Star*>(shapes[1].get());
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->points, 6);
            // An item made inside a list is named after its field and index, while its key is the
            // one given to the reader.
            EXPECT_EQ(star->Name(), "shapes[1]");
            EXPECT_EQ(star->Key(), "k");
        }
    }
}

}  // namespace
}  // namespace Zorvik::Platform
