/*
 * Holds a currency's amount and lifetime total in two reactive values, with store writers
 * subscribed to them, so that changing a value is also what saves it. Initialize loads first and
 * attaches the writers afterwards; a synchronisation runs it again through Reload. Gains and
 * payments set the amount, then adjust the total, then publish, so a listener to the records sees
 * both numbers already updated.
 */
#include "economy/currency/GameCurrency.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "economy/currency/SaturatingInt.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features {

void GameCurrency::Read(const Platform::AssetReader& in) {
    BaseGameData::Read(in);
    in.Read("currencyName", currencyName);
    in.Read("icon", icon);
    in.Read("iconText", iconText);
    in.Read("isPersistence", isPersistence);
    in.Read("defaultValue", defaultValue);
}

void GameCurrency::LoadData() {
    Initialize();
    // Kept apart from lifetime_, which Initialize clears: stored there, this subscription would be
    // dropped by the very reload it triggers.
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const SaveHandlers::SavedKeys& keys) {
        const auto ours = [this](const std::string& key) { return SavesUnder(key); };
        if (isPersistence && std::any_of(keys.begin(), keys.end(), ours)) Reload();
    });
}

void GameCurrency::Reload() {
    // Read before Initialize replaces it. A synchronisation that brings 80 where 50 was held gives
    // a record with old value 50 and delta 30.
    const int old = Value();
    Initialize();
    // The views and the star chest follow the amount through the records.
    if (Value() != old) PublishUpdate(kSyncReason, old, SaturatingSub(Value(), old));
}

bool GameCurrency::SavesUnder(std::string_view key) const {
    const std::string own = SaveKey();
    return key == own || key == own + "_total";
}

std::string GameCurrency::SaveKey() const { return runtimeName_.empty() ? Name() : runtimeName_; }

void GameCurrency::Initialize() {
    // Drops the writers of an earlier run first; otherwise the loads below would save through
    // them, and each run would add another pair.
    lifetime_.Clear();
    initialized_ = true;
    if (!isPersistence) {
        valueRef_.SetValue(defaultValue);
        totalValueRef_.SetValue(0);
        return;
    }
    const std::string key = SaveKey();
    const std::string totalKey = key + "_total";
    valueRef_.SetValue(LoadAmount(key));
    // Subscribing hands over the current amount at once, so an amount that LoadAmount corrected is
    // written back straight away. The key is captured by value because the writer outlives this
    // call.
    valueRef_.Subscribe([key](const int& v) { ZKit::SaveLoad::Save(key, v); }).AddTo(lifetime_);
    totalValueRef_.SetValue(ZKit::SaveLoad::Load(totalKey, 0));
    totalValueRef_.Subscribe([totalKey](const int& v) { ZKit::SaveLoad::Save(totalKey, v); }).AddTo(lifetime_);
}

int GameCurrency::LoadAmount(const std::string& key) const {
    const int stored = ZKit::SaveLoad::Load(key, defaultValue);
    // With no saved key the default is returned as it is, without the limits below or a warning. A
    // stored -5, by contrast, is held to 0.
    if (!ZKit::SaveLoad::HasKey(key)) return stored;
    const int held = std::max(0, std::min(stored, StoredAmountCap()));
    if (held != stored)
        Platform::Log::Warning("Currency \"" + key + "\": the stored amount " + std::to_string(stored) +
                               " is held to " + std::to_string(held));
    return held;
}

GameCurrency* GameCurrency::Currency() const { return const_cast<GameCurrency*>(this); }
std::shared_ptr<Platform::Sprite> GameCurrency::Icon() const { return icon.Shared(); }
std::string GameCurrency::CurrencyName() const { return currencyName; }
std::string GameCurrency::IconText() const { return "<sprite name=\"" + iconText + "\">"; }
std::string GameCurrency::GetValueString() const { return std::to_string(Value()); }

// Current is read at this moment, not computed as oldValue + delta; the two differ when the amount
// was capped. A refillable currency at 4 of 5 that gains 3 reports delta 3 and current 5.
void GameCurrency::PublishUpdate(const std::string& reason, int oldValue, int delta) {
    onValueUpdate_.OnNext({Platform::Handle<GameCurrency>(this), reason, oldValue, delta, Value()});
}

bool GameCurrency::GainValue(int v, const std::string& reason) {
    const int old = Value();
    SetAmount(SaturatingAdd(old, v));
    if (v > 0 && isPersistence) totalValueRef_.SetValue(SaturatingAdd(TotalValue(), v));
    PublishGain(v);
    PublishUpdate(reason, old, v);
    return true;
}

bool GameCurrency::PayValue(int v, const std::string& reason) {
    if (Value() < v) return false;
    const int old = Value();
    SetAmount(SaturatingSub(old, v));
    // A negative payment counts as a gain: paying -3 from 10 leaves 13, raises the total by 3, and
    // publishes -3 on OnPay but +3 in the record.
    if (v < 0 && isPersistence) totalValueRef_.SetValue(SaturatingSub(TotalValue(), v));
    PublishPay(v);
    PublishUpdate(reason, old, SaturatingNegate(v));
    return true;
}

// Does not check the funds as PayValue does, so the amount may fall below 0. A delta of 0 takes
// the payment branch.
void GameCurrency::ChangeValue(int delta) {
    const int old = Value();
    SetAmount(SaturatingAdd(old, delta));
    if (delta > 0) {
        if (isPersistence) totalValueRef_.SetValue(SaturatingAdd(TotalValue(), delta));
        PublishGain(delta);
    } else {
        PublishPay(SaturatingNegate(delta));
    }
    PublishUpdate("test_change", old, delta);
}

Platform::Subscription GameCurrency::ListenToValueChange(std::function<void(int)> action) {
    return valueRef_.Subscribe([action = std::move(action)](const int& v) { action(v); });
}

}  // namespace Zorvik::Features
