/*
 * Gathers the stuck reports of the two side walls and recalls the volley when both are set. init
 * is the shared reset of wall counts and flags: it runs on a recall and also when something
 * touches the bottom wall, whose contact handler is here too.
 */
#include "play/WallMgr.h"

#include <utility>

#include "common/PlayNames.h"
#include "engine/physics/Collision2D.h"
#include "play/BaseWallCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/WallCtrl.h"

// A failed lookup leaves the holder's reference empty, so its next call searches again.
WallMgr* WallMgr::Find(eng::Ref<WallMgr>& kept) {
    if (!kept)
        if (eng::GameObject* obj = eng::GameObject::Find(PlayNames::kWallMgr))
            kept = obj->GetComponent<WallMgr>();
    return kept.get();
}

void WallMgr::init() {
    for (auto [name, wall] :
         {std::pair{PlayNames::kRightWall, &rightWall_}, std::pair{PlayNames::kLeftWall, &leftWall_}}) {
        // A wall already found is kept, so repeated resets search by name only for a missing one.
        if (!*wall)
            if (eng::GameObject* obj = eng::GameObject::Find(name)) *wall = obj->GetComponent<BaseWallCtrl>();
        if (*wall) (*wall)->set_nCount(0);
    }
    bCheckRightWall = false;
    bCheckLeftWall = false;
}

void WallMgr::Set_LeftWall(bool b) {
    bCheckLeftWall = b;
    isFinish();
}

void WallMgr::Set_RightWall(bool b) {
    bCheckRightWall = b;
    isFinish();
}

void WallMgr::isFinish() {
    if (!bCheckLeftWall || !bCheckRightWall) return;
    // One recall per stuck volley: the flags go with it, so later reports of the same volley start over.
    init();
    if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->BallReturn();
}

void WallCtrl::OnCollisionEnter2D(const eng::Collision2D& contact) {
    if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->CheckCount(contact);
    // A contact down here shows the volley is not caught between the side walls, so their counts
    // start over.
    if (WallMgr* wm = WallMgr::Find(wallMgr_)) wm->init();
}
