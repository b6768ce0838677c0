#pragma once
#include "common/TutorialTarget.h"
#include "engine/core/GameObject.h"

// The game tutorial's steps, on the object "Tutorial" of the scene "Tutorial": each step shows or hides a
// guide pop-up and closes or reopens the player's controls; the play core, the results panel and the
// pop-ups' buttons fire the steps in order through GameMgr::isPlayTutorial.
class Tutorial : public TutorialTarget {
  public:
    using TutorialState = ::TutorialState;

    eng::Ref<eng::GameObject> objTutorialPopUp_1;
    eng::Ref<eng::GameObject> objTutorialPopUp_2;
    eng::Ref<eng::GameObject> objTutorialPopUp_3;
    eng::Ref<eng::GameObject> objTutorialPopUp_4;
    eng::Ref<eng::GameObject> objTutorialPopUp_5;
    eng::Ref<eng::GameObject> objTutorialPopUp_6;
    eng::Ref<eng::GameObject> objTuto_Map;
    // The hand that points at the deck character from the skill step until the first accepted tap.
    eng::Ref<eng::GameObject> objSkillHand;
    // The step that acts next.
    TutorialState TutoState = TutorialState::intro;

    void Start() override;
    TutorialState Step() const override { return TutoState; }
    void SetPopUp() override;
    void HideSkillHand() override;

  private:
    static void Show(eng::GameObject* go, bool on);
    static void GiveControlsBack();
    static void TakeTouchAway();
};
