/*
 * Passes the floor's animation events on to its skill: "FinishSkill" calls AfterSkill and
 * "DestoryChoco" calls DestroyChoco.
 */
#include "characters/EclairChocoCtrl.h"

#include "characters/EclairSkill.h"

void EclairChocoCtrl::Start() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Appear");
}

bool EclairChocoCtrl::OnAnimationEvent(const std::string& name) {
    if (name == "FinishSkill") {
        FinishSkill();
        return true;
    }
    // The odd spelling is part of the event name and has to match exactly.
    if (name == "DestoryChoco") {
        DestoryChoco();
        return true;
    }
    return false;
}

void EclairChocoCtrl::FinishSkill() {
    if (mySkill) mySkill->AfterSkill();
}

void EclairChocoCtrl::DestoryChoco() {
    if (mySkill) mySkill->DestroyChoco();
}
