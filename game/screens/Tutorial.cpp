/*
 * Drives the tutorial as a table of steps, where each call of SetPopUp performs the row for the
 * current TutoState and then advances it by one. A row can hide one object, show another and
 * change what the player may touch. TutoState is the only progress kept, so the order of the calls
 * decides which row runs.
 */
#include "screens/Tutorial.h"

#include <iterator>

#include "play/GameMgr.h"
#include "play/UIMgr.h"

void Tutorial::Start() {
    TutoState = TutorialState::intro;
}

void Tutorial::Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Needs an existing GameMgr; only the UIMgr may be absent.
void Tutorial::GiveControlsBack() {
    GameMgr* g = GameMgr::Instance();
    g->TouchRoutine();
    g->SkillRoutine();
    if (UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
}

// The SkillPlay row shows the hand but no row hides it, so this call has to.
void Tutorial::HideSkillHand() {
    Show(objSkillHand, false);
}

void Tutorial::TakeTouchAway() {
    GameMgr::Instance()->TouchNotPossible();
}

void Tutorial::SetPopUp() {
    // Keep leaves the controls as they are, and SkillsOnly reopens the skills without the touch
    // routine or the return button.
    enum class Controls { Keep, Back, TouchAway, SkillsOnly };
    using P = eng::Ref<eng::GameObject> Tutorial::*;
    struct Act {
        P hide, show;
        Controls controls;
    };
    // Indexed by step - 1: what each step hides, shows and does to the player's controls.
    static constexpr Act kActs[] = {
        {nullptr, &Tutorial::objTutorialPopUp_1, Controls::Keep},                        // intro
        {&Tutorial::objTutorialPopUp_1, &Tutorial::objTutorialPopUp_2, Controls::Keep},  // touch
        {&Tutorial::objTutorialPopUp_2, &Tutorial::objTuto_Map, Controls::Keep},         // Map
        {&Tutorial::objTuto_Map, nullptr, Controls::Back},                               // Ballthrow
        {nullptr, &Tutorial::objTutorialPopUp_3, Controls::TouchAway},                   // Skillready
        {&Tutorial::objTutorialPopUp_3, &Tutorial::objSkillHand, Controls::SkillsOnly},  // SkillPlay
        {nullptr, &Tutorial::objTutorialPopUp_4, Controls::TouchAway},                   // Skip
        {&Tutorial::objTutorialPopUp_4, nullptr, Controls::Back},                        // SecondPlay
        {nullptr, &Tutorial::objTutorialPopUp_5, Controls::TouchAway},                   // GameOver
        {&Tutorial::objTutorialPopUp_5, nullptr, Controls::Back},                        // LastPlay
        {nullptr, &Tutorial::objTutorialPopUp_6, Controls::TouchAway},                   // Finish
    };
    const int step = static_cast<int>(TutoState);
    if (step >= 1 && step <= static_cast<int>(std::size(kActs))) {
        // With TutoState at SkillPlay, step is 6 and row 5 hides pop-up 3, shows the hand and
        // reopens the skills.
        const Act& a = kActs[step - 1];
        // Touch is taken before the pop-up appears and given back only after the old one is
        // hidden.
        if (a.controls == Controls::TouchAway) TakeTouchAway();
        if (a.hide) Show(this->*a.hide, false);
        if (a.show) Show(this->*a.show, true);
        if (a.controls == Controls::Back) GiveControlsBack();
        if (a.controls == Controls::SkillsOnly) GameMgr::Instance()->SkillRoutine();
    }
    // Advances even when no row matched, so a call after Finish changes only the state.
    TutoState = static_cast<TutorialState>(step + 1);
}
