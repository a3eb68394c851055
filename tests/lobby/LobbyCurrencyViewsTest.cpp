#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sdk/ZKitRuntime.h"
#include "economy/currency/Utilities.h"
#include "economy/hearts/HeartCurrency.h"
#include "economy/ui/CurrencyInfo.h"
#include "economy/ui/CurrencyText.h"
#include "economy/ui/RefillableCurrencyText.h"
#include "lobby/hearts/HeartInfo.h"
#include "lobby/hearts/PlayBtn.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/BootedLobby.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::UIComponents::CurrencyInfo;

constexpr const char* kPlay = "LobbyCanvas/PlayButton";
constexpr const char* kHearts = "LobbyCanvas/CurrencyBar/Hearts";

class LobbyCurrencyViewsTest : public Testing::BootedLobby<Zorvik::Platform::Testing::EngineTest> {
protected:
    // A label on the lobby's canvas.
    TextLabel& Label(const std::string& name) {
        auto& go = UiBuild::Child(engine(), name, *Find("LobbyCanvas"));
        return UiBuild::Label(go, "", 40, Color::White(), false);
    }
    HeartCurrency& Hearts() { return dynamic_cast<HeartCurrency&>(Currency("Heart")); }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<TextLabel>()->Text(); }
    // Opens the lobby with `hearts` held and an unlimited period of `unlimited` seconds left.
    void OpenWithHearts(int hearts, int unlimited = 0) {
        Start(0, [&](CloudKeyValueStore& s) {
            s.SetInt("Heart", hearts);
            if (unlimited)
                s.SetString("unlimitedEndTime_Heart", std::to_string(static_cast<long long>(clock().Now()) + unlimited));
        });
        StepFrame();
    }
};

// Before start-up has finished the view leaves its text; then it shows the
// currency and follows it.
TEST_F(LobbyCurrencyViewsTest, CurrencyInfoWaitsForStartUpThenFollows) {
    Start(0);
    engine().Service<Zorvik::ZKitRuntime>().finishLoad = false;
    TextLabel& text = Label("Coins");
    text.SetPlainText("...");
    auto& view = text.gameObject().AddComponent<CurrencyInfo>();
    view.currencyReference = "currency.coin";
    view.currencyText = text;
    StepFrames(10);
    EXPECT_EQ(text.Text(), "...");
    engine().Service<Zorvik::ZKitRuntime>().finishLoad = true;
    StepFrames(3);
    EXPECT_EQ(text.Text(), "200");
    Currency("Coin").GainValue(15, "test");
    EXPECT_EQ(text.Text(), "215");
}

TEST_F(LobbyCurrencyViewsTest, CurrencyInfoPlaceholdersAndIconText) {
    Start(0);
    struct Case {
        const char* name;
        std::string key;
        bool iconText;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"no reference", "", false, "ERR"},
        {"a key not in the catalog", "currency.none", false, "ERR"},
        {"a key that is no currency", "zkit_config", false, "LOAD FAILED"},
        {"a refillable currency with its icon in the text", "currency.heart", true, "<sprite name=\"heart\"> 5/5"},
        {"the plain amount", "currency.brick", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLabel& text = Label(c.name);
        auto& view = text.gameObject().AddComponent<CurrencyInfo>();
        view.currencyReference = c.key;
        view.currencyText = text;
        view.useIconText = c.iconText;
        StepFrames(3);
        EXPECT_EQ(text.Text(), c.shown);
    }
}

// A view whose value text runs into a library exception.
class FailingCurrencyInfo final : public CurrencyInfo {
protected:
    void SetCurrencyText() override { static_cast<void>(std::string().at(1)); }
};

// An exception in the set-up: "EXC" and the error line; the load is given
// back and the view follows nothing.
TEST_F(LobbyCurrencyViewsTest, AnExceptionInTheSetUpShowsEXC) {
    Start(0);
    auto& loader = engine().Service<AssetLoader>();
    const int held = loader.ReferenceCount("currency.coin");
    TextLabel& text = Label("Coins");
    auto& view = text.gameObject().AddComponent<FailingCurrencyInfo>();
    view.currencyReference = "currency.coin";
    view.currencyText = text;
    StepFrames(3);
    EXPECT_EQ(text.Text(), "EXC");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception during currency loading or setup: "));
    EXPECT_EQ(loader.ReferenceCount("currency.coin"), held) << "the load is given back";
    EXPECT_EQ(view.LoadedCurrency(), nullptr);
    Currency("Coin").GainValue(15, "test");
    EXPECT_EQ(text.Text(), "EXC");
}

