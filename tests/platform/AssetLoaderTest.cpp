/*
 * Exercises the asset loader on a small content folder: loads by key and by label, references
 * between assets, reference counts, and instances and scenes made from keys. Requests return an
 * operation at once and complete when a later frame is stepped, so the tests keep to a pattern of
 * request, check that it is pending, step, check the result. The asset classes at the top are
 * registered by name and read their own fields, which lets the JSON files choose the class to
 * make. An asset stays loaded while operations or other loaded assets refer to it, and Release on
 * an operation gives up its share.
 */
#include "platform/assets/AssetLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/2d/Sprite.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/World.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Testing::TempContentFolder;
using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string>;

// The base of the currency classes. Read copies fields into members that already hold defaults, so
// a field that is absent or of the wrong type leaves 10 or "untitled" in place.
class GameCurrency : public DataAsset {
public:
    int startAmount = 10;
    std::string title = "untitled";
    // The file holds a catalog key here, such as "icon.coin"; the loader turns it into the live
    // sprite.
    AssetRef<Sprite> icon;

protected:
    void Read(const AssetReader& in) override {
        in.Read("startAmount", startAmount);
        in.Read("title", title);
        in.Read("icon", icon);
    }
};

class RefillableCurrency : public GameCurrency {
public:
    double refillSeconds = 600;

protected:
    void Read(const AssetReader& in) override {
        // The base has to read as well, or startAmount, title and icon would keep their defaults
        // in a derived currency.
        GameCurrency::Read(in);
        in.Read("refillSeconds", refillSeconds);
    }
};

// The third step of the chain: its Read calls the one above, which calls GameCurrency's, so one
// file fills the fields of the three classes.
class HeartCurrency : public RefillableCurrency {
public:
    int maxHearts = 5;

protected:
    void Read(const AssetReader& in) override {
        RefillableCurrency::Read(in);
        in.Read("maxHearts", maxHearts);
    }
};

// Refers to a currency by its catalog key instead of containing it. The default amount of 1 is
// what the broken-reference test expects, as those files give none.
class Reward : public DataAsset {
public:
    AssetRef<GameCurrency> currency;
    int amount = 1;

protected:
    void Read(const AssetReader& in) override {
        in.Read("currency", currency);
        in.Read("amount", amount);
    }
};

// References may also stand in a list; each key in "prizes" becomes one element.
class Level : public DataAsset {
public:
    int moves = 25;
    std::vector<AssetRef<GameCurrency>> prizes;

protected:
    void Read(const AssetReader& in) override {
        in.Read("moves", moves);
        in.Read("prizes", prizes);
    }
};

// Stands beside plain levels in the same table, to show that a list entry is made as the class its
// "$type" names.
class BossLevel : public Level {
public:
    int bossHealth = 3;

protected:
    void Read(const AssetReader& in) override {
        Level::Read(in);
        in.Read("bossHealth", bossHealth);
    }
};

class LevelTable : public DataAsset {
public:
    // These levels are written inside the table's own file and have no catalog keys, unlike the
    // references above.
    std::vector<std::shared_ptr<Level>> levels;
    int loadedCalls = 0;
    bool prizesResolvedWhenLoaded = false;

protected:
    void Read(const AssetReader& in) override { in.Read("levels", levels); }
    // Counts its calls to catch a second one, and notes whether references were already resolved.
    // It looks at the last level because in the test file that is the one with a prize; the
    // emptiness checks keep it from reaching into an empty list.
    void OnLoaded() override {
        ++loadedCalls;
        prizesResolvedWhenLoaded = !levels.empty() && !levels.back()->prizes.empty() && levels.back()->prizes[0];
    }
};

// Two assets of this type pointing at each other make the reference cycle of a later test.
class Linked : public DataAsset {
public:
    AssetRef<Linked> next;

protected:
    void Read(const AssetReader& in) override { in.Read("next", next); }
};

// Records its Awake and OnDestroy; may run code in Awake.
class Probe : public Component {
public:
    // Keeps a reference to the journal, so the vector has to outlive the component.
    Probe(std::vector<std::string>& journal, std::function<void()> onAwake)
        : journal_(journal), onAwake_(std::move(onAwake)) {}

protected:
    // The line is written before the callback runs, so "Awake" stands first even when the callback
    // releases the very instance being built.
    void Awake() override {
        journal_.push_back("Awake");
        if (onAwake_) onAwake_();
    }
    void OnDestroy() override { journal_.push_back("OnDestroy"); }

private:
    std::vector<std::string>& journal_;
    std::function<void()> onAwake_;
};

