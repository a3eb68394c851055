#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/base/TextFile.h"
#include "platform/cloud/LocalCloudStore.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;

class LocalCloudStoreTest : public Testing::EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("emberlane-cloud-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path account = dir / "account";
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    std::unique_ptr<LocalCloudStore> Install(const std::string& device) {
        return std::make_unique<LocalCloudStore>(engine(), dir / device, account);
    }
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
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 99);
    EXPECT_EQ(b->GetInt("coins"), 99);
    EXPECT_EQ(b->GetString("name"), "ada");
    EXPECT_TRUE(b->HasKey("name"));
}

// A device that missed a synchronisation writes its old value again; only a
// write that changes the value may outrank the account's newer one.
TEST_F(LocalCloudStoreTest, OnlyAWriteThatChangesTheValueOutranksTheAccount) {
    struct Case {
        const char* name;
        std::function<void(LocalCloudStore&)> rewrite;  // on the stale device, after the newer write elsewhere
        std::int32_t coins;                              // what both read after they synchronise
    };
    const Case cases[] = {
        {"the same value again", [](LocalCloudStore& s) { s.SetInt("coins", 200); }, 5000},
        {"the same value twice", [](LocalCloudStore& s) { s.SetInt("coins", 200); s.SetInt("coins", 200); }, 5000},
        {"a new value", [](LocalCloudStore& s) { s.SetInt("coins", 250); }, 250},
        {"changed and changed back", [](LocalCloudStore& s) { s.SetInt("coins", 1); s.SetInt("coins", 200); }, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        auto stale = Install("stale.json");
        auto other = Install("other.json");
        stale->SetInt("coins", 200);
        ASSERT_TRUE(Sync(*stale).success);
        clock().Advance(60);
        other->SetInt("coins", 5000);
        ASSERT_TRUE(Sync(*other).success);
        clock().Advance(60);
        c.rewrite(*stale);
        EXPECT_TRUE(Sync(*stale).success);
        EXPECT_TRUE(Sync(*other).success);
        EXPECT_EQ(stale->GetInt("coins"), c.coins);
        EXPECT_EQ(other->GetInt("coins"), c.coins);
    }
}

TEST_F(LocalCloudStoreTest, DeviceCopyIsWrittenAtTheEndOfTheFrameAndReadBack) {
    {
        auto a = Install("a.json");
        a->SetBool("flag", true);
        a->SetFloat("f", 0.1f);
        EXPECT_FALSE(fs::exists(dir / "a.json"));
        StepFrame();
        EXPECT_TRUE(fs::exists(dir / "a.json"));
        EXPECT_FALSE(fs::exists(TextFile::TempPathFor(dir / "a.json")));
    }
    auto again = Install("a.json");
    EXPECT_TRUE(again->GetBool("flag"));
    EXPECT_EQ(again->GetFloat("f"), 0.1f);
    EXPECT_EQ(again->GetInt("flag", 7), 7) << "another type reads as the default";
}

TEST_F(LocalCloudStoreTest, ScriptedAnswersAndDamagedFiles) {
    auto a = Install("a.json");
    a->Script().answer = CloudScript::Answer::Fail;
    EXPECT_FALSE(Sync(*a).success);
    a->Script().answer = CloudScript::Answer::Merge;
    a->Script().accountUnavailable = true;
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
    StepFrame();
    EXPECT_NE(blocked->ActiveUser()->status, CloudAccountStatus::Available);
}


TEST_F(LocalCloudStoreTest, AMergeLosesNothingItDoesNotUnderstand) {
    fs::create_directories(account);
    std::ofstream(account / "account.json") << R"({"version":1,"values":{
        "gems":{"type":"int64","value":12345678901,"written":5},
        "coins":{"type":"int","value":999,"written":4102444800},
        "huge":{"type":"float","value":1e300,"written":1}}})";
    auto a = Install("a.json");
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 999);
    a->SetInt("coins", 5);
    EXPECT_EQ(a->GetInt("coins"), 5);
    EXPECT_TRUE(Sync(*a).success);
    EXPECT_EQ(a->GetInt("coins"), 5) << "a local write supersedes a value stamped by a clock that ran ahead";
    EXPECT_FALSE(a->HasKey("huge")) << "a float out of range is skipped";
    std::ifstream in(account / "account.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("12345678901"), std::string::npos) << "an entry of an unknown type is handed on";
}

TEST_F(LocalCloudStoreTest, AnAccountFromANewerVersionIsNeitherReadNorOverwritten) {
    fs::create_directories(account);
    const std::string newer = R"({"version":2,"values":{}})";
    std::ofstream(account / "account.json") << newer;
    auto a = Install("a.json");
    a->SetInt("k", 1);
    EXPECT_FALSE(Sync(*a).success);
    std::ifstream in(account / "account.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, newer);
}

}  // namespace
}  // namespace Zorvik::Platform
