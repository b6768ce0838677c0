#include "blocks/BlockKinds.h"

#include "blocks/BlockTemplates.h"
#include "blocks/CoinBlockCtrl.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/NomalBlockCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PipeBlockCtrl.h"
#include "blocks/PlusBallBlockCtrl.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "blocks/PrizeBlockGoldCtrl.h"
#include "blocks/PrizeBlockRainbowCtrl.h"
#include "blocks/PrizeBlockSilverCtrl.h"
#include "blocks/SkillBlockHighCtrl.h"
#include "blocks/SkillBlockLowCtrl.h"
#include "blocks/SkillBlockMidCtrl.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace BlockTemplates;
using eng::GameObject;
using BT = PoolMgr::BlockType;
using S = SoundMgr::eSound;
using Pool = BlockKind::Pool;

namespace {

void Plain(GameObject& root, int) {
    Numbered<NomalBlockCtrl>(root, "block_sugar");
}

template <int kTrump>
void Card(GameObject& root, int) {
    static constexpr const char* kSprites[] = {"block_spade",   "block_clover",  "block_heart",
                                               "block_diamond", "block_hexagon", "block_circle",
                                               "block_vsquare", "block_hsquare"};
    Numbered<NomalBlockCtrl>(root, kSprites[kTrump]);
}

// A kind whose family is not built yet: no template.
constexpr BlockKind Later(BT kind, S sound = S::Collision_normal) {
    return {.kind = kind, .hitSound = sound};
}

constexpr BlockKind One(BT kind, std::string_view path, BlockKind::Build build,
                        S sound = S::Collision_normal) {
    return {.kind = kind, .templates = {path, {}}, .build = build, .hitSound = sound};
}

constexpr BlockKind Two(BT kind, std::string_view first, std::string_view second, BlockKind::Build build) {
    return {.kind = kind, .templates = {first, second}, .build = build};
}

constexpr BlockKind Arrow(BT kind) {
    return Later(kind, S::Collision_Arrow);
}

constexpr std::array<BlockKind, PoolMgr::kBlockTypeCount> kKinds{{
    // Parts of another block carry no kind of their own.
    {.kind = BT::eNone, .templates = {"Block/Block", {}}, .build = Plain, .subPart = true},
    One(BT::eBlock, "Block/Block", Plain),
    One(
        BT::ePlusBlock, "Block/PlusBlock",
        [](GameObject& root, int) {
            Box(root, {60, 60}, true);
            Look(*Child(root, "sugar"), "plus_ball", {60, 60});
            root.AddComponent<PlusBallBlockCtrl>();
        },
        S::GetItem_AddBall),
    Later(BT::eLong3Block),
    Later(BT::eLong4Block),
    Later(BT::eLong5Block),
    Later(BT::eLong6Block),
    Later(BT::eLock2Block),
    Later(BT::eLock3Block),
    Later(BT::eLock4Block),
    Later(BT::eLock5Block),
    Later(BT::eMove3Block),
    Later(BT::eMove4Block),
    Later(BT::eMove5Block),
    Later(BT::eMove6Block),
    Later(BT::eSlot3Block),
    Later(BT::eLong2PipeBlock),
    Later(BT::eLong3PipeBlock),
    One(
        BT::ePrizeSilver, "Block/PrizeSilver",
        [](GameObject& root, int) { Pickup<PrizeBlockSilverCtrl>(root, "prize_silver", "BOX", false); },
        S::GetItem_ingamebox),
    One(
        BT::ePrizeGold, "Block/PrizeGold",
        [](GameObject& root, int) { Pickup<PrizeBlockGoldCtrl>(root, "prize_gold", "BOX", false); },
        S::GetItem_ingamebox),
    One(
        BT::ePrizeRainBow, "Block/PrizeRainbow",
        [](GameObject& root, int) { Pickup<PrizeBlockRainbowCtrl>(root, "prize_rainbow", "BOX", false); },
        S::GetItem_ingamebox),
    One(
        BT::eSkillLow, "Block/SkillLow",
        [](GameObject& root, int) { Pickup<SkillBlockLowCtrl>(root, "skill_low", "SKILL+", false); },
        S::GetItem_Skillbox),
    One(
        BT::eSkillMid, "Block/SkillMid",
        [](GameObject& root, int) { Pickup<SkillBlockMidCtrl>(root, "skill_mid", "SKILL++", false); },
        S::GetItem_Skillbox),
    One(
        BT::eSkillHigh, "Block/SkillHigh",
        [](GameObject& root, int) { Pickup<SkillBlockHighCtrl>(root, "skill_high", "SKILL!", false); },
        S::GetItem_Skillbox),
    One(
        BT::ePower, "Block/Power",
        [](GameObject& root, int) { Pickup<PowerBlockBaseCtrl>(root, "power_box", "POWER", false); },
        S::GetItem_Powerbox),
    One(
        BT::eCoin, "Block/Coin",
        [](GameObject& root, int) { Pickup<CoinBlockCtrl>(root, "coin_box", "COIN", true); },
        S::GetItem_Coinbox),
    Later(BT::eShield),
    Later(BT::eChameleon),
    Later(BT::eGhost),
    Later(BT::eRotation),
    Later(BT::eFreeze),
    Later(BT::eBlackHole, S::Collision_Blackhole),
    One(BT::ePipeHorizon, "Block/PipeHorizon",
        [](GameObject& root, int) { Numbered<PipeBlockCtrl>(root, "pipe_straight", 0); }),
    One(BT::ePipeVertical, "Block/PipeVertical",
        [](GameObject& root, int) { Numbered<PipeBlockCtrl>(root, "pipe_straight", 90); }),
    One(BT::ePipeCross, "Block/PipeCross",
        [](GameObject& root, int) { Numbered<PipeBlockCtrl>(root, "pipe_cross"); }),
    Two(BT::ePipeBandUp, "Block/PipeUp_1", "Block/PipeUp_2",
        [](GameObject& root, int v) { Numbered<PipeBlockCtrl>(root, "pipe_bend", v == 0 ? 0.f : 180.f); }),
    Two(BT::ePipeBandDown, "Block/PipeDown_1", "Block/PipeDown_2",
        [](GameObject& root, int v) { Numbered<PipeBlockCtrl>(root, "pipe_bend", v == 0 ? 270.f : 90.f); }),
    Arrow(BT::eArrow_0),
    Arrow(BT::eArrow_45),
    Arrow(BT::eArrow_90),
    Arrow(BT::eArrow_135),
    Arrow(BT::eArrow_180),
    Arrow(BT::eArrow_225),
    Arrow(BT::eArrow_270),
    Arrow(BT::eArrow_315),
    One(BT::eSpade, "Block/Trump_0", Card<0>),
    One(BT::eClover, "Block/Trump_1", Card<1>),
    One(BT::eHeart, "Block/Trump_2", Card<2>),
    One(BT::eDiamond, "Block/Trump_3", Card<3>),
    One(BT::eHexagon, "Block/Trump_4", Card<4>),
    One(BT::eCircle, "Block/Trump_5", Card<5>),
    One(BT::eVerticalSquare, "Block/Trump_6", Card<6>),
    One(BT::eHorisonSquare, "Block/Trump_7", Card<7>),
    Later(BT::eBiscuit),
    Later(BT::eCandy),
    One(
        BT::eGoldBlock, "Block/Gold",
        [](GameObject& root, int) {
            Box(root, {50, 50}, true);
            GameObject* coin = Child(root, "Coin");
            Look(*coin, "gold_coin", {46, 46});
            auto* skel = coin->AddComponent<eng::SkeletonAnimation>();
            skel->set_skeletonDataAsset({"Coin"});
            root.AddComponent<GoldBlockCtrl>()->CoinAni = skel;
        },
        S::GetItem_AddCoin),
    {.kind = BT::eParentObj,
     .templates = {"Block/Parent", {}},
     .build = [](GameObject& root, int) { root.AddComponent<ParentBlockCtrl>(); },
     .pool = Pool::eParent},
}};

constexpr bool InOrder() {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<size_t>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(InOrder(), "the block kinds are listed in the order of their values");

}  // namespace

const BlockKind& BlockKinds::Of(BT kind) {
    auto i = static_cast<size_t>(kind);
    return i < kKinds.size() ? kKinds[i] : kKinds[static_cast<size_t>(BT::eBlock)];
}

std::span<const BlockKind> BlockKinds::All() {
    return kKinds;
}