// A small content folder: currencies, a sprite, a template, a scene, files
// with faults, and the test types registered.
class AssetLoaderTest : public EngineTest {
protected:
    AssetLoaderTest() {
        // The folder has no files yet at this point, so the catalog has to be read later, after it
        // is written below.
        EXPECT_TRUE(loader().SetContentDirectory(content.Path()));
        auto& types = loader().Types();
        // The names are what "$type" and the catalog's "type" refer to. "Nonesuch" is left
        // unregistered for the failure test.
        types.Register<GameCurrency>("GameCurrency");
        types.Register<RefillableCurrency>("RefillableCurrency");
        types.Register<HeartCurrency>("HeartCurrency");
        types.Register<Reward>("Reward");
        types.Register<Level>("Level");
        types.Register<BossLevel>("BossLevel");
        types.Register<LevelTable>("LevelTable");
        types.Register<Linked>("Linked");

        // The component calls OnPopupAwake instead of a fixed function, so a test can change what
        // happens in Awake after the template is registered.
        engine().Templates().Register(
            "popup", [this](GameObject& root) { root.AddComponent<Probe>(journal, [this] { OnPopupAwake(); }); },
            "Popup");
        engine().Scenes().Register("Lobby", 0, [](Engine& e) { e.CreateObject("LobbyRoot"); });

        // The coins file has no title and the gems file no startAmount, so both rely partly on
        // defaults. Coins refers to a sprite, which gives a chain of references when a reward
        // refers to coins.
        content.WriteJson("economy/coins.json", {{"$type", "GameCurrency"}, {"startAmount", 100}, {"icon", "icon.coin"}});
        content.WriteJson("economy/gems.json", {{"$type", "GameCurrency"}, {"title", "Gems"}});
        content.WriteJson("economy/hearts.json",
                          {{"$type", "HeartCurrency"}, {"startAmount", 5}, {"refillSeconds", 1800}, {"maxHearts", 7}});
        content.WriteJson("rewards/daily.json", {{"$type", "Reward"}, {"currency", "coins"}, {"amount", 50}});
        // One reward names a key that does not exist, the next one a key that exists but is a
        // sprite where a currency is wanted.
        content.WriteJson("rewards/dangling.json", {{"$type", "Reward"}, {"currency", "nowhere"}});
        content.WriteJson("rewards/wrong.json", {{"$type", "Reward"}, {"currency", "icon.coin"}});
        // The first level has no name and is called after its place, "levels[0]". The second names
        // itself, is of the derived class and holds a reference.
        content.WriteJson("levels.json",
                          {{"$type", "LevelTable"},
                           {"levels", Json::array({{{"$type", "Level"}, {"moves", 20}},
                                                   {{"$type", "BossLevel"},
                                                    {"name", "Finale"},
                                                    {"moves", 30},
                                                    {"bossHealth", 9},
                                                    {"prizes", Json::array({"gems"})}}})}});
        // The two files point at each other.
        content.WriteJson("links/a.json", {{"$type", "Linked"}, {"next", "link.b"}});
        content.WriteJson("links/b.json", {{"$type", "Linked"}, {"next", "link.a"}});
        // The text stops after a comma, so it does not parse.
        content.Write("broken.json", "{\"$type\": \"GameCurrency\", \"startAmount\": 3,");
        content.Write("list.json", "[1, 2, 3]");
        // Here 100 nested arrays go past the loader's limit of 64 levels.
        content.Write("deep.json", R"({"$type": "GameCurrency", "title": )" + std::string(100, '[') + "1" +
                                       std::string(100, ']') + "}");
        content.WriteJson("unknown.json", {{"$type", "Nonesuch"}});
        content.WriteJson("untyped.json", {{"startAmount", 1}});
        content.WriteJson("typed-by-catalog.json", {{"startAmount", 2}});

        // The order of these entries is part of the tests, since label loads give their results in
        // it: "shop" is coins, icon.coin, popup, gems. The label "mixed" joins one good entry with
        // a missing file and a broken one. The entry type.clash says "Reward" for a file that
        // calls itself "GameCurrency", and typed.by.catalog gives a type to a file without one.
        content.WriteCatalog({
            {"coins", {{"kind", "data"}, {"file", "economy/coins.json"}, {"labels", {"shop", "boot"}}}},
            {"icon.coin", {{"kind", "sprite"}, {"glyph", "C"}, {"size", 64}, {"labels", {"shop"}}}},
            {"hearts", {{"kind", "data"}, {"file", "economy/hearts.json"}, {"labels", {"boot"}}}},
            {"popup", {{"kind", "template"}, {"labels", {"shop"}}}},
            {"scene.lobby", {{"kind", "scene"}, {"scene", "Lobby"}, {"labels", {"boot"}}}},
            {"gems", {{"kind", "data"}, {"file", "economy/gems.json"}, {"name", "Gem Purse"}, {"labels", {"shop", "boot", "mixed"}}}},
            {"reward.daily", {{"kind", "data"}, {"file", "rewards/daily.json"}}},
            {"reward.dangling", {{"kind", "data"}, {"file", "rewards/dangling.json"}}},
            {"reward.wrong", {{"kind", "data"}, {"file", "rewards/wrong.json"}}},
            {"levels", {{"kind", "data"}, {"file", "levels.json"}}},
            {"link.a", {{"kind", "data"}, {"file", "links/a.json"}}},
            {"link.b", {{"kind", "data"}, {"file", "links/b.json"}}},
            {"missing.file", {{"kind", "data"}, {"file", "nope/missing.json"}, {"labels", {"mixed"}}}},
            {"bad.json", {{"kind", "data"}, {"file", "broken.json"}, {"labels", {"mixed"}}}},
            {"too.deep", {{"kind", "data"}, {"file", "deep.json"}}},
            {"not.object", {{"kind", "data"}, {"file", "list.json"}}},
            {"unknown.type", {{"kind", "data"}, {"file", "unknown.json"}}},
            {"no.type", {{"kind", "data"}, {"file", "untyped.json"}}},
            {"typed.by.catalog", {{"kind", "data"}, {"file", "typed-by-catalog.json"}, {"type", "GameCurrency"}}},
            {"type.clash", {{"kind", "data"}, {"file", "economy/gems.json"}, {"type", "Reward"}}},
            {"escape", {{"kind", "data"}, {"file", "../outside.json"}}},
            {"template.unregistered", {{"kind", "template"}}},
        });
    }

