#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/CharKinds.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/res/Resources.h"

// The art that code elsewhere needs by role: skeletons, players, effect templates and ball pictures.
class AniMgr : public eng::Component {
  public:
    // The character numbers (CharKinds).
    using EnumCharAni = CharKind::Ani;
    using EnumSkillUseAni = CharKind::SkillUseAni;
    using SkeletonDataAsset = eng::SkeletonDataAsset;

    std::array<SkeletonDataAsset, CharKinds::kCount> arrCharAniDataAsset;
    std::array<SkeletonDataAsset, CharKinds::kCount> arrSkill_UseAniDataAsset;
    eng::Ref<eng::SkeletonAnimation> DoSkillBGAni, DoSkillAni, DoSkillFlashAni, ActSkillAni;
    eng::Ref<eng::SkeletonAnimation> WitchAni, GameStartAni, HitEventAni, aniPower;
    eng::Ref<eng::GameObject> GameOver;
    std::string chocoBall, sugarBall, eggTarteBall, milkBall;
    std::vector<std::string> sprMacaron;
    eng::PhysicsMaterial2D Physic2d;
    eng::Prefab objBlockHitParticle;
    std::array<eng::Prefab, 5> objBlockHitParticle_Long;  // lengths 2 to 6
    eng::Prefab objBlockHitParticle_Pipe1, objBlockHitParticle_Pipe2, objBlockHitParticle_Pipe3;
    eng::Prefab objBlockHitParticle_Arrow1, objWaferParticle, objBlockPrizeParticle;
    eng::Prefab objCoinExplode, objPowerExplosion, objSkillExplosion, objSlot3GetAni;
    eng::Prefab objDoubleWarning, objDouble_xNum, objExplosionText;
    eng::Ref<eng::GameObject> objUI;
    eng::Prefab objIceCreamSkill, objChocoParticle, objMilkParticle, objStrawBerryAni, objPretzelActAni,
        objCandyCornExplosion, objLolliPopExplosion;
    std::string candyINSpr, candyOutSpr;

    // The character's skeleton; an unknown or missing key gives the milk tea's.
    const SkeletonDataAsset& GetCharAniDataAsset(const std::optional<std::string>& key) const;
    static std::optional<EnumCharAni> CharAniOf(const std::string& key);
    // The one on the scene's object SceneNames::kAniMgr; nullptr when the scene has none.
    static AniMgr* InScene();
};
