#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class UIInput;
class UILabel;
}  // namespace eng
class CashGoldMgr;
class StoreBoxPopUp;

// The options' event-code tab: a code of the event table gives once coins, jellybeans or a box.
class TabEventCtrl : public eng::Component {
  public:
    static constexpr int kCodeLimit = 20;

    eng::Ref<eng::UILabel> uiTitle, EventText, Summit;
    // Shows what is typed into the input.
    eng::Ref<eng::UILabel> EnterCodeLabel;
    eng::Ref<eng::UIInput> inputCode;
    eng::Ref<CashGoldMgr> cashgoldMgr;
    // The store box pop-up that opens a box code's box.
    eng::Ref<StoreBoxPopUp> objBoxPopUp;

    void OnEnable() override;
    void SummitEventCode();

    // The typed code as it is looked up: the blanks around it removed.
    static std::string CodeOf(const std::string& typed);
};
