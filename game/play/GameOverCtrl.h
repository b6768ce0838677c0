#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class UILabel;
class UISlider;
class SkeletonAnimation;
}  // namespace eng
class CashGoldRolling;
class LevelUpCtrl;
class ModeUnlockCtrl;

// The results panel: fills the score block when shown, turns the stored experience into player levels and
// runs the unlock chain (level-ups, characters, modes) before its own buttons are free.
class GameOverCtrl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> ObjectCamera;
    eng::Ref<eng::GameObject> objRestartButton;
    eng::Ref<eng::UILabel> BottleModeLabel;
    eng::Ref<eng::UILabel> BottleModeBestLabel;
    eng::Ref<eng::UILabel> CurrentTurnLabel;
    eng::Ref<eng::UILabel> totalScoreLabel;
    eng::Ref<eng::GameObject> TurnNewRecord, TurnNewRecord_Ko, TotalNewRecord, TotalNewRecord_Ko;
    eng::Ref<eng::GameObject> Bouns_En, Bouns_Ko, objTotalScoreLabel_En, objTotalScoreLabel_Ko;
    eng::Ref<eng::UILabel> GoldLabel;
    eng::Ref<eng::UILabel> UserLevelLabel;
    eng::Ref<eng::UISlider> UserLevelSlider;
    eng::Ref<eng::UILabel> UserLevelCurrentExpLabel;
    eng::Ref<eng::UILabel> UserLevelNextExpLabel;
    eng::Ref<eng::GameObject> objUserSlush, objUserMax;
    eng::Ref<eng::SkeletonAnimation> skelSmoke;
    eng::Ref<eng::GameObject> objGameResult;
    eng::Ref<LevelUpCtrl> levelupCtrl;
    eng::Ref<::ModeUnlockCtrl> ModeUnlockCtrl;
    eng::Ref<eng::GameObject> objCharUnlock;
    eng::Ref<eng::GameObject> TouchBlock;
    // Counter 0 the turn, 1 the gold, 2 the experience.
    eng::Ref<CashGoldRolling> NumberRolling;
    int32_t nPreUserLevel = 0;
    int32_t nPreUserCurrentExp = 0;

    int64_t lnBounsGold() const { return lnBounsGold_; }
    void set_lnBounsGold(int64_t v) { lnBounsGold_ = v; }

    void OnEnable() override;
    void SetActiveRestartButton(bool bEnable);
    void PlayAction();
    void CheckUnlock();
    bool CheckCharUnlock();

    // Buttons.
    void GameOverRestart();
    void GoMainScene();
    void CaptureButton();

    // The top player level, the experience need of a level (none past the table) and the first locked
    // character that level unlocks, unlocked on the spot. Shared with the pop-ups of the chain.
    static int32_t TopLevel();
    static std::optional<int32_t> NeedOf(int32_t level);
    static std::optional<std::string> UnlockCharacterFor(int32_t level);
    // The key's text in the stored language; the key itself when it has none.
    static std::string Text(const std::string& key);
    static void EnableObject(eng::GameObject* en, eng::GameObject* ko);
    static std::string Grouped(int64_t value);

  private:
    void initUserLevel();
    void SetPreUserLevel();
    void ShowLevelBlock(int32_t level, int32_t exp);
    void SetBar(float exp, std::optional<int32_t> need);
    void ShowCharUnlock();
    eng::Routine SmokeLater();
    eng::Routine PlayLevelUp();
    eng::Routine PlayExpUp(int32_t from, int32_t to, int32_t need);
    int64_t lnBounsGold_ = 0;
};