TEST_F(LobbyCurrencyViewsTest, AmountLabelsFollowTheirCurrency) {
    Start(0);
    TextLabel& coins = Label("CoinText");
    auto& plain = coins.gameObject().AddComponent<Zorvik::UIComponents::CurrencyText>();
    plain.NameCurrency = "Coin";
    plain.energyText = coins;
    TextLabel& amount = Label("HeartAmount");
    TextLabel& countdown = Label("HeartCountdown");
    auto& refill = amount.gameObject().AddComponent<Zorvik::UIComponents::RefillableCurrencyText>();
    refill.energy = std::dynamic_pointer_cast<Zorvik::Features::RefillableCurrency>(
        std::shared_ptr<Zorvik::Features::GameCurrency>(&Currency("Heart"), [](auto*) {}));
    refill.energyText = amount;
    refill.timeTilNextEnergyText = countdown;
    StepFrame();
    EXPECT_EQ(coins.Text(), "");  // nothing before the first change
    EXPECT_EQ(amount.Text(), "5/5");
    EXPECT_FALSE(countdown.gameObject().ActiveSelf());  // full: no countdown
    Currency("Coin").GainValue(1, "test");
    Currency("Heart").PayValue(1, "test");
    StepFrame();
    EXPECT_EQ(coins.Text(), "201");
    EXPECT_EQ(amount.Text(), "4/5");
    EXPECT_TRUE(countdown.gameObject().ActiveSelf());
    EXPECT_EQ(countdown.Text(), "00:29:59");  // a frame after the payment
}

// Hearts at their cap, then one paid: the countdown to the next heart.
TEST_F(LobbyCurrencyViewsTest, HeartCountdownReadsFullAtTheCap) {
    OpenWithHearts(5);
    EXPECT_EQ(Text(std::string(kHearts) + "/Normal/Text"), "5/5");
    EXPECT_EQ(Text(std::string(kHearts) + "/Normal/Cooldown/Text"), "Full");
    Hearts().PayValue(1, "test");
    StepFrame();
    EXPECT_EQ(Text(std::string(kHearts) + "/Normal/Text"), "4/5");
    EXPECT_EQ(Text(std::string(kHearts) + "/Normal/Cooldown/Text"), "00:30:00");
    StepSeconds(2);
    EXPECT_EQ(Text(std::string(kHearts) + "/Normal/Cooldown/Text"), "00:29:58");
}

// Opened during an unlimited period of about 2 h 5 min: the time left at
// once, counting down each second; a grant shows the whole, longer time
// left; the normal look returns within a second of the end.
TEST_F(LobbyCurrencyViewsTest, TheUnlimitedLookCountsDownToTheEnd) {
    OpenWithHearts(2, 7500);
    const std::string time = std::string(kHearts) + "/Unlimited/Time";
    const auto shows = [&](int seconds) { return Zorvik::Features::Utilities::FormatTimeFromSeconds(seconds, true); };
    const int left = Hearts().GetUnlimitedTimeRemaining();
    ASSERT_GT(left, 7490);
    EXPECT_TRUE(Active(std::string(kHearts) + "/Unlimited"));
    EXPECT_FALSE(Active(std::string(kHearts) + "/Normal"));
    EXPECT_EQ(Text(time).substr(0, 6), "02:04:");
    EXPECT_EQ(Text(time), shows(left));
    StepSeconds(1.02);
    EXPECT_EQ(Text(time), shows(left - 1));
    Hearts().GrantUnlimitedHeart(3600);
    EXPECT_EQ(Text(time), shows(left - 1 + 3600));
    StepSeconds(1.02);
    EXPECT_EQ(Text(time), shows(left - 2 + 3600));  // one ticker: one second a second
    clock().Advance(left - 2 + 3600 - 1);
    StepSeconds(1.02);
    StepSeconds(1.02);
    EXPECT_TRUE(Active(std::string(kHearts) + "/Normal"));
    EXPECT_FALSE(Active(std::string(kHearts) + "/Unlimited"));
    EXPECT_EQ(Text(time), "");
}

struct PlayCase {
    const char* name;
    int hearts;
    int unlimited;
    int heartsAfter;
    bool loadsLevel;
};

const PlayCase kPlayCases[] = {
    {"three hearts", 3, 0, 2, true},
    {"no heart: the refill popup", 0, 0, 0, false},
    {"no heart during an unlimited period: nothing paid", 0, 600, 0, true},
};

class PlayCaseTest : public LobbyCurrencyViewsTest, public ::testing::WithParamInterface<PlayCase> {};

// The play button pays once, however often it is pressed while the level loads.
TEST_P(PlayCaseTest, PaysOneHeartOrOpensTheRefillPopup) {
    const PlayCase& c = GetParam();
    SCOPED_TRACE(c.name);
    OpenWithHearts(c.hearts, c.unlimited);
    auto& play = *Find(kPlay)->GetComponent<PlayBtn>();
    play.Play();
    play.Play();  // again before the level scene has loaded
    EXPECT_EQ(Hearts().Value(), c.heartsAfter);
    EXPECT_EQ(Active("RefillHeartPopup(Clone)"), !c.loadsLevel);
    StepFrames(3);
    EXPECT_EQ(SceneName(), c.loadsLevel ? "GamePlayScene" : "LobbyScene");
    EXPECT_EQ(Saved().GetInt("Heart"), c.heartsAfter);
}

INSTANTIATE_TEST_SUITE_P(Hearts, PlayCaseTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace Emberlane
