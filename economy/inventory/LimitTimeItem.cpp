#include "economy/inventory/LimitTimeItem.h"

#include "economy/StoredRecord.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::Inventory {
namespace {

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

// A set time is written as local, with the ticks of the instant in UTC.
std::int64_t Pack(std::int64_t ticks) {
    if (ticks == 0) return 0;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

// Ticks of a packed time, or nothing when they lie outside the calendar.
std::optional<std::int64_t> Unpack(std::int64_t packed) {
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    if (ticks > LimitTimeItem::kMaxTicks) return std::nullopt;
    return ticks;
}

std::int64_t AddSeconds(std::int64_t ticks, double seconds) {
    const double sum = static_cast<double>(ticks) + seconds * static_cast<double>(LimitTimeItem::kTicksPerSecond);
    if (!(sum > 0)) return 0;
    if (sum >= static_cast<double>(LimitTimeItem::kMaxTicks)) return LimitTimeItem::kMaxTicks;
    return static_cast<std::int64_t>(sum);
}

}  // namespace

std::int64_t LimitTimeItem::TicksFromUnixSeconds(double unixSeconds) {
    return AddSeconds(kUnixEpochTicks, unixSeconds);
}

std::int64_t LimitTimeItem::NowTicks() { return TicksFromUnixSeconds(Platform::Engine::Current().UtcNow()); }

void LimitTimeItem::Read(const Platform::AssetReader& in) {
    GameItem::Read(in);
    in.Read("durationInSeconds", durationInSeconds);
}

void LimitTimeItem::CopyFieldsFrom(const GameItem& from) {
    GameItem::CopyFieldsFrom(from);
    if (auto* limit = dynamic_cast<const LimitTimeItem*>(&from)) durationInSeconds = limit->durationInSeconds;
}

void LimitTimeItem::SetAcquisitionTime(double unixSeconds) {
    acquisitionTime_ = TicksFromUnixSeconds(unixSeconds);
    expirationTime_ = AddSeconds(acquisitionTime_, durationInSeconds);
    hasExpired_ = false;
}

void LimitTimeItem::ExtendDuration(float seconds) { expirationTime_ = AddSeconds(expirationTime_, seconds); }

bool LimitTimeItem::HasExpired() const { return hasExpired_ || NowTicks() >= expirationTime_; }

Platform::TimeSpan LimitTimeItem::TimeRemaining() const {
    if (HasExpired()) return {};
    return Platform::TimeSpan::FromMilliseconds((expirationTime_ - NowTicks()) / 10'000);
}

bool LimitTimeItem::CheckIfExpired() {
    const bool wasExpired = hasExpired_;
    hasExpired_ = NowTicks() >= expirationTime_;
    if (wasExpired || !hasExpired_) return hasExpired_;
    if (Quantity() > 0) {
        if (auto* inventory = InventoryManager::Instance()) inventory->RemoveItem(ItemId(), Quantity());
        return true;
    }
    return hasExpired_;
}

std::string LimitTimeItem::Serialize() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Quantity"] = Quantity();
    record["AcquisitionTime"] = Pack(acquisitionTime_);
    record["ExpirationTime"] = Pack(expirationTime_);
    record["HasExpired"] = hasExpired_;
    return record.dump();
}

bool LimitTimeItem::Deserialize(const std::string& data) {
    std::string why;
    const auto record = StoredRecord::ParseObject(data);
    if (!record) why = "not a JSON object: \"" + data + "\"";
    std::optional<std::int64_t> acquired, expires;
    std::optional<bool> expired;
    auto readTime = [&](const char* member, std::optional<std::int64_t>& out) {
        if (!why.empty() || !record->contains(member)) return;
        const auto packed = StoredRecord::Integer(*record, member);
        out = packed ? Unpack(*packed) : std::nullopt;
        if (!out) why = std::string("\"") + member + "\" is not a date-time";
    };
    readTime("AcquisitionTime", acquired);
    readTime("ExpirationTime", expires);
    if (why.empty() && record->contains("HasExpired")) {
        expired = StoredRecord::Boolean(*record, "HasExpired");
        if (!expired) why = "\"HasExpired\" is not a boolean";
    }
    std::optional<int> quantity;
    if (why.empty()) {
        quantity = ReadQuantity(*record, "LimitTimeItem");
        if (!quantity) why = "no whole \"Quantity\"";
    }
    if (!why.empty()) {
        Platform::Log::Error("Failed to deserialize LimitTimeItem data: " + why);
        return GameItem::Deserialize(data);
    }
    SetQuantity(*quantity);
    if (acquired) acquisitionTime_ = *acquired;
    if (expires) expirationTime_ = *expires;
    if (expired) hasExpired_ = *expired;
    CheckIfExpired();
    return true;
}

}  // namespace Zorvik::Features::Inventory
