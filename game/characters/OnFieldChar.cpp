/*
 * Dresses the scene's shared skill figure in one skill's skeleton and stands it at the given x.
 * The asset is swapped before the forced Initialize, so the figure is built from the new one. The
 * caller picks the next animation.
 */
#include "characters/OnFieldChar.h"

#include "characters/Skill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameMgr.h"

namespace {
// Half the drawn height of a figure without a picture of its own.
constexpr float kHalfHeight = 60.f;
}  // namespace

eng::SkeletonAnimation* OnFieldChar::Show(const Skill& skill, float x) {
    GameMgr* g = GameMgr::Instance();
    ::AniMgr* ani = g ? g->AniMgr() : nullptr;
    eng::SkeletonAnimation* act = ani ? ani->ActSkillAni.get() : nullptr;
    if (!act) return nullptr;
    act->state().SetAnimation(0, "wait", true);
    act->gameObject()->SetActive(true);
    if (skill.CharAni) act->set_skeletonDataAsset(skill.CharAni->skeletonDataAsset());
    act->Initialize(true);
    act->transform()->set_localEulerAngles({0, 0, 0});
    // fBallPosY serves when no wall is found. Half the height is added so that the feet touch the
    // wall: a wall at -400 and a picture 100 high give y -350.
    float bottom = g->fBallPosY;
    if (eng::GameObject* wall = eng::GameObject::Find(PlayNames::kBottomWall))
        bottom = wall->transform()->position().y;
    float half = kHalfHeight;
    if (auto* look = act->GetComponent<eng::SpriteRenderer>()) half = look->size().y * 0.5f;
    act->transform()->set_position({x, bottom + half, 0});
    return act;
}
