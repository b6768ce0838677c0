/*
 * Starts the walk animation, then hides the guide if UIMgr has one.
 */
#include "play/PlayGuideCtrl.h"

#include "play/GameMgr.h"
#include "play/UIMgr.h"

void PlayGuideCtrl::Touch() {
    GameMgr* g = GameMgr::Instance();
    g->PlayWalkAni();
    if (UIMgr* ui = g->UIMgr(); ui && ui->objGuidePopUp) ui->objGuidePopUp->SetActive(false);
}
