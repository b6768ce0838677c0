/*
 * Reacts to a collection tab's toggle: ends the shaking and the selection, records the tab's deck
 * as active and saves, then rebuilds the list. A toggle that goes off returns at once, so
 * switching tabs does this work for the new tab alone.
 */
#include "screens/CollectionTabButton.h"

#include "save/UserData.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"

void CollectionTabButton::SelectTab() {
    if (!uitoggle || !uitoggle->value()) return;
    eng::GameObject* g = eng::GameObject::Find(CollectionMgr::kObjectName);
    CollectionMgr* mgr = g ? g->GetComponent<CollectionMgr>() : nullptr;
    if (mgr) {
        mgr->StopShakeAction();
        mgr->DropSelection();
    }
    UserData* user = UserData::Instance();
    user->data().UserStartCharListNum = CharNum;
    user->SaveData();
    if (mgr && mgr->collCollectionMgr) mgr->collCollectionMgr->initScroll();
}
