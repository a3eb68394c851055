#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::Rewards {

// Rewards written in a data asset: each entry an object with the reward
// kind's full name under "$type" and the kind's record beside it. Read with
// the asset; made into rewards when first asked for, once the currencies
// and items they name are loaded.
class RewardEntries {
public:
    // The list under `field`; entries that are not rewards are left out with
    // a warning.
    void ReadList(const Platform::AssetReader& in, std::string_view field);
    // One entry under `field`; null or absent reads as no reward.
    void ReadOne(const Platform::AssetReader& in, std::string_view field);
    // One entry given as its JSON value (null for none); `where` names it in warnings.
    void ReadValue(const Platform::AssetReader& in, const std::string& where, const Platform::AssetReader::Json* value);

    std::size_t Size() const { return records_.size(); }
    // The rewards in file order. An entry whose currency or item is not
    // loaded is skipped with a warning naming `owner`; with `keepPlaces` it
    // stays as a null entry so later positions keep their place.
    std::vector<std::shared_ptr<IRewardable>> Make(const std::string& owner, bool keepPlaces) const;

    // One reward from its kind and record; null, with a warning naming
    // `owner`, when it cannot be made.
    static std::shared_ptr<IRewardable> MakeOne(const std::string& type, const std::string& record,
                                                const std::string& owner);

private:
    struct Record {
        std::string type;
        std::string record;
    };
    static bool ReadEntry(const Platform::AssetReader& in, const std::string& where,
                          const Platform::AssetReader::Json& entry, Record& out);
    std::vector<Record> records_;
};

}  // namespace Zorvik::Features::Rewards