    AssetLoader& loader() { return engine().Service<AssetLoader>(); }

    // Loads one asset and steps the single frame it needs. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value, so callers test the pointer themselves.
    // The operation is not released, so the asset stays loaded after this returns.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        auto op = loader().LoadAsset<T>(key);
        StepFrame();
        EXPECT_TRUE(op->Succeeded()) << op->Error();
        return op->Result();
    }

    std::function<void()> onPopupAwake;
    // The test for emptiness is needed because calling an empty std::function throws, and most
    // tests set no action.
    void OnPopupAwake() {
        if (onPopupAwake) onPopupAwake();
    }

    TempContentFolder content;
    std::vector<std::string> journal;
};

TEST_F(AssetLoaderTest, FailedLoadsNameTheKeyAndFileOnALaterFrameAndLeaveNothingLoaded) {
    using Request = std::function<std::shared_ptr<AssetOperation>(AssetLoader&, const std::string&)>;
    // The requests return the common base of the operations, so one table can hold loads of
    // different asset types.
    const Request asCurrency = [](AssetLoader& l, const std::string& k) { return l.LoadAsset<GameCurrency>(k); };
    const Request asSprite = [](AssetLoader& l, const std::string& k) { return l.LoadAsset<Sprite>(k); };
    struct Case {
        const char* name;
        const char* key;
        Request request;
        std::vector<std::string> inError;
    };
    // Each message has to name the key in quotes, and where a file is involved its path too, so
    // that a reader of the log can find the entry. The cases go from the catalog through the file
    // and its type to an asset of the wrong sort.
    const std::vector<Case> cases = {
        {"key not in the catalog", "nope", asCurrency, {"\"nope\"", "not in the catalog"}},
        {"missing file", "missing.file", asCurrency, {"\"missing.file\"", "nope/missing.json", "does not exist"}},
        {"bad JSON", "bad.json", asCurrency, {"\"bad.json\"", "broken.json", "bad JSON"}},
        {"nested too deep", "too.deep", asCurrency, {"\"too.deep\"", "deep.json", "nested deeper than 64 levels"}},
        {"not an object", "not.object", asCurrency, {"\"not.object\"", "list.json", "JSON object"}},
        {"unknown type", "unknown.type", asCurrency, {"\"unknown.type\"", "unknown.json", "unknown type \"Nonesuch\""}},
        {"no type", "no.type", asCurrency, {"\"no.type\"", "untyped.json", "no type"}},
        {"file and catalog disagree on the type", "type.clash", asCurrency, {"\"type.clash\"", "\"Reward\""}},
        {"path climbs out of the content folder", "escape", asCurrency, {"\"escape\"", "../outside.json"}},
        {"data asset of another class", "reward.daily", asCurrency,
         {"\"reward.daily\"", "rewards/daily.json", "\"Reward\"", "not a \"GameCurrency\""}},
        {"sprite asked for as data", "icon.coin", asCurrency, {"\"icon.coin\"", "is a sprite"}},
        {"data asked for as a sprite", "gems", asSprite, {"\"gems\"", "economy/gems.json", "not a sprite"}},
        {"scene asked for as an asset", "scene.lobby", asCurrency, {"\"scene.lobby\"", "LoadSceneAsync"}},
        {"template not registered", "template.unregistered", asSprite, {"\"template.unregistered\"", "no object template"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the error looked for below comes from this case.
        log.Clear();
        auto op = c.request(loader(), c.key);
        EXPECT_FALSE(op->IsDone()) << "completes on a later frame, never inside the call";
        StepFrame();
        ASSERT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        for (const auto& part : c.inError) EXPECT_NE(op->Error().find(part), std::string::npos) << op->Error();
        // The log must carry the operation's own error text, so a failure nobody asks about is
        // still seen.
        EXPECT_TRUE(log.Contains(LogLevel::Error, op->Error()));
        EXPECT_EQ(loader().LoadedCount(), 0u) << "nothing stays loaded from a failed load";
    }
}

TEST_F(AssetLoaderTest, TheCatalogCanNameTheTypeOfAFileWithout) {
    auto coins = Load<GameCurrency>("typed.by.catalog");
    ASSERT_TRUE(coins);
    // The file says 2 while the class default is 10, so the fields were read and not just the type
    // chosen.
    EXPECT_EQ(coins->startAmount, 2);
    EXPECT_EQ(coins->TypeName(), "GameCurrency");
}

TEST_F(AssetLoaderTest, LabelLoadsGiveTheirEntriesInCatalogOrder) {
    // Both loads are requested before the frame, so entries they share, such as coins, are asked
    // for twice in the same frame.
    auto shop = loader().LoadAssetsByLabel("shop");
    auto boot = loader().LoadAssetsByLabel("boot");
    StepFrame();
    ASSERT_TRUE(shop->Succeeded()) << shop->Error();
    ASSERT_TRUE(boot->Succeeded()) << boot->Error();
    EXPECT_EQ(shop->Keys(), (Keys{"coins", "icon.coin", "popup", "gems"}));
    EXPECT_EQ(boot->Keys(), (Keys{"coins", "hearts", "gems"})) << "scene entries are left out";
    ASSERT_EQ(shop->Result().size(), 4u);

    // Results come as a common base type, so the test casts them. The index follows the catalog
    // order: 0 is coins and 3 is gems.
    auto coins = std::dynamic_pointer_cast<GameCurrency>(shop->Result()[0]);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Name(), "coins") << "the file's stem";
    EXPECT_EQ(coins->Key(), "coins");
    EXPECT_EQ(boot->Result()[0], shop->Result()[0]) << "one live object per key";
    EXPECT_EQ(std::dynamic_pointer_cast<GameCurrency>(shop->Result()[3])->Name(), "Gem Purse") << "the entry's name";

    auto sprites = shop->ResultsOf<Sprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->Name(), "icon.coin");
    EXPECT_EQ(sprites[0]->Source().kind, SpriteSource::Kind::Glyph);
    auto templates = shop->ResultsOf<TemplateAsset>();
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->Name(), "Popup");
    // Three entries count: coins, hearts and gems. An exact type match would miss hearts.
    EXPECT_EQ(boot->ResultsOf<GameCurrency>().size(), 3u) << "a HeartCurrency is a GameCurrency";
}

