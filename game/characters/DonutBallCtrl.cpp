/*
 * Shakes the game camera when the ball hits something whose name is not a wall's.
 */
#include "characters/DonutBallCtrl.h"

#include <string_view>

#include "common/PlayNames.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void DonutBallCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Collider2D* other = collision.collider();
    if (!other) return;
    if (PlayNames::IsWall(other->gameObject()->name())) return;
    // The UI manager, the camera and its CameraShake may each be missing; the hit then simply
    // causes no shake.
    if (::UIMgr* ui = GameMgr::Instance()->UIMgr(); ui && ui->GameMainCamera)
        if (auto* shake = ui->GameMainCamera->GetComponent<CameraShake>()) shake->DoCameraShake();
}
