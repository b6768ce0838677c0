#pragma once
#include "characters/Skill.h"
#include "engine/core/Routine.h"

class BlockBaseCtrl;
class GameModeCandyCorn;
class ParentBlockCtrl;

// Lets the player tap up to three blocks between volleys, each destroyed outright whatever its hit
// points; then the turn goes on in the normal mode and the player fires.
class CandyCornSkill : public Skill {
  public:
    static constexpr float kEndSeconds = 0.1f;

    // Taps a use allows.
    int32_t nTouchCount = 3;
    // The mode of the current use.
    eng::Ref<GameModeCandyCorn> GM;

    void Start() override;
    void SkillSound() override;
    void doSkill() override;
    void ClearForRestart() override;
    // A tap on a block's target: the block explodes and pays as if broken.
    void HitBlock(eng::GameObject* a_obj);
    // Starts the end of the use.
    void FinishSkill();
    // Whether a block can be tapped now.
    static bool isTappable(BlockBaseCtrl& block);

  private:
    void AddTouchComponent(ParentBlockCtrl& row);
    void initCandCornTouch(eng::GameObject* tap, BlockBaseCtrl& block);
    int CheckTouchBlock() const;
    bool isNoBlock();
    bool isExistBlock(ParentBlockCtrl& row);
    void ActiveUnLockBlock(ParentBlockCtrl& row);
    void DeleteTouchComponent(ParentBlockCtrl& row);
    void DeleteComponent(eng::GameObject* tap);
    bool isCandyCornTouchCount3() const;
    void ShowNoBlockText();
    template <class F>
    void ForEachRow(F&& f);
    eng::Routine Delay();
    bool finishing_ = false;
};
