/*
 * Declares a row that is filled once through SetUnlockUI or SetLockUI and afterwards answers
 * touches from the state kept then. The name and the best level are copied out of the mode record,
 * so the row needs no reference to it later.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "save/UserStageMode.h"

// One row of the mode list: the mode's name and best turn, or its lock and what unlocks it.
class StageScrollItem : public eng::Component {
  public:
    eng::Ref<eng::UILabel> StageName;
    eng::Ref<eng::UILabel> StageBestLabel;
    eng::Ref<eng::UIToggle> toggle;
    std::string strStageName;
    eng::Ref<eng::SkeletonAnimation> skelAni;
    eng::Ref<eng::GameObject> objLockStage;
    eng::Ref<eng::GameObject> objUnLockStage;
    eng::Ref<eng::UILabel> LockModeText;
    eng::Ref<eng::UILabel> LockDescribeText;

    void SetUnlockUI(const UserStageMode& mode);
    void SetLockUI(const UserStageMode& mode);
    void SetStage(const std::string& name, eng::UILabel* label);
    void TouchToggle();
    void SetStartStageData();
    void PressButton();
    void PressLeader();

    int32_t best() const { return best_; }

  private:
    void Play(const char* animation);
    // Set by SetUnlockUI only, so a locked row reports 0 whatever its record holds.
    int32_t best_ = 0;
};
