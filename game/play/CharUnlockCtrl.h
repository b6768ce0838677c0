#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class UILabel;
}
class GameOverCtrl;

// The character-unlock pop-up of the results chain: one character per message, the next on a touch.
class CharUnlockCtrl : public eng::Component {
  public:
    eng::Ref<GameOverCtrl> gameOverctrl;
    eng::Ref<eng::UILabel> label;
    std::string strCharacterName;
    int32_t nUserLevel = 0;

    void OnEnable() override;
    bool CheckUnlock();
    void Touch();

  private:
    void ShowMessage();
};
