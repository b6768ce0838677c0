#pragma once
#include "characters/Skill.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
}
class GameModeEclair;

// The eclair: a chocolate floor over the bottom line, on which no ball lands, for the level value in
// seconds from the fire; it blinks near its end and then breaks.
class EclairSkill : public Skill {
  public:
    static constexpr const char* kFloorPath = "Skill_Resource/chocolatebar";
    static constexpr float kFloorY = -459.2f;

    eng::Ref<eng::GameObject> BottomWall;
    eng::Ref<eng::Animator> anilineBottom;
    eng::Ref<eng::GameObject> ObjLongEclair;
    eng::Ref<GameModeEclair> GMEclair;
    // The floor's timer of the current use, made by the use and started by the mode at the fire.
    eng::Routine CREclair;
    float fOnOffSecond = 0;

    void Start() override;
    void SkillSound() override;
    void doSkill() override;

    // Runs the floor's timer on the mode.
    void StartTimer(GameModeEclair& mode);
    // Stops the timer and takes the floor away, when there are.
    void Removekill();
    // The end of the floor's break: the normal mode takes over and the use ends.
    void DestroyChoco();
    bool timerRunning() const { return timer_.running(); }

  private:
    eng::Routine DoDelay();
    void CreateFloor();
    eng::RoutineHandle timer_;
    eng::Ref<eng::Component> timerHost_;
};
