/*
 * Builds the effects and touch spots of the board skills on demand. RegisterTemplates links each
 * resource path to a function that fills a fresh root, and Assign gives the art manager the paths
 * of the effects it starts itself. Parts that a skill shows later are created inactive and stored
 * in the fields of the controller on the same root, so that the controller can switch them on
 * without searching. Templates have to be registered before anything instantiates their paths.
 */
#include "scenes/SkillArtBuilder.h"

#include <string>

#include "characters/CandyCornExplosionCtrl.h"
#include "characters/GameModeBrownie.h"
#include "characters/LollipopExplosionCtrl.h"
#include "characters/LollipopSkill.h"
#include "characters/LollipopSkillAni.h"
#include "characters/PuddingBlockCtrl.h"
#include "characters/PuddingMgr.h"
#include "characters/PuddingSkill.h"
#include "characters/RollCakeStrawCtrl.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "play/PlayLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;

namespace {

// These paths are used twice, once to register a template and once to refer to it from AniMgr or a
// pudding spot. Keeping one constant for both stops the two from drifting apart.
constexpr const char* kStrawBerry = "Skill_Resource/RollCake/StrawBerry";
constexpr const char* kPretzelAct = "Skill_Resource/Pretzel/PretzelActAni";
constexpr const char* kLolliExplosion = "Skill_Resource/Lollipop/LollipopExplosion";
constexpr const char* kIcecream = "Skill_Resource/Icecream/IcecreamSkill";
constexpr const char* kPuddingAni = "Skill_Resource/Pudding/PuddingAni";
constexpr const char* kCandyCornExplosion = "Skill_Resource/CandyCorn/CandyCornExplosion";
// The pudding's spots along the bottom of the board, and the reach of a tap on one.
constexpr float kFirstSpotX = -306.25f;
// The step is 2.5 more than a spot's side of 85, so neighbouring touch areas never overlap and a
// tap hits one spot at most. Spot 0 is centred at -306.25, spot 1 at -218.75.
constexpr float kSpotGap = 87.5f;
constexpr float kSpotSize = 85.f;
constexpr int kBackdropDepth = 2;
// Over the blocks and the balls.
constexpr int kSkillOrder = 40;
// The roulette's marks stand over the columns, above the line where new rows come in.
constexpr float kMarkY = 520.f;
// Column i is centred at -299.5 + 100 * i: column 0 at -299.5, column 3 at 0.5. A change to the
// board's columns has to be followed here.
constexpr float kFirstColumnX = -299.5f;
constexpr float kColumnGap = 100.f;

// Unlike kit::Look this sets no size, so the renderer keeps its own unless the caller sets one, as
// the pudding spots do.
eng::SpriteRenderer* Look(GameObject& g, const char* sprite, int order = kSkillOrder) {
    auto* r = g.AddComponent<eng::SpriteRenderer>(sprite);
    r->set_sortingOrder(order);
    return r;
}

// Differs from kit::Skeleton in that it also sets the sorting order, which puts the skeleton on
// the same level as the pictures made by Look.
eng::SkeletonAnimation* Skeleton(GameObject& g, const char* skeleton, int order = kSkillOrder) {
    auto* s = g.AddComponent<eng::SkeletonAnimation>();
    s->set_skeletonDataAsset({skeleton});
    s->set_sortingOrder(order);
    return s;
}

void BuildStrawBerry(GameObject& root) {
    Look(root, "strawberry");
    // The tail is a child, so it follows the berry, 24 below it and one order lower so that the
    // berry covers its upper end. It stays hidden until something activates it through
    // tailParticle.
    GameObject* tail = GameObject::Create("Tail", &root);
    tail->transform()->set_localPosition({0, -24, 0});
    Look(*tail, "straw_tail", kSkillOrder - 1);
    tail->SetActive(false);
    root.AddComponent<RollCakeStrawCtrl>()->tailParticle = tail;
}

void BuildPretzelAct(GameObject& root) {
    // A world position, not a local one: the figure starts at y -300 whatever its parent is.
    root.transform()->set_position({0, -300, 0});
    Look(root, "char_pretzel");
    Skeleton(root, "PretzelActAni");
}

// One mark for each column plus two lights, all stored in the LollipopSkillAni on the root. The
// marks are left active and the lights hidden. The array index is the column number, so the loop
// order must match the columns from left to right.
void BuildLollipop(GameObject& root) {
    auto* ani = root.AddComponent<LollipopSkillAni>();
    for (int i = 0; i < LollipopSkillAni::kColumns; ++i) {
        GameObject* mark = GameObject::Create("Dark_" + std::to_string(i), &root);
        // Marks are placed in world space, so the position of the root at build time does not
        // shift them. Moving the root afterwards still carries them along.
        mark->transform()->set_position({kFirstColumnX + kColumnGap * static_cast<float>(i), kMarkY, 0});
        Look(*mark, "lollipop_mark");
        ani->objDark[static_cast<size_t>(i)] = mark;
    }
    GameObject* light = GameObject::Create("Light", &root);
    // One order above the marks, 41 against 40, so that a light shows over the mark it falls on.
    // The lights get no position here and start at the root's.
    Look(*light, "lollipop_light", kSkillOrder + 1);
    light->SetActive(false);
    ani->objLight = light;
    GameObject* big = GameObject::Create("BigLight", &root);
    Look(*big, "lollipop_big_light", kSkillOrder + 1);
    big->SetActive(false);
    ani->objBigLight = big;
}

void BuildLolliExplosion(GameObject& root) {
    Look(root, "lollipop_boom");
    // Picture and skeleton share one object, and the controller gets the skeleton so that it does
    // not have to look for it.
    root.AddComponent<LollipopExplosionCtrl>()->skelAni = Skeleton(root, "LollipopExplosion");
}

void BuildIcecream(GameObject& root) {
    Look(root, "icecream_wave");
    Skeleton(root, "IcecreamSkill");
}

// The spots take touches through the interface camera, which sees the board at the same scale.
void BuildPuddingRow(GameObject& root) {
    // The spots are placed relative to the row, so whoever creates the row decides its height on
    // the board. Every spot starts hidden and therefore takes no touch until it is activated. As
    // with the lollipop's marks, the array index is the spot's number from the left.
    auto* row = root.AddComponent<PuddingMgr>();
    for (int i = 0; i < PuddingMgr::kSpots; ++i) {
        GameObject* spot = GameObject::Create("Spot_" + std::to_string(i), &root);
        spot->set_layer(PlayLayout::kUILayer);
        spot->transform()->set_localPosition({kFirstSpotX + kSpotGap * static_cast<float>(i), 0, 0});
        Look(*spot, "pudding_spot")->set_size({kSpotSize, kSpotSize});
        auto* box = spot->AddComponent<eng::BoxCollider>();
        // Picture and touch box use the same side, so the visible spot is exactly the area that
        // reacts.
        box->size = {kSpotSize, kSpotSize, 1};
        // A spot carries the path of the PuddingAni template itself, which is why Assign has no
        // entry for it.
        spot->AddComponent<PuddingBlockCtrl>()->AniPudding = {kPuddingAni};
        spot->SetActive(false);
        row->objPuddingTouchBlock[static_cast<size_t>(i)] = spot;
    }
}

// Over the board, under the preview's rows and its cancel control.
void BuildBrownieBG(GameObject& root) {
    root.set_layer(PlayLayout::kUILayer);
    // At alpha 0.85 the board stays faintly visible behind the preview. Whatever has to show over
    // this backdrop needs a depth above 2.
    kit::Sprite(&root, "dim", kit::kScreenWidth, kit::kScreenHeight, kBackdropDepth)->set_alpha(0.85f);
}

void BuildCandyCornExplosion(GameObject& root) {
    Look(root, "candycorn_burst");
    root.AddComponent<CandyCornExplosionCtrl>()->skelAni = Skeleton(root, "CandyCornExplosion");
}

void BuildPuddingAni(GameObject& root) {
    Look(root, "char_pudding");
    Skeleton(root, "PuddingAni");
}

}  // namespace

