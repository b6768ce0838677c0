/*
 * Turns a tap on an empty slot into an edit step by passing its object to CollectionMgr.
 */
#include "screens/CollectionEmptyItem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "screens/CollectionMgr.h"

void CollectionEmptyItem::TouchToggle() {
    if (!uitoggle) return;
    // Switching off only hides the arrow, so DropSelection() can reset the toggle without starting
    // another edit.
    if (!uitoggle->value()) {
        if (objArrow) objArrow->SetActive(false);
        return;
    }
    if (objArrow) {
        objArrow->SetActive(true);
        if (auto* skel = objArrow->GetComponent<eng::SkeletonAnimation>()) skel->Initialize(true);
    }
    eng::GameObject* g = eng::GameObject::Find(CollectionMgr::kObjectName);
    if (auto* mgr = g ? g->GetComponent<CollectionMgr>() : nullptr) mgr->ChangeCharacter(gameObject());
}
