#include "blocks/BlockKinds.h"

#include "blocks/BlockTemplates.h"
#include "blocks/CoinBlockCtrl.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/Lock2BlockCtrl.h"
#include "blocks/Lock3BlockCtrl.h"
#include "blocks/Lock4BlockCtrl.h"
#include "blocks/Lock5BlockCtrl.h"
#include "blocks/Long3BlockCtrl.h"
#include "blocks/Long4BlockCtrl.h"
#include "blocks/Long5BlockCtrl.h"
#include "blocks/Long6BlockCtrl.h"
#include "blocks/LongPipeBlock2.h"
#include "blocks/LongPipeBlock3.h"
#include "blocks/Move3BlockCtrl.h"
#include "blocks/Move4BlockCtrl.h"
#include "blocks/Move5_1BlockCtrl.h"
#include "blocks/Move5_2BlockCtrl.h"
#include "blocks/Move6_1BlockCtrl.h"
#include "blocks/Move6_2BlockCtrl.h"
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

template <class Ctrl, int kCells>
void Long(GameObject& root, int) {
    Wide<Ctrl>(root, "long_sugar", kCells);
}

// The second template of a long pipe is drawn turned; its number stays upright.
template <class Ctrl, int kCells>
void LongPipe(GameObject& root, int v) {
    Wide<Ctrl>(root, "long_pipe", kCells, v == 0 ? 0.f : 180.f);
}

template <class Ctrl, int kCells>
void Moving(GameObject& root, int) {
    Wide<Ctrl>(root, "move_sugar", kCells);
}

template <class First, int kFirstCells, class Second, int kSecondCells>
void MovingPair(GameObject& root, int v) {
    if (v == 0)
        Moving<First, kFirstCells>(root, 0);
    else
        Moving<Second, kSecondCells>(root, 0);
}

template <class Ctrl>
void Lock(GameObject& root, int) {
    auto* lock = Numbered<Ctrl>(root, "lock_open");
    GameObject* open = Child(root, "LockAni");
    Look(*open, "lock_burst", {kCell, kCell}, kMarkOrder);
    auto* skel = open->AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({"LockOpen"});
    lock->skelLockAni = skel;
    open->SetActive(false);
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
    One(BT::eLong3Block, "Block/Long3", Long<Long3BlockCtrl, 3>),
    One(BT::eLong4Block, "Block/Long4", Long<Long4BlockCtrl, 4>),
    One(BT::eLong5Block, "Block/Long5", Long<Long5BlockCtrl, 5>),
    One(BT::eLong6Block, "Block/Long6", Long<Long6BlockCtrl, 6>),
    One(BT::eLock2Block, "Block/Lock2", Lock<Lock2BlockCtrl>),
    One(BT::eLock3Block, "Block/Lock3", Lock<Lock3BlockCtrl>),
    One(BT::eLock4Block, "Block/Lock4", Lock<Lock4BlockCtrl>),
    One(BT::eLock5Block, "Block/Lock5", Lock<Lock5BlockCtrl>),
    One(BT::eMove3Block, "Block/Moving3", Moving<Move3BlockCtrl, 2>),
    One(BT::eMove4Block, "Block/Moving4", Moving<Move4BlockCtrl, 3>),
    Two(BT::eMove5Block, "Block/Moving5_1", "Block/Moving5_2",
        MovingPair<Move5_1BlockCtrl, 3, Move5_2BlockCtrl, 4>),
    Two(BT::eMove6Block, "Block/Moving6_1", "Block/Moving6_2",
        MovingPair<Move6_1BlockCtrl, 4, Move6_2BlockCtrl, 5>),
    Later(BT::eSlot3Block),
    Two(BT::eLong2PipeBlock, "Block/PipeLong2_1", "Block/PipeLong2_2", LongPipe<LongPipeBlock2, 2>),
    Two(BT::eLong3PipeBlock, "Block/PipeLong3_1", "Block/PipeLong3_2", LongPipe<LongPipeBlock3, 3>),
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
