#pragma once
#include <array>

#include "characters/CreateBallSkill.h"
#include "engine/core/Routine.h"

// Cookie balls of double power that the skill fires by itself, in a fan sweeping between 165 and 15
// degrees.
class CookieSkill : public CreateBallSkill {
  public:
    static constexpr const char* kTemplate = "Skill_Resource/Choco";
    static constexpr float kFireGap = 0.02f;
    static constexpr float kForce = 30000.f;
    static constexpr float kFirstAngle = 165.f;
    static constexpr float kLastAngle = 15.f;
    static constexpr float kAngleStep = 5.f;

    // The running firing routine.
    eng::RoutineHandle ChocoFire;
    // The start heights of the three cookie templates.
    std::array<float, 3> fY{-400.f, -412.3f, -408.f};

    void Awake() override;
    void SkillSound() override;
    void doSkill() override;
    // Stops the firing, when it was started, and gives the player's balls back.
    void StopFire();
    void ClearForRestart() override;

  protected:
    void AddBall(int32_t a_nNum, int32_t BallPower,
                 std::vector<eng::Ref<eng::GameObject>>& a_ListBall) override;

  private:
    eng::Routine Fire();
    bool fireStarted_ = false;
};