TEST_F(AssetLoaderTest, LabelProgressMovesOverFramesAndCompletesOnce) {
    // With one asset per frame, the three assets of "boot" take three frames, and progress goes
    // 1/3, 2/3, 1. The scene entry with the same label does not count, or the steps would be
    // quarters.
    loader().SetAssetsPerFrame(1);
    int completions = 0;
    auto op = loader().LoadAssetsByLabel("boot");
    op->OnCompleted([&] { ++completions; });
    EXPECT_EQ(op->PercentComplete(), 0.f);
    EXPECT_FALSE(op->IsDone());

    std::vector<float> progress;
    std::vector<bool> done;
    for (int i = 0; i < 3; ++i) {
        StepFrame();
        progress.push_back(op->PercentComplete());
        done.push_back(op->IsDone());
    }
    EXPECT_FLOAT_EQ(progress[0], 1.f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.f / 3);
    // Compared exactly, unlike the thirds, so that code waiting for a progress of 1 is not left
    // just short of it.
    EXPECT_EQ(progress[2], 1.f);
    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(completions, 1);
    // One more frame shows that the callback does not run a second time.
    StepFrame();
    EXPECT_EQ(completions, 1);

    loader().SetAssetsPerFrame(AssetLoader::kDefaultAssetsPerFrame);
    auto again = loader().LoadAssetsByLabel("boot");
    EXPECT_FALSE(again->IsDone()) << "even with everything loaded, it completes on a later frame";
    StepFrame();
    EXPECT_TRUE(again->Succeeded()) << "three entries fit the default budget of one frame";
}