// Some keys belong to the skill classes, which create those objects themselves; the others are the
// local constants, which reach their users through Assign or a pudding spot. A new effect started
// by the art manager needs both an entry here and a line in Assign.
void SkillArtBuilder::RegisterTemplates() {
    eng::Resources::RegisterTemplate(kStrawBerry, BuildStrawBerry);
    eng::Resources::RegisterTemplate(kPretzelAct, BuildPretzelAct);
    eng::Resources::RegisterTemplate(LollipopSkill::kArtPath, BuildLollipop);
    eng::Resources::RegisterTemplate(kLolliExplosion, BuildLolliExplosion);
    eng::Resources::RegisterTemplate(kIcecream, BuildIcecream);
    eng::Resources::RegisterTemplate(PuddingSkill::kRowPath, BuildPuddingRow);
    eng::Resources::RegisterTemplate(kPuddingAni, BuildPuddingAni);
    eng::Resources::RegisterTemplate(kCandyCornExplosion, BuildCandyCornExplosion);
    eng::Resources::RegisterTemplate(GameModeBrownie::kBackdropPath, BuildBrownieBG);
}

// Stores only paths, and creates nothing. A path is of use only once RegisterTemplates has run.
void SkillArtBuilder::Assign(AniMgr& ani) {
    ani.objStrawBerryAni = {kStrawBerry};
    ani.objPretzelActAni = {kPretzelAct};
    ani.objLolliPopExplosion = {kLolliExplosion};
    ani.objIceCreamSkill = {kIcecream};
    ani.objCandyCornExplosion = {kCandyCornExplosion};
}
