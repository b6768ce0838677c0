/*
 * Declares a pop-up that holds the reached level and leads on to a character unlock or back to the
 * game-over controller.
 */
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class UILabel;
}
class GameOverCtrl;

// The level-up pop-up of the results chain.
class LevelUpCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> LabelUserLevel;
    eng::Ref<eng::UILabel> LabelDescribe;
    eng::Ref<GameOverCtrl> gameOverctrl;
    eng::Ref<eng::GameObject> objCharUnlock;
    // OkButton looks up the character unlock with this value.
    int32_t nUserLevel = 0;

    void OnEnable() override;
    void setUI_LabelUserLevel(int32_t level);
    void OkButton();
};