TEST_F(AssetLoaderTest, ARequestFromACompletionCallbackWaitsForTheNextFrame) {
    std::shared_ptr<LoadOperation<GameCurrency>> chained;
    auto first = loader().LoadAsset<GameCurrency>("coins");
    // This callback runs while the loader is completing operations. The asset is already loaded by
    // then, but the new request must still wait for the next frame, as any other does.
    first->OnCompleted([&] { chained = loader().LoadAsset<GameCurrency>("coins"); });
    StepFrame();
    ASSERT_TRUE(first->Succeeded());
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->IsDone());
    StepFrame();
    ASSERT_TRUE(chained->Succeeded());
    EXPECT_EQ(chained->Result(), first->Result());
}

TEST_F(AssetLoaderTest, OneBadEntryFailsTheLabelAndTheOthersStayLoaded) {
    auto op = loader().LoadAssetsByLabel("mixed");
    StepFrame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    // The one error text has to name both bad entries, so loading goes on after the first failure.
    for (const char* part : {"\"missing.file\"", "nope/missing.json", "\"bad.json\"", "broken.json"})
        EXPECT_NE(op->Error().find(part), std::string::npos) << op->Error();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope/missing.json"));
    // The keys list what did load, so the good entry can be used although the operation as a whole
    // failed.
    EXPECT_EQ(op->Keys(), (Keys{"gems"}));
    EXPECT_TRUE(loader().IsLoaded("gems"));
    EXPECT_FALSE(loader().IsLoaded("bad.json"));
}

TEST_F(AssetLoaderTest, AnUnknownLabelFailsOnALaterFrame) {
    auto op = loader().LoadAssetsByLabel("nobody-has-this");
    // An unknown label is reported like other failures, on a later frame, and leaves an empty
    // result.
    EXPECT_FALSE(op->IsDone());
    StepFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_NE(op->Error().find("\"nobody-has-this\""), std::string::npos);
    EXPECT_TRUE(op->Result().empty());
}

TEST_F(AssetLoaderTest, ReferencesResolveToTheSameLiveObject) {
    // One request loads three assets: the reward, the coins it refers to and the sprite the coins
    // refer to.
    auto reward = Load<Reward>("reward.daily");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->amount, 50);
    ASSERT_TRUE(reward->currency);
    EXPECT_EQ(reward->currency.Key(), "coins");
    EXPECT_TRUE(loader().IsLoaded("coins")) << "loaded as part of the same load";
    EXPECT_TRUE(loader().IsLoaded("icon.coin")) << "and what it references in turn";

    auto coins = Load<GameCurrency>("coins");
    // Compares addresses: the reference and a separate load must lead to the same object, not to
    // equal copies.
    EXPECT_EQ(reward->currency.Get(), coins.get());
    ASSERT_TRUE(coins->icon);
    EXPECT_EQ(coins->icon->Source().glyph, "C");
}

TEST_F(AssetLoaderTest, ABrokenReferenceLogsAnErrorAndReadsEmpty) {
    struct Case {
        const char* key;
        std::vector<std::string> inError;
    };
    for (const Case& c : {Case{"reward.dangling", {"\"reward.dangling\"", "currency", "\"nowhere\"", "not in the catalog"}},
                          Case{"reward.wrong", {"\"reward.wrong\"", "\"icon.coin\"", "sprite"}}}) {
        SCOPED_TRACE(c.key);
        // Cleared per case, so that the count below can demand exactly one error.
        log.Clear();
        auto reward = Load<Reward>(c.key);
        ASSERT_TRUE(reward) << "the referring asset still loads";
        EXPECT_FALSE(reward->currency);
        EXPECT_EQ(reward->amount, 1);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        for (const auto& part : c.inError) EXPECT_TRUE(log.Contains(LogLevel::Error, part)) << part;
    }
    // The loader had to look at the sprite to see that it is of the wrong class; no count may
    // remain from that.
    EXPECT_FALSE(loader().IsLoaded("icon.coin")) << "a target of the wrong class is not kept for nothing";
}

