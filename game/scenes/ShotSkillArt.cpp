/*
 * Supplies the objects of the skills that replace a shot, and hands the art manager two ball
 * pictures and a material. RegisterTemplates ties one build function to each resource path, and
 * the function fills the empty root it is given when that path is instantiated. It has to run
 * before a skill asks for its path. The paths are constants of the skill classes, so both sides
 * share one definition. The layout constants on top tie colliders and pictures together.
 */
#include "scenes/ShotSkillArt.h"

#include <memory>
#include <vector>

#include "blocks/BlockTemplates.h"
#include "characters/CreamPuffBallCtrl.h"
#include "characters/DonutBallCtrl.h"
#include "characters/DonutSkill.h"
#include "characters/EclairChocoCtrl.h"
#include "characters/EclairSkill.h"
#include "characters/EggBasketCtrl.h"
#include "characters/EggTarteSkill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "play/PlayLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;
namespace BT = BlockTemplates;

namespace {

// Over the blocks, under the balls.
constexpr int kBasketOrder = 18;
// The sorting orders here form one stack: floor 8, basket 18, donut ball 20, explosion 40. A
// changed value has to keep its place among the others.
constexpr int kFloorOrder = 8;
constexpr int kBoomOrder = 40;
// The basket's rim: balls wait just above it, clear of it, and bounce off it.
constexpr float kBasketHalfWidth = 55.f;
// Rim and base are measured from the basket's own origin, which lies inside the basket: 8 up to
// the rim and 10 down to the base, 18 in all.
constexpr float kRimY = 8.f;
constexpr float kBaseY = -10.f;
// The centre of a waiting ball: rim, plus the ball's radius, plus a gap of 2. The gap keeps the
// ball from touching the rim's collider while it waits.
constexpr float kEggY = kRimY + PlayLayout::kBallRadius + 2.f;
constexpr float kDonutRadius = 18.f;
// The floor covers the bottom line from just above the bottom wall's top face down.
constexpr float kFloorHeight = 80.f;

// The collider is a trapezoid listed clockwise from the top left: 110 wide at the rim (y 8) and 90
// at the base (y -10). Picture and collider use the same constants, so what is seen and what balls
// hit change together.
void BuildBasket(GameObject& root) {
    auto* poly = root.AddComponent<eng::PolygonCollider2D>();
    poly->set_points({{-kBasketHalfWidth, kRimY},
                      {kBasketHalfWidth, kRimY},
                      {kBasketHalfWidth - 10, kBaseY},
                      {-kBasketHalfWidth + 10, kBaseY}});
    poly->set_sharedMaterial(BT::BlockMaterial());
    auto* basket = root.AddComponent<EggBasketCtrl>();
    GameObject* picture = BT::Child(root, PlayNames::kEggtartBasket);
    BT::Look(*picture, "egg_basket", {2 * kBasketHalfWidth, kRimY - kBaseY}, kBasketOrder);
    // The picture is centred on its own position, while the rim and base are not even about the
    // origin. Their middle is (8 - 10) / 2 = -1, so the picture moves down by 1 to match the
    // collider's top and bottom.
    picture->transform()->set_localPosition({0, (kRimY + kBaseY) / 2, 0});
    BT::Child(root, PlayNames::kEggPosition)->transform()->set_localPosition({0, kEggY, 0});
    GameObject* count = BT::Child(root, "Count");
    // The count hangs 14 below the base, at y -24, outside the collider.
    count->transform()->set_localPosition({0, kBaseY - 14, 0});
    basket->txMeshBallDown = BT::Number(*count, 22);
    auto* animator = root.AddComponent<eng::Animator>();
    animator->set_controller("EggBasket");
    basket->aniBallTouch = animator;
}

void BuildDonutBall(GameObject& root) {
    // The collider's radius and the picture's side come from one constant: radius 18, picture 36 x
    // 36. BallBody also sets the ball's tag and layer, so they are not repeated here.
    kit::BallBody(&root, kDonutRadius, BT::BlockMaterial());
    BT::Look(root, "donut_ball", {2 * kDonutRadius, 2 * kDonutRadius}, 20);
    root.AddComponent<DonutBallCtrl>();
}

void BuildCreamPuffExplosion(GameObject& root) {
    BT::Look(root, "creampuff_boom", {300, 300}, kBoomOrder);
    kit::Skeleton(&root, "CreamPuffExplosion");
}

void BuildChocolateBar(GameObject& root) {
    // As wide as the design screen. The cast is needed because the size takes floats, and braces
    // do not allow narrowing from int.
    BT::Look(root, "chocolate_bar", {static_cast<float>(kit::kScreenWidth), kFloorHeight}, kFloorOrder);
    root.AddComponent<eng::Animator>()->set_controller("ChocolateBar");
    root.AddComponent<EclairChocoCtrl>();
}

}  // namespace

void ShotSkillArt::RegisterTemplates() {
    eng::Resources::RegisterTemplate(EggTarteSkill::kBasketPath, BuildBasket);
    eng::Resources::RegisterTemplate(DonutSkill::kBallPath, BuildDonutBall);
    eng::Resources::RegisterTemplate(CreamPuffBallCtrl::kExplosionPath, BuildCreamPuffExplosion);
    eng::Resources::RegisterTemplate(EclairSkill::kFloorPath, BuildChocolateBar);
}

// Only these three fields are set; SkillArtBuilder::Assign fills others of the same manager. The
// two strings are sprite names, not template paths.
void ShotSkillArt::Assign(AniMgr& ani) {
    ani.sugarBall = "ball";
    ani.eggTarteBall = "egg_tart_ball";
    ani.Physic2d = eng::PhysicsMaterial2D("Physic2d", 1.f, 0.f);
}
