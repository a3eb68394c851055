/*
 * Plays reward claims in the real program with boosters already at their limit and checks that the
 * player is told and the saved amounts stay right. Each case seeds cloud-device.json, replays a
 * pointer script and is judged by the scene dump, the entries read back from the store and the
 * output. The loop at the end does what the cases share, including the check of the toast, and
 * then calls the case's own check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ChildProcess.h"
#include "tests/app/StoreFiles.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A saved daily record of today (no reset at start) on package `package`.
Json TodaysDaily(int package, bool giftTaken) {
    return {{"daily_time", Played("string", std::to_string(Today()), 1)},
            {"DAILY_REWARD_LAST_DATE", Played("string", DateText(NowSeconds() - 60), 1)},
            {"DAILY_REWARD_FREE_CLAIMED", Played("bool", giftTaken, 1)},
            {"DAILY_REWARD_CURRENT_PACKAGE", Played("int", package, 1)}};
}

Json Int(int value) { return Played("int", value, 1); }

// The inventory record holding 999 of each booster named.
Json FullBoosters(const std::vector<std::string>& ids) {
    Json items = Json::object();
    // Each item is stored as text within the text: Shuffle maps to the string {"Quantity":999} and
    // not to an object. Held undoes both layers.
    for (const auto& id : ids) items[id] = Json{{"Quantity", 999}}.dump();
    return Played("string", items.dump(), 1);
}

// How many of `id` the saved inventory holds (0 when none).
int Held(const Json& entries, const std::string& id) {
    const Json value = EntryValue(entries, "inventory_items");
    if (!value.is_string()) return 0;
    const Json items = Json::parse(value.get<std::string>(), nullptr, false);
    // On a const value operator[] needs the key to exist, so contains comes first.
    if (!items.is_object() || !items.contains(id)) return 0;
    const Json item = Json::parse(items[id].get<std::string>(), nullptr, false);
    return item.is_object() ? item.value("Quantity", 0) : 0;
}

// The texts of the dump's active objects at paths ending in `tail`.
std::vector<std::string> ActiveTexts(const Json& dump, const std::string& tail) {
    std::vector<std::string> out;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        // An active object without a text gives an empty entry, so it still counts when the whole
        // list is compared.
        if (o["active"] == true && path.ends_with(tail)) out.push_back(o.value("text", std::string()));
    }
    return out;
}

bool ActiveObject(const Json& dump, const std::string& path) {
    // The whole path must match, so an object of the same name below another one is not found.
    // Where a check expects false, a misspelt path would pass unnoticed.
    for (const auto& o : dump["objects"])
        if (o["path"] == path && o["active"] == true) return true;
    return false;
}

// One refused reward: toast is the full text of the single toast expected, and check holds what is
// particular to the case.
struct Case {
    const char* name;
    Json saved;  // entries over a player past the first levels
    const char* script;
    const char* toast;
    std::function<void(const Json& dump, const Json& store, const std::string& out)> check;
};

// A reward the inventory has no room for, asked for with the pointer in the
// real program: one toast names the booster, nothing is taken or granted,
// no advert plays, and the rewards popup shows only what was granted.
TEST(RefusalToastTest, ARewardAtABoostersCapIsToldAndTakesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-refusals-" + std::to_string(::getpid()));
    Json gift = TodaysDaily(1, false);  // the free gift: one Auto Pack
    gift["inventory_items"] = FullBoosters({"AutoPack"});
    Json advert = TodaysDaily(2, true);  // the first advert reward: Shuffle x 2
    advert["inventory_items"] = FullBoosters({"Shuffle"});
    const Case cases[] = {
        {"the daily gift", gift, "LobbyDailyGift.pointer", "You can't hold more Auto Pack",
         [](const Json&, const Json& store, const std::string& out) {
             // Holds for false and for a missing entry alike; a saved true would mean that the
             // gift is used up.
             EXPECT_NE(EntryValue(store, "DAILY_REWARD_FREE_CLAIMED"), true);
             EXPECT_EQ(Held(store, "AutoPack"), 999);
             EXPECT_EQ(out.find("DailyFreeReward"), std::string::npos) << "no claim was tracked";
         }},
        {"a daily advert reward", advert, "LobbyDailyAdvert.pointer", "You can't hold more Shuffle",
         [](const Json& dump, const Json& store, const std::string&) {
             EXPECT_FALSE(ActiveObject(dump, "AdOverlay")) << "no advert plays";
             const Json watched = EntryValue(store, "DAILY_REWARD_CURRENT_WATCHED_ADS");
             // The counter may not have been written yet, so a missing entry is as good as 0.
             EXPECT_TRUE(watched.is_null() || watched == 0) << watched;
             EXPECT_EQ(Held(store, "Shuffle"), 999);
         }},
        {"the piggy bank's bonus booster",
         {{"PIGGY_BANK_ACCUMULATED", Int(260)}, {"Coin", Int(600)}, {"inventory_items", FullBoosters({"Shuffle"})}},
         "LobbyPiggyWithdraw.pointer", "You can't hold more Shuffle",
         [](const Json& dump, const Json& store, const std::string&) {
             EXPECT_EQ(ActiveTexts(dump, "RewardIconUI(Clone)/Description"), std::vector<std::string>{"x250"})
                 << "the popup shows the coins alone";
             // 600 + 250 = 850: the coins are paid although the booster is refused, and the bank
             // is emptied.
             EXPECT_EQ(EntryValue(store, "Coin"), 850);
             EXPECT_EQ(EntryValue(store, "PIGGY_BANK_ACCUMULATED"), 0);
             EXPECT_EQ(Held(store, "Shuffle"), 999);
         }},
        {"the starter bundle",
         {{"Heart", Int(0)}, {"Coin", Int(600)}, {"inventory_items", FullBoosters({"AutoPack", "Shuffle"})}},
         "LobbyStarterBundle.pointer", "You can't hold more Auto Pack",
         [](const Json& dump, const Json& store, const std::string&) {
             // Both boosters are full, yet a single toast names one of them. Unlike the piggy
             // bank, the bundle is refused as a whole, so the coins stay at 600.
             EXPECT_TRUE(ActiveObject(dump, "ShopInGame(Clone)")) << "the shop is still open";
             EXPECT_FALSE(ActiveObject(dump, "ShowRewardPopup(Clone)"));
             EXPECT_EQ(EntryValue(store, "Coin"), 600);
             // A refused bundle must not count as bought: the entry is absent, not 0.
             EXPECT_TRUE(EntryValue(store, "ShopItemPack_RewardCount_Starter Bundle").is_null());
             EXPECT_EQ(Held(store, "AutoPack"), 999);
             EXPECT_EQ(Held(store, "Shuffle"), 999);
         }},
        {"a building part's booster",
         {{"Brick", Int(1)},
          {"Building_Bakery(Clone)",
           Played("string", R"({"buildingPartCurrentBricks":[10,15,19,0]})", 1)},
          {"inventory_items", FullBoosters({"Shuffle"})}},
         "LobbyBuildLastBrick.pointer", "You can't hold more Shuffle",
         [](const Json& dump, const Json& store, const std::string&) {
             EXPECT_TRUE(ActiveObject(dump, "BuildingPartCompletePopup")) << "the part is complete";
             // The one brick takes the third part from 19 to 20, so the part is finished and only
             // its booster is held back. The record is compared as exact text, so spacing and key
             // order matter.
             EXPECT_EQ(EntryValue(store, "Building_Bakery(Clone)"), R"({"buildingPartCurrentBricks":[10,15,20,0]})");
             EXPECT_EQ(Held(store, "Shuffle"), 999);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases seed different entries, and one left over from the case before could change
        // the outcome.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Json values = c.saved;
        values["LevelGamePlay"] = Int(4);
        AddEntries(dir / "cloud-device.json", values);

        const fs::path dump = dir / "dump.json";
        // The 230 frames have to cover the script's clicks, and the dump has to catch the toast
        // before it destroys its object, 2.3 s after Show at the defaults.
        ChildProcess game(EMBERLANE_BINARY,
                          {"--headless", "--seed", "1", "--frames", "230", "--data-dir", dir.string(), "--cloud-dir",
                           (dir / "cloud").string(), "--pointer-script", (kScripts / c.script).string(),
                           "--dump-scene", dump.string()},
                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        ASSERT_TRUE(game.Started());
        ASSERT_EQ(game.Wait(60), 0) << game.Output();
        const Json scene = ReadJsonFile(dump);
        ASSERT_TRUE(scene.is_object()) << game.Output();
        EXPECT_EQ(scene["scene"], "LobbyScene");
        // The whole list is compared, so a second toast fails the case just as a missing one does.
        EXPECT_EQ(ActiveTexts(scene, "Toast(Clone)/Message"), std::vector<std::string>{c.toast});
        c.check(scene, StoreEntries(dir / "cloud-device.json"), game.Output());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Zorvik::Testing
