#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/res/Resources.h"

namespace eng {
class UILabel;
class UISprite;
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng
class IngameBoxBase;
class GameModeTestPage;

// The in-game interface: ball count, score, hit counter, gold and best turn; the return and option
// button gates; the pause panel; and the scene references the other parts of the game scene use.
class UIMgr : public eng::Component {
  public:
    // The first-sighting info boxes, by box number: prize, skill, power, coin, honey, black hole, lock, slot.
    static constexpr int kIngameBoxes = 8;
    std::array<eng::Ref<IngameBoxBase>, kIngameBoxes> ingameBox;
    // Shows that box, then uploads the saved state.
    void SetActiveIngameBox(int index);
    eng::Ref<eng::UILabel> _BallLabel;
    eng::Ref<eng::UILabel> _ScoreLabel;
    eng::Ref<eng::GameObject> objSetting;
    eng::Ref<eng::GameObject> objReturnButton;
    eng::Ref<eng::UILabel> HitLabel;
    eng::Ref<eng::UILabel> BigHitNumLabel;
    eng::Ref<eng::GameObject> BigHit;
    eng::Ref<eng::GameObject> BrownieCancel;
    eng::Ref<eng::UILabel> UIGetGoldLabel;
    eng::Ref<eng::UILabel> UIGameOverGoldLabel;
    eng::Ref<eng::UILabel> UIBestScore;
    eng::Ref<eng::SkeletonAnimation> AniSugarCombo;
    eng::Ref<eng::GameObject> objBallPowerLabel;
    eng::Ref<eng::Camera> uicamera;
    eng::Ref<eng::Camera> GameMainCamera;
    // Pictures of merged balls: power 2, 4, 8.
    std::vector<std::string> BallSprite;
    eng::Ref<eng::GameObject> ObjAdsPopUp;
    eng::Ref<eng::GameObject> objGuidePopUp;
    eng::Ref<eng::GameObject> objPrizePopUp;
    eng::Ref<eng::GameObject> objPlayOption;
    eng::Ref<eng::GameObject> OptionBtn;
    eng::Ref<eng::GameObject> objBG_Ani;
    eng::Ref<eng::GameObject> objBG_Spr;
    std::string sprArrowBG, sprPipeBG, sprSugarBG, sprWaferBG;
    eng::SkeletonDataAsset skelDataArrow, skelDataPipe, skelDataSugar, skelDataWafer;
    eng::Ref<eng::SpriteRenderer> spriteBottomLine;
    eng::Ref<eng::UISprite> sprFade;
    eng::Prefab objSkillActText;
    eng::Ref<eng::GameObject> objTouchControl;
    eng::Ref<eng::GameObject> objSkillTouchBlock;
    // A test mode set in the scene; nothing in the game makes it current.
    eng::Ref<GameModeTestPage> GMTest;

    int Score = 0;
    bool Restart = false;
    // Whether aiming was open when the pause panel opened.
    bool touch = false;
    std::string sbHit;
    int HitNum() const { return hitNum_; }
    void set_HitNum(int v) { hitNum_ = v; }

    void Awake() override;

    void SetBallLabel();
    void SetBallLabel(int count);
    void SetLabelBallPower(const std::string& text);
    void SetScore(int turn);
    int GetScore() const;
    void RestartUIMgr();
    void initHitNum();
    void setHitNum();
    void SetBlockPoint(const std::string& animation, const std::string& sound);
    void SetGetGoldLabel();
    void SetBestScore(int turn);
    void initUIMgr();
    void TouchReturnBtn();
    void NotTouchReturnBtn();
    void TouchOptionBtn();
    void NotTouchOptionBtn();
    void ReturnBallButton();
    void ShowSetting();
    void CloseSetting();
    void NotShowOption();
    void ShowTestPage();
    void NotShowSetting();
    void ReStart() { Restart = true; }
    void BrownieCancelButton();

    // Rows of the sugar-combo text table, one flag each in the game manager.
    int SugarComboCount() const;

  private:
    static void SetButton(eng::GameObject* obj, bool collider, bool button);
    int hitNum_ = 0;
};
