// The cloud store's files: the input is both the device copy and the
// account. They are read, merged and written back; what the store writes
// must read back without being taken for damaged.
#include "fuzz/support/FuzzGame.h"
#include "platform/base/Log.h"
#include "platform/cloud/LocalCloudStore.h"

using namespace Zorvik;
using Platform::LocalCloudStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzGame game("cloud_store");
    const std::string text = Fuzzing::Text(data, size);
    game.ClearFolder();
    game.Write("device.json", text);
    game.Write("account/account.json", text);
    const auto device = game.Folder() / "device.json";
    const auto account = game.Folder() / "account";
    {
        LocalCloudStore store(game.engine(), device, account);
        // A group merged as one record: the account's values, one the device
        // holds and one neither may hold.
        store.MergeAsOneRecord({"daily_time", "inventory_items", "fuzz"},
                               [](const Platform::CloudRecord& mine, const Platform::CloudRecord& theirs) {
                                   Platform::CloudRecord merged = theirs;
                                   if (auto it = mine.find("fuzz"); it != mine.end()) merged["fuzz"] = it->second;
                                   merged["inventory_items"] = std::string("{}");
                                   return merged;
                               });
        store.GetInt("LevelGamePlay");
        store.GetString("inventory_items");
        store.SetInt("fuzz", store.GetInt("fuzz", 1));  // a default, when the key was missing
        store.SetStringAsDefault("daily_time", "0");
        store.KeepAsSaved("inventory_items");
        bool answered = false;
        store.Synchronize([&](const Platform::CloudSyncResult&) { answered = true; });
        game.Step();
        Fuzzing::Check(answered, "a synchronisation answers on the next frame");
        store.Flush();
    }
    Platform::LogCapture log;
    LocalCloudStore again(game.engine(), device, account);
    bool answered = false;
    again.Synchronize([&](const Platform::CloudSyncResult&) { answered = true; });
    game.Step();
    Fuzzing::Check(!log.Contains(Platform::LogLevel::Error, "damaged"), "the store reads back what it wrote");
    return 0;
}
