#include "play/WallMgr.h"

#include "engine/physics/Collision2D.h"
#include "play/BaseWallCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/WallCtrl.h"

void WallMgr::init() {
    for (const char* name : {"RightWall", "LeftWall"})
        if (eng::GameObject* obj = eng::GameObject::Find(name))
            if (auto* wall = obj->GetComponent<BaseWallCtrl>()) wall->set_nCount(0);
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
    if (eng::GameObject* obj = eng::GameObject::Find("WallMgr"))
        if (auto* wm = obj->GetComponent<WallMgr>()) wm->init();
}
