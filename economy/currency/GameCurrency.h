#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/sdk/BaseGameData.h"
#include "economy/currency/ICurrencyInfoProvider.h"
#include "economy/currency/ISavableData.h"
#include "platform/2d/Sprite.h"
#include "platform/object/Object.h"
#include "platform/assets/AssetRef.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features {

// A currency (coins, stars, bricks, ...): its amount and lifetime total of
// gains, saved under the asset's name ("<name>" and "<name>_total"), and a
// record of every gain and payment.
//
// Inside one change the new amount reaches its subscribers first (the store
// writer, then a refillable currency's own handler, then the others), then
// the total changes, then OnGain / OnPay and last OnValueUpdate publish.
class GameCurrency : public BaseGameData, public ISavableData, public ICurrencyInfoProvider {
public:
    struct ValueChangeData {
        Platform::Handle<GameCurrency> Currency;
        std::string Reason;
        int OldValue = 0;
        int Delta = 0;  // signed
        int Current = 0;
    };

    // Editor fields.
    std::string currencyName;  // the display name the registry looks up
    Platform::AssetRef<Platform::Sprite> icon;
    std::string iconText;  // the icon's name in the text labels' sprite set
    bool isPersistence = true;
    int defaultValue = 0;

    // The reason of the record of an amount a synchronisation brought in.
    static constexpr const char* kSyncReason = "cloud_sync";

    // Loads the saved state: runs Initialize, and again whenever a
    // synchronisation changes one of the currency's saved keys, followed by
    // a record of the change of amount (kSyncReason) if there was one.
    void LoadData() override;
    // Whether `key` is one the currency saves under.
    virtual bool SavesUnder(std::string_view key) const;
    // The asset's name.
    std::string SaveKey() const override;
    void Initialize() override;

    GameCurrency* Currency() const override;
    std::shared_ptr<Platform::Sprite> Icon() const override;
    std::string CurrencyName() const override;
    // The inline sprite tag: <sprite name="iconText">.
    std::string IconText() const override;
    virtual std::string GetValueString() const;
    // Adds v (a negative v lowers the amount, below 0 if need be); always true.
    virtual bool GainValue(int v, const std::string& reason);
    // Takes v away; false, changing and publishing nothing, when fewer are held.
    virtual bool PayValue(int v, const std::string& reason);

    int Value() const { return valueRef_.Value(); }
    Platform::ReactiveValue<int>& ValueRef() { return valueRef_; }
    int TotalValue() const { return totalValueRef_.Value(); }
    bool IsInitialized() const { return initialized_; }

    Platform::Observable<ValueChangeData> OnValueUpdate() const { return onValueUpdate_.AsObservable(); }
    Platform::Observable<int> OnPay() const { return onPay_.AsObservable(); }
    Platform::Observable<int> OnGain() const { return onGain_.AsObservable(); }

    // A signed change with the reason "test_change".
    void ChangeValue(int delta);
    // The current amount at once, then every later amount.
    Platform::Subscription ListenToValueChange(std::function<void(int)> action);

    // A persistent currency made at run time, saved under `name`.
    template <class T>
    static std::shared_ptr<T> CreatePersistenceCurrency(const std::string& name, const std::string& iconText,
                                                        Platform::AssetRef<Platform::Sprite> icon,
                                                        Platform::AssetRef<Platform::Sprite> /*bigIcon*/) {
        auto made = std::make_shared<T>();
        GameCurrency& c = *made;
        c.runtimeName_ = name;
        c.currencyName = name;
        c.iconText = iconText;
        c.icon = std::move(icon);
        c.isPersistence = true;
        return made;
    }

protected:
    void Read(const Platform::AssetReader& in) override;

    // The most a stored amount may be; more is held to it, with a warning,
    // as is a stored amount below 0.
    virtual int StoredAmountCap() const { return std::numeric_limits<int>::max(); }
    // Sets the amount; its subscribers run inside.
    void SetAmount(int v) { valueRef_.SetValue(v); }
    void PublishGain(int v) { onGain_.OnNext(v); }
    void PublishPay(int v) { onPay_.OnNext(v); }
    void PublishUpdate(const std::string& reason, int oldValue, int delta);
    // Subscriptions that last until the next Initialize or the asset's end.
    Platform::CompositeSubscription& Lifetime() { return lifetime_; }

private:
    int LoadAmount(const std::string& key) const;
    void Reload();

    std::string runtimeName_;
    Platform::ReactiveValue<int> valueRef_{0};
    Platform::ReactiveValue<int> totalValueRef_{0};
    Platform::Subject<ValueChangeData> onValueUpdate_;
    Platform::Subject<int> onPay_;
    Platform::Subject<int> onGain_;
    Platform::CompositeSubscription lifetime_;
    Platform::Subscription syncReload_;
    bool initialized_ = false;
};

}  // namespace Zorvik::Features
