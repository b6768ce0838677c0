#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class BlockBaseCtrl;
class LollipopSkill;

// The lollipop's roulette: a light runs over the column marks, slowing down, and stops on the drawn
// column, where the explosion art calls the column blast.
class LollipopSkillAni : public eng::Component {
  public:
    static constexpr int kColumns = 7;
    // The passes before the one in which the light may stop.
    static constexpr int kPasses = 11;

    std::array<eng::Ref<eng::GameObject>, kColumns> objDark;
    eng::Ref<eng::GameObject> objLight;
    eng::Ref<eng::GameObject> objBigLight;
    eng::Ref<LollipopSkill> LolliSkill;
    float BlockWidth = 0;
    float BlockHeight = 0;
    std::array<eng::Vector3, kColumns> vecBlockPos{};
    float boomMinX = 0;
    float boomMaxX = 0;
    std::vector<eng::Ref<BlockBaseCtrl>> ListHitBlock;

    void DoAnimation(int column);
    // The blast of column c, run when the explosion art has finished.
    void Damage(int column);
    void ExplosionEnd();
    void Reset();
    // The column the light stops on.
    int target() const { return target_; }

  private:
    eng::Routine PlayAni(int column);
    int target_ = 0;
};
