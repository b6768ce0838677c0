#pragma once
#include "common/TutorialState.h"
#include "engine/core/Component.h"

// What the play core, the blocks and the skills ask of the game tutorial on the object "Tutorial" (only the
// scene "Tutorial" has it). The tutorial derives from it.
class TutorialTarget : public eng::Component {
  public:
    // The step that acts next.
    virtual TutorialState Step() const = 0;
    // Performs the current step and moves on by one.
    virtual void SetPopUp() = 0;
    // Hides the hand that points at the deck character.
    virtual void HideSkillHand() = 0;

    // The tutorial of the active scenes, or null.
    static TutorialTarget* InScene();
};
