/*
 * Declares a pop-up that initUI fills from a stage mode and OKButton closes, handing control back
 * to the game-over controller.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class UILabel;
class UISprite;
class SkeletonAnimation;
}  // namespace eng
class GameOverCtrl;
class UserStageMode;

// The mode-unlock pop-up of the results chain, one per mode unlocked.
class ModeUnlockCtrl : public eng::Component {
  public:
    eng::Ref<GameOverCtrl> gameoverCtrl;
    eng::Ref<eng::UILabel> LabelModeText;
    eng::Ref<eng::UILabel> LabelGetText;
    eng::Ref<eng::SkeletonAnimation> skelAni;
    eng::Ref<eng::UISprite> sprMap;
    // Sprite names that initUI puts on sprMap for the Sugar, Arrow and Wafer stages; Pipe uses
    // none.
    std::string strSugar = "map_tutorial2";
    std::string strArrow = "map_tutorial3";
    std::string strWafer = "map_tutorial4";
    eng::Ref<eng::GameObject> objModeTitle_En, objModeTitle_Ko;

    void OnEnable() override;
    void initUI(const UserStageMode& mode);
    void OKButton();
};
