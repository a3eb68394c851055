#pragma once

#include <string>
#include <vector>

#include "features/piggybank/ui/PiggyBankWithdrawItemUI.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::PiggyBank::UI {

// The list of withdraw options, one entry each from the template, in order.
class PiggyBankWithdrawPartUI final : public Platform::Component {
public:
    std::string itemPrefab;  // template key of a PiggyBankWithdrawItemUI
    Platform::Handle<Platform::GameObject> content;

    void InitializeUI();
    void ClearUI();
    const std::vector<Platform::Handle<PiggyBankWithdrawItemUI>>& Items() const { return items_; }

protected:
    void Start() override { InitializeUI(); }

private:
    std::vector<Platform::Handle<PiggyBankWithdrawItemUI>> items_;
};

}  // namespace Zorvik::Features::PiggyBank::UI