TEST_F(AssetLoaderTest, AReferenceCycleIsBrokenWithAnError) {
    // Loading link.a needs link.b, which needs link.a again while that is still being loaded. The
    // loader leaves this last edge empty and lets both assets load.
    auto op = loader().LoadAsset<Linked>("link.a");
    StepFrame();
    ASSERT_TRUE(op->Succeeded());
    auto a = op->Result();
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next.Key(), "link.b");
    EXPECT_FALSE(a->next->next) << "the edge back to link.a is left empty";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cycle"));
    loader().Release(op);
    // Both assets are gone from the loader after one release, which a closed ring of references
    // would prevent. The local pointer still keeps the object itself alive, as the count covers
    // just what the loader holds.
    EXPECT_EQ(loader().LoadedCount(), 0u);
}

TEST_F(AssetLoaderTest, PolymorphicListsMakeTheRegisteredClasses) {
    auto table = Load<LevelTable>("levels");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->levels.size(), 2u);
    EXPECT_EQ(table->levels[0]->moves, 20);
    // The cast must fail here: the first entry is a plain Level, not the derived class of its
    // neighbour.
    EXPECT_EQ(dynamic_cast<BossLevel*>(table->levels[0].get()), nullptr);
    auto* boss = dynamic_cast<BossLevel*>(table->levels[1].get());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->moves, 30);
    EXPECT_EQ(boss->bossHealth, 9);
    EXPECT_EQ(boss->Name(), "Finale");
    EXPECT_EQ(table->levels[0]->Name(), "levels[0]");
    EXPECT_EQ(table->levels[0]->TypeName(), "Level");
    ASSERT_EQ(boss->prizes.size(), 1u);
    // The table's reference already holds gems, so this load gives the same object.
    EXPECT_EQ(boss->prizes[0].Get(), Load<GameCurrency>("gems").get()) << "references inside list entries resolve";
    // Called once, and after the references were filled in; the class records both.
    EXPECT_EQ(table->loadedCalls, 1);
    EXPECT_TRUE(table->prizesResolvedWhenLoaded);
}

TEST_F(AssetLoaderTest, ADerivedClassIsFoundByACastToAnyBase) {
    // Asked for by its base class, while the file says HeartCurrency. The object has to be of the
    // full class, or the casts below would fail.
    auto hearts = Load<GameCurrency>("hearts");
    ASSERT_TRUE(hearts);
    EXPECT_EQ(hearts->TypeName(), "HeartCurrency");
    auto* refillable = dynamic_cast<RefillableCurrency*>(hearts.get());
    ASSERT_NE(refillable, nullptr);
    EXPECT_EQ(refillable->refillSeconds, 1800);
    auto* heart = dynamic_cast<HeartCurrency*>(hearts.get());
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->maxHearts, 7);
    EXPECT_EQ(heart->startAmount, 5);
    EXPECT_EQ(heart->title, "untitled") << "absent fields keep the constructor's default";
}

TEST_F(AssetLoaderTest, AWrongTypedFieldKeepsItsDefaultWithAWarning) {
    content.WriteJson("economy/odd.json", {{"$type", "GameCurrency"}, {"startAmount", "lots"}, {"title", "Odd"}});
    // The catalog is written again before this test's first load, so the loader finds the new
    // entry.
    content.WriteCatalog({{"odd", {{"kind", "data"}, {"file", "economy/odd.json"}}}});
    auto odd = Load<GameCurrency>("odd");
    ASSERT_TRUE(odd);
    // The text "lots" cannot become a number, so the default of 10 stays, while the title next to
    // it is still read.
    EXPECT_EQ(odd->startAmount, 10);
    EXPECT_EQ(odd->title, "Odd");
    for (const char* part : {"\"odd\"", "economy/odd.json", "\"startAmount\""})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, part)) << part;
}

