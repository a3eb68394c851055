#pragma once

namespace Zorvik::Features::PiggyBank {

// How a withdraw option is taken.
enum class PurchaseType { WatchAds = 1, Free = 2 };

}  // namespace Zorvik::Features::PiggyBank
