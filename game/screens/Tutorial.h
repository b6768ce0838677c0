#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Stand-in for the tutorial until the front end lands: its step and the step pop-up.
class Tutorial : public eng::Component {
  public:
    enum class TutorialState {
        intro = 1,
        touch,
        Map,
        Ballthrow,
        Skillready,
        SkillPlay,
        Skip,
        SecondPlay,
        GameOver,
        LastPlay,
        Finish,
        end
    };
    TutorialState TutoState = TutorialState::intro;
    // The hand that points at the skill in the skill step.
    eng::Ref<eng::GameObject> objSkillHand;
    void SetPopUp() { TutoState = static_cast<TutorialState>(static_cast<int>(TutoState) + 1); }
};
