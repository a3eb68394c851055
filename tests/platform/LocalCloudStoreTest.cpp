/*
 * Runs the cloud store against real files in a temporary folder: several stores, each with its own
 * device file, share one account folder and so act as several installs of one player. A test saves
 * values, moves the fixture's clock to order the writes, synchronises the stores in a chosen order
 * and compares what they then read, or the text of the files. Synchronising answers in a later
 * frame and device files are written at the end of a frame, so tests step frames before they look.
 * Tests that write files by hand mostly do so before opening the store that will meet them.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/FileLock.h"
#include "platform/base/TextFile.h"
#include "platform/cloud/LocalCloudStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StoredVersions.h"

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;

// Fixture whose stores all hang on the base's engine, clock and log. Helpers take the stores by
// reference, so a test owns them and can destroy or reopen one to act out a restart.
class LocalCloudStoreTest : public Testing::EngineTest {
protected:
    // The process id and the test name keep tests that run at the same time out of one another's
    // files. The initialiser can ask for the current test because googletest sets it before it
    // constructs the fixture.
    fs::path dir = fs::temp_directory_path() / ("emberlane-cloud-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Lies inside `dir`, so removing `dir` resets devices and account together. It must stay
    // declared after `dir`, which its initialiser reads.
    fs::path account = dir / "account";
    // Clears what a run with the same process id may have left, and creates nothing: a test that
    // writes into the account by hand makes that folder first.
    void SetUp() override { fs::remove_all(dir); }
    // The base is torn down before the folder goes, so a file written during that step is removed
    // too.
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    // `device` is a file name under `dir`. Two names give two devices on one account; the same
    // name again gives the same device after a restart, reading the file that is there.
    std::unique_ptr<LocalCloudStore> Install(const std::string& device) {
        return std::make_unique<LocalCloudStore>(engine(), dir / device, account);
    }
    // Expects the answer within one frame, since the callback writes into this call's locals. A
    // test in which the answer may take longer, as when the account is locked, calls Synchronize
    // itself with a result that outlives the wait.
    CloudSyncResult Sync(LocalCloudStore& s) {
        CloudSyncResult got;
        bool answered = false;
        s.Synchronize([&](const CloudSyncResult& r) {
            got = r;
            answered = true;
        });
        EXPECT_FALSE(answered) << "never answers inside the call";
        StepFrame();
        EXPECT_TRUE(answered);
        return got;
    }
    // `first` saves `coins` and synchronises; `seconds` later `second` saves
    // `later` and synchronises, which leaves `first` behind the account.
    void SaveInTurn(LocalCloudStore& first, int coins, LocalCloudStore& second, int later, double seconds) {
        // A failed ASSERT_TRUE returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        first.SetInt("coins", coins);
        ASSERT_TRUE(Sync(first).success);
        clock().Advance(seconds);
        second.SetInt("coins", later);
        ASSERT_TRUE(Sync(second).success);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line runs. It does not create the parent folder.
    static void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison or search in the caller.
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The copies moved aside from `file`.
    static std::vector<fs::path> Aside(const fs::path& file) {
        // The folder must exist, or the iterator throws. The order of the result is unspecified,
        // so callers check its size before they use an element.
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(file.parent_path()))
            if (e.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
                found.push_back(e.path());
        return found;
    }
};

TEST_F(LocalCloudStoreTest, TwoInstallsShareOneAccountAndTheLaterWriteWins) {
    auto a = Install("a.json");
    auto b = Install("b.json");
    a->SetInt("coins", 10);
    a->SetString("name", "ada");
    clock().Advance(5);
    b->SetInt("coins", 99);  // later write
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_TRUE(Sync(*b).success);
    // The first synchronisation of `a` ran before the 99 had reached the account, so `a` needs a
    // second one to receive it.
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 99);
    EXPECT_EQ(b->GetInt("coins"), 99);
    EXPECT_EQ(b->GetString("name"), "ada");
    EXPECT_TRUE(b->HasKey("name"));
}

// A synchronisation names the keys whose device value it replaced with the
// account's; a key the device won, or one whose value came back unchanged
// (another stamp), is not named, and a failed synchronisation names none.
TEST_F(LocalCloudStoreTest, ASynchronisationNamesTheKeysWhoseValueItBroughtIn) {
    using Keys = std::set<std::string, std::less<>>;
    auto a = Install("a.json");
    auto b = Install("b.json");
    // The oldest write of the test: `a` writes the same key 5 seconds later, so "ada" must replace
    // "bob" when `b` synchronises.
    b->SetString("name", "bob");
    clock().Advance(5);
    a->SetInt("coins", 10);
    a->SetString("name", "ada");
    a->SetBool("same", true);
    EXPECT_EQ(Sync(*a).changedKeys, Keys{}) << "nothing came in";
    clock().Advance(5);
    b->SetInt("coins", 99);
    // Equal to the account's value but stamped later, so `b` keeps its own entry here, and `a`
    // later receives the same value under a new stamp. Neither may count as a change.
    b->SetBool("same", true);
    EXPECT_EQ(Sync(*b).changedKeys, Keys{"name"});
    EXPECT_EQ(Sync(*b).changedKeys, Keys{});
    EXPECT_EQ(Sync(*a).changedKeys, Keys{"coins"});
    // Gives the account a newer value than the 99 `a` holds. Without it the failed synchronisation
    // would have nothing to bring in, and the empty key set and the unchanged 99 would prove
    // nothing.
    b->SetInt("coins", 7);
    EXPECT_TRUE(Sync(*b).success);
    a->Script().answer = CloudScript::Answer::Fail;
    const CloudSyncResult failed = Sync(*a);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.changedKeys, Keys{});
    EXPECT_EQ(a->GetInt("coins"), 99);
}

// The account cannot be written after the device has taken its values: the
// synchronisation fails, and still names what it brought into the device,
// so no one saves what they read before over it.
TEST_F(LocalCloudStoreTest, AFailedWriteOfTheAccountStillNamesTheKeysItBroughtIn) {
    using Keys = std::set<std::string, std::less<>>;
    auto a = Install("a.json");
    auto b = Install("b.json");
    ASSERT_NO_FATAL_FAILURE(SaveInTurn(*a, 10, *b, 5000, 5));
    // The account's temporary file cannot be made.
    fs::path blocked = account / "account.json";
    // `+=` appends to the file name, where `/=` would start a new path component. The name has to
    // be the one the store picks for its temporary file; with another, the write would succeed and
    // the test would fail.
    blocked += ".tmp." + std::to_string(::getpid());
    // A folder in the temporary file's place stops the write but leaves account.json readable, so
    // the merge still gets as far as giving the device its 5000.
    fs::create_directories(blocked);
    const CloudSyncResult failed = Sync(*a);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(a->GetInt("coins"), 5000) << "the device took the account's value";
    EXPECT_EQ(failed.changedKeys, Keys{"coins"});
}

// A device that missed a synchronisation writes its old value again; only a
// write that changes the value may outrank the account's newer one.
TEST_F(LocalCloudStoreTest, OnlyAWriteThatChangesTheValueOutranksTheAccount) {
    struct Case {
        const char* name;
        std::function<void(LocalCloudStore&)> rewrite;  // on the stale device, after the newer write elsewhere
        std::int32_t coins;                              // what both read after they synchronise
    };
    // Traced with the first write at 0 s: the stale device saves 200 at 0, the other saves 5000 at
    // about 60, and the rewrite comes at about 120. Saving 200 again keeps the stamp of 0, so 5000
    // wins. Saving 250 takes the new stamp and wins. Saving 1 and then 200 is two changes, so that
    // 200 wins too, although the value ends where it began.
    const Case cases[] = {
        {"the same value again", [](LocalCloudStore& s) { s.SetInt("coins", 200); }, 5000},
        {"the same value twice", [](LocalCloudStore& s) { s.SetInt("coins", 200); s.SetInt("coins", 200); }, 5000},
        {"a new value", [](LocalCloudStore& s) { s.SetInt("coins", 250); }, 250},
        {"changed and changed back", [](LocalCloudStore& s) { s.SetInt("coins", 1); s.SetInt("coins", 200); }, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores of the previous case were destroyed at the end of its iteration, so nothing
        // still uses these files.
        fs::remove_all(dir);
        auto stale = Install("stale.json");
        auto other = Install("other.json");
        ASSERT_NO_FATAL_FAILURE(SaveInTurn(*stale, 200, *other, 5000, 60));
        // Makes the rewrite later than the 5000, so that going by the time of the call alone it
        // would win in every case.
        clock().Advance(60);
        c.rewrite(*stale);
        EXPECT_TRUE(Sync(*stale).success);
        EXPECT_TRUE(Sync(*other).success);
        EXPECT_EQ(stale->GetInt("coins"), c.coins);
        EXPECT_EQ(other->GetInt("coins"), c.coins);
    }
}

// One install has played and synchronised; a new one, whose first
// synchronisation failed, starts from its defaults. Whatever their stamps, a
// value the new install only ever held as a default (the default its read
// was given, or a value written as a default) loses to a played one; a
// value it changed, or kept as saved, wins when it is the later.
TEST_F(LocalCloudStoreTest, AValueHeldOnlyAsItsDefaultNeverOutranksAPlayedOne) {
    using Fresh = std::unique_ptr<LocalCloudStore>;
    struct Case {
        const char* name;
        // Takes the owning pointer by reference, not the store, so that a case can replace the
        // store with a reopened one.
        std::function<void(Fresh&)> offline;  // on the new install, after the played install's write
        bool newSyncsFirst;                    // the new install reaches the account before the played one does
        std::int32_t coins;                    // what both read once both have synchronised
        // Has a default so that the rows which don't need it can leave it out.
        bool otherAsDefault = false;           // the other install's 5000 is itself written as a default
    };
    const Case cases[] = {
        {"the default read and saved", [](Fresh& s) { s->SetInt("coins", s->GetInt("coins", 200)); }, false, 5000},
        {"the default read and saved, reaching the account first",
         [](Fresh& s) { s->SetInt("coins", s->GetInt("coins", 200)); }, true, 5000},
        {"the default saved again after a restart",
         [&](Fresh& s) {
             s->SetInt("coins", s->GetInt("coins", 200));
             // The device file is written at the end of the frame. The right side of the next
             // assignment opens the new store before the old one is destroyed, so the file has to
             // be complete by now.
             StepFrame();
             s = Install("new.json");
             // This read finds the 200 in the file and does not fall back on its argument, yet the
             // entry must still count as a default after the restart.
             s->SetInt("coins", s->GetInt("coins", 200));
         },
         false, 5000},
        {"a value other than the default read", [](Fresh& s) { s->SetInt("coins", s->GetInt("coins", 200) + 50); },
         false, 250},
        {"the default changed", [](Fresh& s) { s->SetInt("coins", s->GetInt("coins", 200)); s->SetInt("coins", 250); },
         false, 250},
        {"changed and changed back to the default",
         [](Fresh& s) {
             // The 1 turns the default into a value the player changed, and going back to 200 does
             // not undo that: it wins as the later write.
             s->SetInt("coins", s->GetInt("coins", 200));
             s->SetInt("coins", 1);
             s->SetInt("coins", 200);
         },
         false, 200},
        {"saved without a read", [](Fresh& s) { s->SetInt("coins", 200); }, false, 200},
        {"saved as a default", [](Fresh& s) { s->SetIntAsDefault("coins", 200); }, false, 5000},
        {"saved as a default, reaching the account first", [](Fresh& s) { s->SetIntAsDefault("coins", 200); }, true,
         5000},
        {"saved as a default twice, with another value",
         [](Fresh& s) { s->SetIntAsDefault("coins", 200); s->SetIntAsDefault("coins", 7); }, false, 5000},
        {"a default changed by a save", [](Fresh& s) { s->SetIntAsDefault("coins", 200); s->SetInt("coins", 250); },
         false, 250},
        {"a saved value saved again as a default",
         [](Fresh& s) { s->SetInt("coins", 250); s->SetIntAsDefault("coins", 300); }, false, 300},
        {"a default kept as saved", [](Fresh& s) { s->SetIntAsDefault("coins", 200); s->KeepAsSaved("coins"); },
         false, 200},
        {"the default read and saved, then kept as saved",
         [](Fresh& s) { s->SetInt("coins", s->GetInt("coins", 200)); s->KeepAsSaved("coins"); }, false, 200},
        {"kept as saved before it held a value",
         [](Fresh& s) { s->KeepAsSaved("coins"); s->SetIntAsDefault("coins", 200); }, false, 5000},
        {"two defaults: the later", [](Fresh& s) { s->SetIntAsDefault("coins", 200); }, false, 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        auto played = Install("played.json");
        if (c.otherAsDefault)
            played->SetIntAsDefault("coins", 5000);
        else
            played->SetInt("coins", 5000);
        // When the new install is to go first, the account must still be empty at that point, so
        // the played value stays on its own device for now.
        if (!c.newSyncsFirst) ASSERT_TRUE(Sync(*played).success);
        // The played value is written at 0 s and the new install's at about 60 s, so by stamps
        // alone the new install would win. The rows that expect 5000 therefore show the default
        // losing in spite of its later stamp, and the last row shows that between two defaults the
        // stamps decide again.
        clock().Advance(60);
        Fresh fresh = Install("new.json");
        c.offline(fresh);
        clock().Advance(60);
        // Three turns let the winner reach both devices in either order. If the new install goes
        // first, its 200 enters the account, the played install replaces it with 5000, and the
        // third turn brings 5000 back to the new one. Otherwise the third turn brings the played
        // install whatever the new one won with.
        EXPECT_TRUE(Sync(c.newSyncsFirst ? *fresh : *played).success);
        EXPECT_TRUE(Sync(c.newSyncsFirst ? *played : *fresh).success);
        EXPECT_TRUE(Sync(c.newSyncsFirst ? *fresh : *played).success);
        EXPECT_EQ(fresh->GetInt("coins"), c.coins);
        EXPECT_EQ(played->GetInt("coins"), c.coins);
    }
}

// The mark is written only on defaults; an entry without it, as in files
// written before it, or with one that is not a boolean, is a played value.
TEST_F(LocalCloudStoreTest, TheDefaultMarkInTheFiles) {
    {
        auto a = Install("a.json");
        // A plain SetInt, but it saves the very default its read was given, so it is marked like
        // the AsDefault calls below.
        a->SetInt("coins", a->GetInt("coins", 200));
        a->SetInt("stars", 3);
        a->SetStringAsDefault("day", "1767225600");
        a->SetIntAsDefault("draw", 2);
        a->SetFloatAsDefault("rate", 0.5f);
        a->SetBoolAsDefault("owed", true);
        a->SetBoolAsDefault("kept", false);
        // Takes the mark off and leaves the value, so the entry is expected without "default"
        // although it was written as one.
        a->KeepAsSaved("kept");
        StepFrame();
    }
    const std::string text = ReadText(dir / "a.json");
    // The keys inside an entry are sorted, so "written" comes after "value". The expected texts
    // stop before it and don't depend on the stamp.
    for (const char* entry : {R"("coins": {"default":true,"type":"int","value":200)", R"("stars": {"type":"int","value":3)",
                              R"("day": {"default":true,"type":"string","value":"1767225600")",
                              R"("draw": {"default":true,"type":"int","value":2)",
                              R"("rate": {"default":true,"type":"float","value":0.5)",
                              R"("owed": {"default":true,"type":"bool","value":true)",
                              R"("kept": {"type":"bool","value":false)"})
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;

    fs::create_directories(account);
    // Stamps of 1 are far older than anything `b` writes, so these values can survive only by
    // counting as played ones.
    WriteText(account / "account.json", R"({"version":1,"values":{
        "old":{"type":"int","value":1,"written":1},
        "odd":{"type":"int","value":2,"written":1,"default":"yes"},
        "unmarked":{"type":"int","value":3,"written":1,"default":false}}})");
    auto b = Install("b.json");
    // The account has not been merged yet, so each read returns 0 and saving it makes a marked
    // default. If "odd" or "unmarked" were taken for defaults as well, the later 0 would win.
    for (const char* key : {"old", "odd", "unmarked"}) b->SetInt(key, b->GetInt(key, 0));
    EXPECT_TRUE(Sync(*b).success);
    EXPECT_EQ(b->GetInt("old"), 1);
    EXPECT_EQ(b->GetInt("odd"), 2);
    EXPECT_EQ(b->GetInt("unmarked"), 3);
    // A mark of the wrong type is worth a warning about its key; it does not make the whole file
    // damaged.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"odd\""));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
}

// A group of keys merged as one record: its merge sees both copies' values
// and decides, whatever the stamps and marks; each key it names takes the
// entry of the copy that holds the merged value (both: the later), or a new
// one; a key it leaves out merges on its own; it is not asked while both
// copies hold the same values.
TEST_F(LocalCloudStoreTest, AGroupOfKeysMergesAsOneRecord) {
    using Json = nlohmann::json;
    auto a = Install("a.json");
    a->SetInt("taken", 2);    // the record wins
    a->SetInt("held", 3);
    a->SetInt("both", 5);
    a->SetInt("new", 7);
    a->SetInt("alone", 10);
    a->SetIntAsDefault("marked", 1);
    a->SetFloat("rate", 0.5f);
    ASSERT_TRUE(Sync(*a).success);
    clock().Advance(60);
    // The clock stands still until the next synchronisation, so this is the stamp of all the
    // writes `b` makes below.
    const double later = clock().Now();
    auto b = Install("b.json");  // each value written later than a's
    b->SetInt("taken", 1);
    b->SetInt("held", 4);
    b->SetInt("both", 5);
    b->SetInt("new", 6);
    b->SetInt("alone", 9);
    b->SetInt("marked", 2);
    b->SetFloat("rate", 0.25f);
    b->SetString("outside", "x");
    std::vector<std::pair<CloudRecord, CloudRecord>> asked;
    b->MergeAsOneRecord({"taken", "held", "both", "new", "alone", "marked", "missing", "rate"},
                        [&](const CloudRecord& device, const CloudRecord& account) {
                            asked.emplace_back(device, account);
                            // Covers each outcome: 2 and 1 are the account's values, 4 is the
                            // device's, 5 is held by both, 8 by neither. "missing" is in the group
                            // but in no copy, "outside" is not in the group, "rate" gets a NaN,
                            // and "alone" is left out. By stamps alone "taken" would be 1 and
                            // "marked" 2, since `b` wrote later.
                            return CloudRecord{{"taken", 2},      {"held", 4},     {"both", 5},
                                               {"new", 8},        {"marked", 1},   {"missing", true},
                                               {"outside", "y"}, {"rate", std::nanf("")}};
                        });
    ASSERT_TRUE(Sync(*b).success);
    ASSERT_EQ(asked.size(), 1u);
    // "missing" is absent, not present with an empty value, and "outside" is not shown to the
    // merge.
    EXPECT_EQ(asked[0].first, (CloudRecord{{"taken", 1}, {"held", 4}, {"both", 5}, {"new", 6}, {"alone", 9}, {"marked", 2},
                                           {"rate", 0.25f}}));
    EXPECT_EQ(asked[0].second, (CloudRecord{{"taken", 2}, {"held", 3}, {"both", 5}, {"new", 7}, {"alone", 10},
                                            {"marked", 1}, {"rate", 0.5f}}));
    // The merged entries have to be in b.json before it is parsed.
    StepFrame();
    const Json mine = Json::parse(ReadText(dir / "b.json"))["values"];
    const Json theirs = Json::parse(ReadText(account / "account.json"))["values"];
    // `a` has not synchronised since its first turn, so its file still holds its entries as it
    // wrote them, stamps and marks included.
    const Json before = Json::parse(ReadText(dir / "a.json"))["values"];
    for (const char* key : {"taken", "held", "both", "new", "alone", "marked", "missing", "rate", "outside"})
        EXPECT_EQ(mine[key], theirs[key]) << key << ": both copies hold the same";
    EXPECT_EQ(mine["taken"], before["taken"]) << "the account's entry, its stamp included";
    EXPECT_EQ(mine["marked"], before["marked"]) << "the account's default, its mark included";
    EXPECT_EQ(mine["held"]["value"], 4);
    EXPECT_EQ(mine["both"]["written"], later) << "the later of two equal values";
    EXPECT_EQ(mine["new"]["value"], 8);
    // The new entry needs a stamp above both old ones. `a` registers no group and merges key by
    // key, so with an older stamp its 7 would outrank the 8.
    EXPECT_GT(mine["new"]["written"].get<double>(), later);
    EXPECT_FALSE(mine["new"].contains("default"));
    EXPECT_EQ(mine["alone"]["value"], 9) << "left out: the later write";
    EXPECT_EQ(mine["missing"]["value"], true) << "a key neither held";
    EXPECT_EQ(mine["outside"]["value"], "x") << "not one of the group's keys";
    EXPECT_EQ(mine["rate"]["value"], 0.25) << "a non-finite float refused: the later write";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-finite float merged for \"rate\""));

    // `a` takes the merged entries by their stamps; then `b` meets an account equal to its own
    // copy, so its merge has nothing to decide.
    ASSERT_TRUE(Sync(*a).success);
    ASSERT_TRUE(Sync(*b).success);
    EXPECT_EQ(asked.size(), 1u) << "not asked while both hold the same values";
    EXPECT_EQ(a->GetInt("taken"), 2);
    EXPECT_EQ(a->GetInt("new"), 8);
}

TEST_F(LocalCloudStoreTest, TheAccountIsReadAndWrittenUnderItsLock) {
    fs::create_directories(account);
    auto a = Install("a.json");
    a->SetInt("mine", 1);
    // Empty means no answer yet, which a plain result could not tell apart from a failure.
    std::optional<CloudSyncResult> got;
    {
        // Has to be the same path the store locks, or the two would not exclude each other.
        FileLock other(account / "account.json.lock");  // another install, in the middle of its merge
        ASSERT_TRUE(other.Held()) << other.Error();
        a->Synchronize([&](const CloudSyncResult& r) { got = r; });
        StepFrames(5);
        EXPECT_FALSE(got) << "waits while the lock is held";
        EXPECT_FALSE(fs::exists(account / "account.json"));
        // Written after `a` asked but before the lock is released. Had `a` read the account before
        // it got the lock, its write would drop "theirs".
        WriteText(account / "account.json", R"({"version":1,"values":{"theirs":{"type":"int","value":2,"written":1}}})");
    }
    // The lock went with the scope above, and the waiting synchronisation tries again in the next
    // frame.
    StepFrame();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->success);
    EXPECT_EQ(a->GetInt("theirs"), 2);
    auto b = Install("b.json");
    EXPECT_TRUE(Sync(*b).success);
    EXPECT_EQ(b->GetInt("mine"), 1) << "the other install's key is still in the account";
    EXPECT_EQ(b->GetInt("theirs"), 2);

    // Held to the end of the test, so this time the wait can end only by giving up.
    FileLock stuck(account / "account.json.lock");
    got.reset();
    a->Synchronize([&](const CloudSyncResult& r) { got = r; });
    // Stops 0.1 s short of the limit, and the next step ends 0.1 s past it, so the test fails if
    // the store gives up clearly too early or too late.
    StepSeconds(LocalCloudStore::kAccountLockWait - 0.1);
    EXPECT_FALSE(got);
    StepSeconds(0.2);
    ASSERT_TRUE(got) << "gives up after a while";
    EXPECT_FALSE(got->success);
    EXPECT_EQ(got->error, "the account is busy");
}

TEST_F(LocalCloudStoreTest, DeviceCopyIsWrittenAtTheEndOfTheFrameAndReadBack) {
    {
        auto a = Install("a.json");
        a->SetBool("flag", true);
        a->SetFloat("f", 0.1f);
        // Setters change memory only; several in one frame share one write at its end.
        EXPECT_FALSE(fs::exists(dir / "a.json"));
        StepFrame();
        EXPECT_TRUE(fs::exists(dir / "a.json"));
        // No temporary file may be left beside the finished one.
        EXPECT_FALSE(fs::exists(TextFile::TempPathFor(dir / "a.json")));
    }
    auto again = Install("a.json");
    EXPECT_TRUE(again->GetBool("flag"));
    // Compared exactly: 0.1f has no finite binary form, so the text in the file needs enough
    // digits to give back the same float.
    EXPECT_EQ(again->GetFloat("f"), 0.1f);
    EXPECT_EQ(again->GetInt("flag", 7), 7) << "another type reads as the default";
}

TEST_F(LocalCloudStoreTest, ScriptedAnswersAndDamagedFiles) {
    auto a = Install("a.json");
    a->Script().answer = CloudScript::Answer::Fail;
    EXPECT_FALSE(Sync(*a).success);
    a->Script().answer = CloudScript::Answer::Merge;
    a->Script().accountUnavailable = true;
    // An unavailable account shows in the user's status and also makes synchronising fail, though
    // the scripted answer is back to Merge.
    EXPECT_EQ(a->ActiveUser()->status, CloudAccountStatus::TemporarilyUnavailable);
    EXPECT_FALSE(Sync(*a).success);
    a->Script().accountUnavailable = false;
    EXPECT_EQ(a->ActiveUser()->status, CloudAccountStatus::Available);

    fs::create_directories(account);
    std::ofstream(account / "account.json") << "{ not json";
    a->SetInt("k", 1);
    EXPECT_TRUE(Sync(*a).success) << "a damaged account reads as empty and is rewritten";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    bool movedAside = false;
    for (auto& e : fs::directory_iterator(account))
        movedAside |= e.path().filename().string().starts_with("account.json.damaged-");
    EXPECT_TRUE(movedAside);

    // An account folder that is a plain file cannot be used.
    auto blocked = std::make_unique<LocalCloudStore>(engine(), dir / "c.json", dir / "a.json");
    // a.json has been on disk since the frames stepped above, so the path given as the account
    // folder names a file.
    StepFrame();
    EXPECT_NE(blocked->ActiveUser()->status, CloudAccountStatus::Available);
}


TEST_F(LocalCloudStoreTest, AMergeLosesNothingItDoesNotUnderstand) {
    fs::create_directories(account);
    // Three entries, each with its own trouble: a type the store does not know, with a number too
    // big for 32 bits; a stamp far ahead of the clock; and a number beyond the range of a float,
    // which ends near 3.4e38.
    std::ofstream(account / "account.json") << R"({"version":1,"values":{
        "gems":{"type":"int64","value":12345678901,"written":5},
        "coins":{"type":"int","value":999,"written":4102444800},
        "huge":{"type":"float","value":1e300,"written":1}}})";
    auto a = Install("a.json");
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 999);
    // The write must be stamped above the 4102444800 it replaces, not just with the current time.
    // With the smaller stamp the next merge would bring 999 back.
    a->SetInt("coins", 5);
    EXPECT_EQ(a->GetInt("coins"), 5);
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 5) << "a local write supersedes a value stamped by a clock that ran ahead";
    EXPECT_FALSE(a->HasKey("huge")) << "a float out of range is skipped";
    std::ifstream in(account / "account.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("12345678901"), std::string::npos) << "an entry of an unknown type is handed on";
}

TEST_F(LocalCloudStoreTest, AnEntryHandedOnIsWrittenBackCompactly) {
    // Indenting a deep value grows it with the square of its depth.
    const int depth = 50;  // within the nesting cap
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    // Compact and with its keys in sorted order, which is how the JSON library writes an object,
    // so the whole entry can be searched for as one piece of text.
    const std::string entry = R"({"type":"nested","value":)" + deep + R"(,"written":5})";
    fs::create_directories(account);
    WriteText(account / "account.json", R"({"version":1,"values":{"deep":)" + entry + "}}");
    auto a = Install("a.json");
    a->SetInt("coins", 3);
    EXPECT_TRUE(Sync(*a).success);
    for (const fs::path& file : {account / "account.json", dir / "a.json"}) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = ReadText(file);
        EXPECT_NE(text.find(entry), std::string::npos);
        // The 200 characters leave room for the wrapper and the "coins" entry. Indented by two
        // spaces a level, 50 nested arrays would need about 2 × 2 × (0 + … + 49) = 4900 characters
        // of spaces alone.
        EXPECT_LT(text.size(), entry.size() + 200);
    }
    a.reset();
    // The device file must also still load with the deep entry in it.
    EXPECT_EQ(Install("a.json")->GetInt("coins"), 3);
}

TEST_F(LocalCloudStoreTest, AFileWithoutAVersionNumberIsDamagedAndTheOtherCopyServes) {
    const std::string good = R"({"version":1,"values":{"coins":{"type":"int","value":7,"written":5}}})";
    for (const auto& version : Testing::kDamagedVersions) {
        for (const bool deviceIsBad : {true, false}) {
            SCOPED_TRACE(std::string(version.name) + (deviceIsBad ? " in the device copy" : " in the account"));
            fs::remove_all(dir);
            fs::create_directories(account);
            log.Clear();
            // The bad copy is stamped 9 and the good one 5, so if the bad file were read at all
            // its 1 would win. Reading 7 shows that it was left out.
            const std::string bad = std::string(R"({"version":)") + version.json +
                                    R"(,"values":{"coins":{"type":"int","value":1,"written":9}}})";
            const fs::path badFile = deviceIsBad ? dir / "a.json" : account / "account.json";
            const fs::path goodFile = deviceIsBad ? account / "account.json" : dir / "a.json";
            WriteText(badFile, bad);
            WriteText(goodFile, good);

            auto a = Install("a.json");
            EXPECT_TRUE(Sync(*a).success);
            EXPECT_EQ(a->GetInt("coins"), 7);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
            const auto aside = Aside(badFile);
            ASSERT_EQ(aside.size(), 1u);
            // The file set aside keeps its text unchanged, so nothing in it is lost when a new one
            // takes its place.
            EXPECT_EQ(ReadText(aside[0]), bad);
            a.reset();
            auto again = Install("a.json");
            EXPECT_EQ(again->GetInt("coins"), 7) << "the device copy is written anew";
        }
    }
}

TEST_F(LocalCloudStoreTest, AFileFromANewerVersionIsNeitherReadNorOverwritten) {
    for (const auto& version : Testing::kNewerVersions) {
        for (const bool inDevice : {true, false}) {
            SCOPED_TRACE(std::string(version.name) + (inDevice ? " in the device copy" : " in the account"));
            fs::remove_all(dir);
            fs::create_directories(account);
            log.Clear();
            const std::string newer = std::string(R"({"version":)") + version.json + R"(,"values":{}})";
            const fs::path file = inDevice ? dir / "a.json" : account / "account.json";
            WriteText(file, newer);
            auto a = Install("a.json");
            a->SetInt("k", 1);
            // With the newer file on the device side the account can still be merged, so
            // synchronising succeeds although the device file stays as it was.
            EXPECT_EQ(Sync(*a).success, inDevice) << "an account it cannot read is not merged";
            StepFrame();
            // Closes the store before the file is compared, so that a write made on closing would
            // be noticed too.
            a.reset();
            EXPECT_EQ(ReadText(file), newer);
            EXPECT_TRUE(Aside(file).empty());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "newer version"));
        }
    }
}

}  // namespace
}  // namespace Zorvik::Platform