TEST_F(AssetLoaderTest, ReleaseCountsReferencesPerOperation) {
    // Two operations on one key and a label load that shares coins with them. The counts asked for
    // below are made up of these three.
    auto first = loader().LoadAsset<Reward>("reward.daily");
    auto second = loader().LoadAsset<Reward>("reward.daily");
    auto label = loader().LoadAssetsByLabel("shop");
    StepFrame();
    auto reward = second->Result();
    ASSERT_EQ(first->Result(), reward);
    EXPECT_EQ(loader().ReferenceCount("reward.daily"), 2);
    // The reward counts once for its coins although two operations hold the reward: a referring
    // asset holds its target once.
    EXPECT_EQ(loader().ReferenceCount("coins"), 2) << "one from the reward, one from the label";

    // The count of the reward goes from 2 to 1 here and to 0 with the second release. Just that
    // last step gives back the reward's hold on coins, which then stays loaded through the label.
    loader().Release(first);
    EXPECT_TRUE(loader().IsLoaded("reward.daily"));
    EXPECT_EQ(first->Result(), nullptr);
    loader().Release(second);
    EXPECT_FALSE(loader().IsLoaded("reward.daily"));
    EXPECT_TRUE(loader().IsLoaded("coins")) << "the label still holds it";
    EXPECT_EQ(reward->currency->startAmount, 100) << "shared pointers held elsewhere stay valid";

    loader().Release(label);
    EXPECT_EQ(loader().LoadedCount(), 0u);
    // The old object is still held by the local pointer, so the new one cannot happen to get the
    // same address, and the comparison means something.
    EXPECT_NE(Load<Reward>("reward.daily"), reward) << "a load after unloading makes a new object";

    log.Clear();
    // A second release of the same operation is answered with a warning.
    loader().Release(label);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "released twice"));
}

TEST_F(AssetLoaderTest, ReleasingAPendingLoadCancelsIt) {
    bool called = false;
    auto op = loader().LoadAsset<GameCurrency>("coins");
    op->OnCompleted([&] { called = true; });
    // Released before any frame, the operation ends at once as failed. The frames below show that
    // the request neither calls back nor loads anything afterwards.
    loader().Release(op);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(op->Result(), nullptr);
    EXPECT_EQ(loader().LoadedCount(), 0u);
}

// Takes the operation by value, so the suspended routine holds its own share of it. The journal is
// a plain pointer and must outlive the routine.
Routine AwaitInstance(std::shared_ptr<InstantiateOperation> op, std::vector<std::string>* journal) {
    auto done = co_await op;
    journal->push_back(done->Result() ? "resumed with " + done->Result()->Name() : "resumed empty");
}

TEST_F(AssetLoaderTest, AnInstanceIsAwakeBeforeAWaitingRoutineResumes) {
    auto op = loader().InstantiateAsync("popup");
    // The routine starts now and waits at its co_await until a frame completes the operation.
    engine().PersistentHost().Start(AwaitInstance(op, &journal));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world().FindObject("Popup(Clone)"), nullptr) << "nothing is made inside the call";
    StepFrame();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    // Awake has to come first: code that waits for an instance may use it straight away.
    EXPECT_EQ(journal, (Keys{"Awake", "resumed with Popup(Clone)"}));
    EXPECT_EQ(op->Result().Get(), world().FindObject("Popup(Clone)"));

    loader().Release(op);
    // The frame is needed before looking for the object, since the test expects the destruction to
    // be done by then, not inside Release.
    StepFrame();
    EXPECT_EQ(world().FindObject("Popup(Clone)"), nullptr) << "releasing an instance destroys it";
    EXPECT_EQ(journal.back(), "OnDestroy");
}

