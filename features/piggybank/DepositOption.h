#pragma once

#include <string>

#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::PiggyBank {

// The deposit rate: `inputAmount` of the currency (by name) buys
// `outputAmount` units in the bank.
struct DepositOption {
    std::string currency;
    int inputAmount = 10;
    int outputAmount = 1;

    void Read(const Platform::AssetReader& in) {
        in.Read("currency", currency);
        in.Read("inputAmount", inputAmount);
        in.Read("outputAmount", outputAmount);
    }
};

}  // namespace Zorvik::Features::PiggyBank
