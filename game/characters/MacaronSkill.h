#pragma once
#include "characters/CreateBallSkill.h"

// Macaron balls of double power that wait inside the on-field macaron and leave straight up while the
// player drags it sideways.
class MacaronSkill : public CreateBallSkill {
  public:
    static constexpr const char* kBallPos = "MacaronPos";
    // Half the on-field figure's width when it has no picture to measure.
    static constexpr float kDefaultHalfWidth = 60.f;

    // The on-field character.
    eng::Ref<eng::GameObject> objMacaron;
    // Half its width, measured at each use; the drag stops its edge inside the walls.
    float BasketHalf_X = kDefaultHalfWidth;
    // Where the balls wait, inside the character.
    eng::Ref<eng::Transform> trMacaronPosChild;

    void Awake() override;
    void Start() override;
    void SkillSound() override;
    void doSkill() override;

  protected:
    void AddBall(int32_t a_nNum, int32_t BallPower,
                 std::vector<eng::Ref<eng::GameObject>>& a_ListBall) override;

  private:
    void FindMacaron();
};
