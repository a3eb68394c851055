#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"

namespace Zorvik::Features::Rewards {

// Makes an empty reward from the full name of its kind (namespace and class,
// dot-separated). The registry holds the concrete kinds of the program.
class RewardFactory {
public:
    using Creator = std::function<std::shared_ptr<IRewardable>()>;

    static void Initialize();
    // None, with an error logged, for an empty or unknown name or a kind
    // that cannot be made.
    static std::shared_ptr<IRewardable> CreateReward(const std::string& typeName);
    static std::map<std::string, Creator> GetRegisteredTypes();
    static bool IsTypeRegistered(const std::string& typeName);
    static void Reinitialize();
    static bool IsInitialized() { return isInitialized; }

private:
    struct Kind {
        const char* name;
        Creator create;  // empty for an interface or an abstract kind
        const char* whyNot;
    };
    // Every reward kind of the program, the interface included.
    static const std::vector<Kind>& ProgramKinds();

    static inline std::map<std::string, Creator> rewardTypes;
    static inline bool isInitialized = false;
};

}  // namespace Zorvik::Features::Rewards
