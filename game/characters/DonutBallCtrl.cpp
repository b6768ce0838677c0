#include "characters/DonutBallCtrl.h"

#include <string_view>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void DonutBallCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Collider2D* other = collision.collider();
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    for (std::string_view wall : {"LeftWall", "RightWall", "TopWall", "BottomWall"})
        if (name == wall) return;
    if (::UIMgr* ui = GameMgr::Instance()->UIMgr(); ui && ui->GameMainCamera)
        if (auto* shake = ui->GameMainCamera->GetComponent<CameraShake>()) shake->DoCameraShake();
}
