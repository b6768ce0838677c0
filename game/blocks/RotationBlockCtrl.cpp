/*
 * Picks a gear picture at random, turns the gear endlessly in the direction that goes with it, and
 * stops the tween when the block leaves.
 */
#include "blocks/RotationBlockCtrl.h"

#include "common/PlayNames.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void RotationBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    transform()->set_localRotationZ(0);
    // Picture 0 goes with +360 and picture 1 with -360. MyAngle must be set before Spin reads it.
    MyAngle = SetImageRotation() == 0 ? 360.f : -360.f;
    Spin();
    strBlockName = "prob1block_rotation";
}

void RotationBlockCtrl::Spin() {
    // A whole turn ends where it began, so the restart shows no jump.
    eng::Tween::RotateBy(gameObject(), MyAngle, 4).Speed(GearSpeed).Loop(eng::LoopType::Restart, -1);
}

int RotationBlockCtrl::SetImageRotation() {
    int index = eng::Random::Range(0, 2);
    eng::Transform* sugar = transform()->Find(PlayNames::kSugar);
    if (auto* r = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr)
        r->set_sprite(sprRotation[static_cast<size_t>(index)]);
    return index;
}

void RotationBlockCtrl::DoEndLine() {
    eng::Tween::Stop(gameObject());
    BlockBaseCtrl::DoEndLine();
}

void RotationBlockCtrl::EndHpZeorAction() {
    eng::Tween::Stop(gameObject());
    BlockBaseCtrl::EndHpZeorAction();
}
