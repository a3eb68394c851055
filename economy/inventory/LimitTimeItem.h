#pragma once

#include <cstdint>

#include "economy/inventory/GameItem.h"
#include "platform/base/TimeSpan.h"

namespace Zorvik::Features::Inventory {

// An item that expires `durationInSeconds` after it was acquired. An unset
// expiry counts as passed. Record: {"Quantity":n,"AcquisitionTime":t,
// "ExpirationTime":t,"HasExpired":b}, the times as packed date-times: bits 0
// to 61 the 100 ns ticks since 0001-01-01 00:00:00, bits 62 and 63 the kind
// (0 unspecified, 1 UTC, 2 local; local ticks are those of the same instant
// in UTC); 0 is unset.
class LimitTimeItem : public GameItem {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // Editor field.
    float durationInSeconds = 3600;

    std::string Serialize() const override;
    // Reads the quantity and the times given, then checks the expiry; a
    // record it cannot read is logged and read for its quantity alone.
    bool Deserialize(const std::string& data) override;

    // `unixSeconds`: the moment acquired; the expiry follows from the duration.
    void SetAcquisitionTime(double unixSeconds);
    void ExtendDuration(float seconds);
    bool HasExpired() const;
    Platform::TimeSpan TimeRemaining() const;
    // Marks the item expired once the expiry has passed; a fresh expiry
    // removes the whole quantity through the inventory.
    bool CheckIfExpired();

    // Ticks since 0001-01-01 (UTC), 0 when unset.
    std::int64_t AcquisitionTicks() const { return acquisitionTime_; }
    std::int64_t ExpirationTicks() const { return expirationTime_; }
    static std::int64_t TicksFromUnixSeconds(double unixSeconds);

protected:
    void Read(const Platform::AssetReader& in) override;
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<LimitTimeItem>(); }
    void CopyFieldsFrom(const GameItem& from) override;

private:
    static std::int64_t NowTicks();
    std::int64_t acquisitionTime_ = 0;
    std::int64_t expirationTime_ = 0;
    bool hasExpired_ = false;
};

}  // namespace Zorvik::Features::Inventory
