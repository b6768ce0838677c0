#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class UILabel;
class UISprite;
class SkeletonAnimation;
}  // namespace eng
class GameMgr;

// A deck character's skill: the charge counter, the deck slot's look, the tap gate and the use sequence.
// Each character's skill class derives from it and overrides a few hooks; the frame alone charges, shows
// ready and runs the use with no effect of its own.
class Skill : public eng::Component {
  public:
    enum class CharAniType { eNone = 0, eCharAni = 1 };
    enum class CharTouchType { eNone = 0, eTouch = 1 };

    // The charge counter; counts down from SkillTurnData, 0 means ready.
    int32_t SkillTurn = 0;
    // The cooldown: the points that fill the charge.
    int32_t SkillTurnData = 0;
    eng::Ref<eng::UILabel> label;
    eng::Ref<eng::UISprite> uiSprCoolDown;
    float SkillLevelData = 0;
    std::string strAniSpriteName;
    eng::Color ReadyColor{0, 1, 44 / 255.f, 1};
    eng::Color CountColor{22 / 255.f, 0, 171 / 255.f, 1};
    eng::Ref<eng::SkeletonAnimation> CharAni;
    eng::SkeletonDataAsset SkillUseData;
    eng::Ref<eng::SkeletonAnimation> SkillReadyAni;
    // Where the on-field character rests between uses; one value for every skill.
    static eng::Vector3 vecActAniBeforePos;
    bool bOnce = false;
    std::string strAniNameReady = "ready";
    std::string strAniNameWait = "wait";
    int32_t nCharID = 0;
    CharAniType TypeCharAni = CharAniType::eNone;
    CharTouchType TypeCharTouch = CharTouchType::eNone;
    // The after-skill step run at the end of ActSkill; a skill may replace it to run that step later.
    std::function<void()> ActionAfterSkill;
    eng::Ref<eng::GameObject> objskillText;

    bool bSkillCurrentUse() const { return bSkillCurrentUse_; }
    void set_bSkillCurrentUse(bool v) { bSkillCurrentUse_ = v; }

    void Awake() override;

    virtual void initSkill();
    virtual void SkillSound() {}
    virtual void EachSkillAni();
    virtual void ActSkill();
    virtual void doSkill() {}
    virtual void AfterSkill();
    virtual void SkillEnd();
    virtual void ActCharAni();
    virtual void ResetSkillTurn();
    virtual void initCharAnimation();
    virtual void RemoveEffectSkill() {}
    virtual void MinusSkillTurn(int32_t a_Num);
    // A restart in the middle of a use: the use ends at once and whatever it made goes with it (swapped
    // balls, baskets, floors...). Nothing happens while the skill is not in use; initSkill follows.
    virtual void ClearForRestart();

    void initSkillType(CharAniType a_AniType, CharTouchType a_TouchType);
    void initCharID(int32_t a_CharID) { nCharID = a_CharID; }
    // The tap: runs the use sequence when the skill is ready.
    void ActiveSkill();
    // The skill boxes' charge: a counter below 0 is set to 0 first.
    void ReduceTurn(int32_t a_nReduceNum);
    void ActAniBackPos();
    void ShowSkillActText();
    void CharAniWait();
    void SkillAniFalse();
    // Whether the gate lets a tap through.
    bool isUseSkill() const;

  protected:
    void CharAniReady();
    void PassiveCharAniReady();
    void BeforeSkill();
    void ExecuteSkillAnimation();
    void ActSkillAnimation();
    bool isReadyPose() const;
    void SetCoolDownFill(float f);
    // The passive skills: the slot cannot be tapped and shows ready for the whole scene.
    void PassiveStart();
    void PassiveInit();
    // Ends a use that has no effect yet: the use is over and the aim comes back.
    void EndWithoutEffect();
    static GameMgr* gm();

  private:
    bool bSkillCurrentUse_ = false;
    // The cut-in completion handler of the current use, or -1.
    int cutInHandler_ = -1;
};