TEST_F(AssetLoaderTest, AReleasedPendingInstanceIsNeverHandedOut) {
    struct Case {
        const char* name;
        bool releaseInAwake;  // else before the frame: it is never built
        Keys journal;
    };
    // In the first case nothing is built, so the journal stays empty. In the second the release
    // comes from the instance's own Awake, when it already exists, so it has to be destroyed
    // again.
    for (const Case& c : {Case{"released before it is built", false, {}},
                          Case{"released while it is built", true, {"Awake", "OnDestroy"}}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        bool called = false;
        auto op = loader().InstantiateAsync("popup");
        op->OnCompleted([&] { called = true; });
        // The lambda refers to the local operation, so it is removed again before the round ends.
        // In the first case it does not run, as no popup is made.
        onPopupAwake = [&] { loader().Release(op); };
        if (!c.releaseInAwake) loader().Release(op);
        StepFrames(2);
        onPopupAwake = nullptr;
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        EXPECT_FALSE(op->Result());
        EXPECT_FALSE(called);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(world().FindObject("Popup(Clone)"), nullptr);
    }
}

TEST_F(AssetLoaderTest, InstancesGoUnderTheirParentAndFailWithoutIt) {
    auto& parent = engine().CreateObject("Parent");
    auto op = loader().InstantiateAsync("popup", &parent.transform());
    StepFrame();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    EXPECT_EQ(op->Result()->transform().Parent(), &parent.transform());

    // The parent is destroyed between the request and the frame that would build the instance, so
    // the parent has to be checked when building, not just when asked.
    auto orphan = loader().InstantiateAsync("popup", &parent.transform());
    engine().Destroy(parent);
    StepFrames(2);
    EXPECT_FALSE(orphan->Succeeded());
    EXPECT_NE(orphan->Error().find("parent"), std::string::npos);

    // Three ways to have no template: a key that is not there, a key of a data asset, and a
    // template entry without a registered builder.
    for (const char* key : {"nope", "coins", "template.unregistered"}) {
        auto bad = loader().InstantiateAsync(key);
        EXPECT_FALSE(bad->IsDone());
        StepFrame();
        EXPECT_FALSE(bad->Succeeded()) << key;
        EXPECT_NE(bad->Error().find(std::string("\"") + key + "\""), std::string::npos) << bad->Error();
    }
}

TEST_F(AssetLoaderTest, SceneKeysLoadTheirSceneByName) {
    // The key and the scene's name differ: the entry "scene.lobby" leads to the scene registered
    // as "Lobby", and its builder makes the LobbyRoot object.
    auto op = loader().LoadSceneAsync("scene.lobby");
    EXPECT_FALSE(op->IsDone());
    StepFrame();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    EXPECT_EQ(engine().Scenes().ActiveScene().name, "Lobby");
    EXPECT_NE(world().FindObject("LobbyRoot"), nullptr);

    // An unknown key and a key of the wrong kind both fail on a later frame, with the key in the
    // message.
    for (const char* key : {"nope", "coins"}) {
        auto bad = loader().LoadSceneAsync(key);
        EXPECT_FALSE(bad->IsDone());
        StepFrame();
        EXPECT_FALSE(bad->Succeeded());
        EXPECT_NE(bad->Error().find(std::string("\"") + key + "\""), std::string::npos) << bad->Error();
    }
}

// The key is taken by value because the routine outlives the call that starts it, and a reference
// to a temporary string would dangle after the suspension. The loader and the amount are plain
// pointers that the caller keeps alive; an amount of -1 stands for a failed load.
Routine AwaitLoad(AssetLoader* loader, std::string key, int* amount) {
    auto op = co_await loader->LoadAsset<GameCurrency>(key);
    *amount = op->Succeeded() ? op->Result()->startAmount : -1;
}

TEST_F(AssetLoaderTest, LoadsAreAwaitableFromRoutines) {
    int amount = 0;
    engine().PersistentHost().Start(AwaitLoad(&loader(), "coins", &amount));
    // Still 0, since the routine is waiting for the load. The next frame both completes it and
    // resumes the routine, giving the 100 from the file.
    EXPECT_EQ(amount, 0);
    StepFrame();
    EXPECT_EQ(amount, 100);
}

TEST_F(AssetLoaderTest, KeysAndTheContentFolder) {
    EXPECT_TRUE(loader().IsValidKey("coins"));
    EXPECT_TRUE(loader().IsValidKey("scene.lobby"));
    EXPECT_FALSE(loader().IsValidKey("nope"));
    // The helper keeps the asset loaded, which is what makes the call below return false.
    Load<GameCurrency>("coins");
    EXPECT_FALSE(loader().SetContentDirectory(content.Path())) << "refused while assets are loaded";
    EXPECT_EQ(loader().ContentDirectory(), content.Path());
}

// Uses a bare engine instead of the fixture, whose constructor would point the loader at the
// temporary folder.
TEST(AssetLoaderContent, TheDefaultCatalogReadsCleanly) {
    // Declared before the engine, so that messages from the engine's start are captured too.
    LogCapture log;
    Testing::HeadlessEngine headless;
    auto& loader = headless.engine().Service<AssetLoader>();
    EXPECT_EQ(loader.ContentDirectory(), AssetLoader::DefaultContentDirectory());
    // Asks for the catalog so that it is read before the log is counted; no asset is loaded here.
    loader.Catalog();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Zorvik::Platform
