#pragma once
#include <utility>
#include <vector>

#include "characters/CreateBallSkill.h"

namespace eng {
class Collider2D;
}
class BlockBaseCtrl;

// Milk balls of the level value's share of the ball power that pass through the ordinary blocks, hitting
// each block they enter.
class MilkTeaSkill : public CreateBallSkill {
  public:
    void Awake() override;
    void SkillSound() override;
    void doSkill() override;
    // true: the board's blocks (but the kinds balls must still meet) let balls through; false: every block
    // is back as it was before.
    void SetTrigger(bool a_bool);
    void SetTirggerBlock(eng::GameObject* a_objParent, bool a_bool);
    void ClearForRestart() override;

  private:
    static bool isTriggerTrueBlock(const BlockBaseCtrl& block);
    // Each collider the skill changed, with its own setting from before.
    std::vector<std::pair<eng::Ref<eng::Collider2D>, bool>> ownTrigger_;
};
