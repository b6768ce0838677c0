#pragma once
// Reveals a prize box the last volley won the way a player does: the level-up pop-up's OK, else one touch
// on the touch area. Tests that wait for the next aim call it each frame.
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "play/UIMgr.h"
#include "rewards/BoxOpenBase.h"
#include "rewards/CharLevelUpCtrl.h"

namespace prizetest {

inline void RevealPrizes(UIMgr* ui) {
    auto* op = ui && ui->objPrizePopUp ? ui->objPrizePopUp->GetComponent<BoxOpenBase>() : nullptr;
    if (!op || !op->gameObject()->activeSelf()) return;
    if (op->charlevelUpPopUp && op->charlevelUpPopUp->gameObject()->activeInHierarchy())
        op->charlevelUpPopUp->InGameOkButton();
    else if (op->objTouchBG && op->objTouchBG->activeInHierarchy())
        eng::EventDelegate::Execute(op->objTouchBG->GetComponent<eng::UIButton>()->onClick);
}

}  // namespace prizetest
