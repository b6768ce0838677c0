#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "save/UserChar.h"

class AniMgr;
class CashGoldMgr;
class CashGoldRolling;
class CharLevelUpCtrl;
class PrizeBox_Base;

// The pop-up that opens a box: the roll, then the whole result stored in one write and saved, and only
// then the reveals, one result per touch. An opening runs once per trigger: a second one while a box is
// storing or revealing is ignored.
class BoxOpenBase : public eng::Component, public eng::AnimationEventReceiver {
  public:
    struct PreAfterChar {
        int32_t nGetCount = 0;
        UserChar preChar;
        UserChar AfterChar;
    };

    eng::Ref<CashGoldMgr> cashgoldMgr;
    eng::Ref<eng::SkeletonAnimation> skelBox, skelBoxSmoke, skelCandy, skel_GetChar;
    // The count on the character that came out.
    eng::Ref<eng::UILabel> labelGetCount;
    eng::Ref<eng::GameObject> objGold;
    eng::Ref<eng::UILabel> labelGold;
    eng::Ref<eng::GameObject> objTouchBG;
    eng::Ref<eng::UIProgressBar> objCharLevel;
    eng::Ref<eng::UILabel> labelCharName;
    eng::Ref<eng::GameObject> objLabelCurrentExp, objLabelNextExp, obj_slash, objMax;
    eng::Ref<eng::UILabel> labelResultsLeft;
    eng::Ref<PrizeBox_Base> prizebox;
    eng::SkeletonDataAsset skelBoxAsset;
    std::string strBoxAnimation, strBoxStopAnimation;
    eng::Ref<AniMgr> aniMgr;
    eng::Ref<CashGoldRolling> NumberRolling;
    eng::Ref<CharLevelUpCtrl> charlevelUpPopUp;
    eng::RoutineHandle CorGold;
    int64_t nPreGold = 0, nAfterGold = 0;
    std::vector<PreAfterChar> listChar;
    std::string strBoxAniPrize, strBoxStopAni;
    UserChar PreCharacter, CurrentCharacter;

    static constexpr float kLevelRollSeconds = 0.3f;

    virtual void OpenBigBox();
    virtual void TouchSetting();
    virtual void SetBoxAnimation();
    virtual void ActiveGetReward();
    void CandyAnimation();
    void CharLevel_ExpUp();
    bool OnAnimationEvent(const std::string& name) override;
    // A pop-up closed during its reveals gives them up (the result is stored already).
    void OnDisable() override { opening_ = false; }

    // A box is being stored or revealed.
    bool opening() const { return opening_; }
    int32_t resultsLeft() const { return resultsLeft_; }
    // Boxes opened in this engine's run.
    static int32_t BoxesOpened();
    // The copies needed to pass `level`; 0 past the table.
    static int32_t NeedAt(const UserChar& c, int32_t level);

  protected:
    // Hides the box, the character and the gold.
    void ResetBox();
    // Rolls, stores the whole result in one write with what the opener adds to it, saves and logs one
    // grant line. False when nothing was stored (the opener's own part refused).
    bool StoreBox();
    // Inside the opening's write, before the result: a price, an owed box. False stores nothing.
    virtual bool StoreExtra(std::vector<std::string>& /*grant*/) { return true; }
    // True when a second trigger must be ignored; logs it.
    bool Busy(const char* what);
    void ShowGetCharReward();
    void ShowGetReward();
    void HideResults();
    // Redraws the currency bar: the jellybeans, and the coins less the stored start turn's price.
    virtual void RefreshCurrency();
    void ClearBoxSkeleton();
    // Shows the next result, characters before gold unless `goldFirst`; false when none is left.
    bool ShowNextResult(bool goldFirst = false);
    // The prize openers play strBoxAniPrize and strBoxStopAni, and their touch pops no candy.
    virtual bool PrizeOpener() const { return false; }
    void PlayBox(const std::string& open, const std::string& stop);
    void ShowTouch();
    void PlaySmoke();
    bool opening_ = false;

  private:
    void SaveGold(std::vector<std::string>& grant);
    void SaveChar(std::vector<std::string>& grant);
    void ShowLevel(int32_t level, int32_t exp, int32_t need);
    void ShowTop(int32_t level);
    eng::Routine PlayCharLevelUp(int32_t need);
    eng::Routine PlayCharExpUp(int32_t need);
    eng::Routine RollGold();
    int32_t resultsLeft_ = 0;
};
