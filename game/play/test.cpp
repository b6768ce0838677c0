/*
 * Places an interface object where a scene object appears on screen, once at start; later movement
 * is not followed.
 */
#include "play/test.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISprite.h"

void test::Start() {
    if (!obj || !objUI) return;
    eng::Camera* world = eng::Camera::FindCameraForLayer(obj->layer());
    eng::Camera* ui = eng::Camera::FindCameraForLayer(objUI->layer());
    if (!world || !ui) return;
    // Viewport coordinates are what the two cameras share: the middle is (0.5, 0.5) for both.
    eng::Vector3 p = ui->ViewportToWorldPoint(world->WorldToViewportPoint(obj->transform()->position()));
    p.z = 0;
    objUI->transform()->set_position(p);
}

void test::Click() {
    if (!spr) return;
    spr->set_atlas(atlas);
    spr->set_spriteName("mode_button ");
}
