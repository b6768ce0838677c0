/*
 * Supplies the pictures and templates that the ball skills draw with. One step registers builders
 * for the cookie balls and for the two burst effects under fixed names; the other writes picture
 * and template names into the art manager. The two meet in the burst names, which are shared
 * constants, so the manager's entries match the registered templates.
 */
#include "scenes/BallSkillArt.h"

#include <array>
#include <string>

#include "characters/CookieSkill.h"
#include "characters/MacaronSkill.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "scenes/SceneKit.h"

using eng::GameObject;

namespace {

constexpr const char* kChocoParticle = "Effect/ChocoParticle";
constexpr const char* kMilkParticle = "Effect/MilkParticle";
constexpr int kBurstOrder = 41;
constexpr float kBurstSeconds = 0.3f;

// Each cookie starts at its own height above the bottom wall's top (y -421) and must clear it by more than
// the physics skin (1 unit), or it would count as down the moment it fires.
struct Cookie {
    const char* sprite;
    float radius;
};
constexpr std::array<Cookie, 3> kCookies{{{"cookie_1", 12.f}, {"cookie_2", 7.f}, {"cookie_3", 10.f}}};

void Burst(GameObject& root, const char* sprite) {
    kit::Look(&root, sprite, {40, 40}, kBurstOrder);
    // The burst schedules its own end when it is built, so whoever spawns it need not remove it.
    eng::Destroy(&root, kBurstSeconds);
}

}  // namespace

void BallSkillArt::RegisterTemplates(void (*buildBall)(GameObject&)) {
    for (size_t i = 0; i < kCookies.size(); ++i) {
        const Cookie cookie = kCookies[i];
        // Template names count from 1: index 0 registers the first cookie under the number 1.
        eng::Resources::RegisterTemplate(CookieSkill::kTemplate + std::to_string(i + 1),
                                         [buildBall, cookie](GameObject& root) {
                                             // The ball must be built first, because the lines
                                             // below change the collider and sprite it brings.
                                             buildBall(root);
                                             if (auto* circle = root.GetComponent<eng::CircleCollider2D>())
                                                 circle->set_radius(cookie.radius);
                                             if (auto* look = root.GetComponent<eng::SpriteRenderer>()) {
                                                 look->set_sprite(cookie.sprite);
                                                 // The picture spans the collider's diameter: radius
                                                 // 12 gives 24 by 24.
                                                 look->set_size({2 * cookie.radius, 2 * cookie.radius});
                                             }
                                         });
    }
    eng::Resources::RegisterTemplate(kChocoParticle, [](GameObject& root) { Burst(root, "choco_burst"); });
    eng::Resources::RegisterTemplate(kMilkParticle, [](GameObject& root) { Burst(root, "milk_burst"); });
}

void BallSkillArt::Assign(AniMgr& ani) {
    ani.sugarBall = "ball";
    ani.chocoBall = "ball_choco";
    ani.milkBall = "ball_milk";
    ani.sprMacaron = {"ball_macaron_1", "ball_macaron_2", "ball_macaron_3", "ball_macaron_4"};
    ani.objChocoParticle = {kChocoParticle};
    ani.objMilkParticle = {kMilkParticle};
    // The search by name keeps a second call from adding another waiting place under the same
    // character.
    if (ani.ActSkillAni && !ani.ActSkillAni->transform()->Find(MacaronSkill::kBallPos)) {
        GameObject* pos = GameObject::Create(MacaronSkill::kBallPos, ani.ActSkillAni->gameObject());
        pos->transform()->set_localPosition({0, 20, 0});
    }
}
