/*
 * Keeps the block's colliders as triggers and steps its opacity up and down with a coroutine.
 * DoinitPop marks the block as placed and tries to start the pulse, OnEnable starts it later if
 * the object was inactive then, and initBlock stops it and clears the mark. The sign of falpha
 * holds the direction between steps.
 */
#include "blocks/GhostBlockCtrl.h"

#include "common/PlayNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"

void GhostBlockCtrl::BeforeinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) {
    BlockBaseCtrl::BeforeinitPop(parent, kind, cell);
    gameObject()->SetActive(true);
}

void GhostBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_ghost";
    if (auto* mesh = objText ? objText->GetComponent<eng::TextMesh>() : nullptr) colorLabel = mesh->color();
    placed_ = true;
    StartPulse();
}

void GhostBlockCtrl::OnEnable() {
    // Placed in the hidden new row, the pulse waits until the row is shown.
    if (placed_) StartPulse();
}

void GhostBlockCtrl::StartPulse() {
    // A second pulse would step the opacity twice per tick, so a running one is kept; an inactive
    // object is left to OnEnable.
    if (AlphaCoroutine.running() || !gameObject()->activeInHierarchy()) return;
    AlphaCoroutine = StartCoroutine(Controlalpha());
}

void GhostBlockCtrl::initBlock() {
    placed_ = false;
    StopCoroutine(AlphaCoroutine);
    AlphaCoroutine = {};
    SetBoxCollider(true);
    eng::Transform* hp = transform()->Find(PlayNames::kBlockHp);
    if (auto* mesh = hp ? hp->gameObject()->GetComponent<eng::TextMesh>() : nullptr)
        mesh->set_characterSize(1);
}

void GhostBlockCtrl::SetBoxCollider(bool on) {
    for (auto* box : gameObject()->GetComponents<eng::BoxCollider2D>()) {
        box->set_isTrigger(true);
        box->set_enabled(on);
    }
}

eng::Routine GhostBlockCtrl::Controlalpha() {
    for (;;) {
        float a = ghostAni ? ghostAni->alpha() : colorLabel.a;
        // The small margin absorbs rounding: steps of 0.1 down from 1 may end just above 0.3, and
        // the direction must still turn there.
        if (a <= 0.3f + 1e-4f) falpha = 0.1f;
        if (a >= 1.f - 1e-4f) falpha = -0.1f;
        if (ghostAni) ghostAni->set_alpha(a + falpha);
        colorLabel.a += falpha;
        if (auto* mesh = objText ? objText->GetComponent<eng::TextMesh>() : nullptr)
            mesh->set_color(colorLabel);
        co_await eng::WaitForSeconds{0.2f};
    }
}
