/*
 * Defines how the template object of each block kind is built and lists the kinds in one table. A
 * row ties a BlockType to one or two template paths, a builder and a hit sound; the builder gets a
 * root object and the template's index, and hangs colliders, sprites, labels and the controller on
 * it. The table is indexed by the enum's value, so a new kind needs its row at the matching
 * position, which is checked at compile time. Lookups go through BlockKinds::Of, and All gives the
 * whole table.
 */
#include "blocks/BlockKinds.h"

#include <cmath>
#include <vector>

#include "blocks/ArrowBlockCtrl.h"
#include "blocks/ArrowBlockSugarCtrl.h"
#include "blocks/BiscuitBlockCtrl.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/BlockTemplates.h"
#include "blocks/CandyBlockCtrl.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/CoinBlockCtrl.h"
#include "blocks/FreezeBlockBaseCtrl.h"
#include "blocks/GhostBlockCtrl.h"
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
#include "blocks/MetalBlockCtrl.h"
#include "blocks/MetalShieldCtrl.h"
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
#include "blocks/RotationBlockCtrl.h"
#include "blocks/SkillBlockHighCtrl.h"
#include "blocks/SkillBlockLowCtrl.h"
#include "blocks/SkillBlockMidCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "blocks/SlotBlockMgr.h"
#include "common/PlayNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace BlockTemplates;
using eng::GameObject;
using BT = PoolMgr::BlockType;
using S = SoundMgr::eSound;
using Pool = BlockKind::Pool;

namespace {

// The template index is ignored here and in the other builders whose kind has a single template.
void Plain(GameObject& root, int) {
    Numbered<NomalBlockCtrl>(root, "block_sugar");
}

// The cell count sets the width of the block and has to agree with the cells that the controller
// class works with.
template <class Ctrl, int kCells>
void Long(GameObject& root, int) {
    Wide<Ctrl>(root, "long_sugar", kCells);
}

// The second template of a long pipe is drawn turned; its number stays upright.
template <class Ctrl, int kCells>
void LongPipe(GameObject& root, int v) {
    // Index 0 is drawn at 0 degrees and index 1 at 180.
    Wide<Ctrl>(root, "long_pipe", kCells, v == 0 ? 0.f : 180.f);
}

// The cell count is the drawn width, which is smaller than the number in the kind's name: the
// table gives eMove3Block 2 cells, eMove4Block 3, eMove5Block 3 or 4, and eMove6Block 4 or 5.
template <class Ctrl, int kCells>
void Moving(GameObject& root, int) {
    Wide<Ctrl>(root, "move_sugar", kCells);
}

template <class First, int kFirstCells, class Second, int kSecondCells>
void MovingPair(GameObject& root, int v) {
    // The two templates of a kind differ in both width and controller, so the index has to pick
    // them together. The 0 passed on is unused by Moving.
    if (v == 0)
        Moving<First, kFirstCells>(root, 0);
    else
        Moving<Second, kSecondCells>(root, 0);
}

template <class Ctrl>
void Lock(GameObject& root, int) {
    auto* lock = Numbered<Ctrl>(root, "lock_open");
    // The opening animation lives on its own child, which starts hidden; the controller gets the
    // skeleton so that it can show and play it.
    GameObject* open = Child(root, "LockAni");
    Look(*open, "lock_burst", {kCell, kCell}, kMarkOrder);
    auto* skel = open->AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({"LockOpen"});
    lock->skelLockAni = skel;
    open->SetActive(false);
}

void Slot(GameObject& root, int) {
    // The manager sits on the root and the three reels on children. Each reel points back to the
    // manager and the manager's SlotCtrl array holds the reels, so both directions must be filled
    // in here.
    auto* slot = root.AddComponent<SlotBlockMgr>();
    Look(*Child(root, PlayNames::kSugar), "slot_machine", {Width(3) + 6, kCell + 6});
    for (int i = 0; i < 3; ++i) {
        GameObject* reelObj = Child(root, "Reel");
        // The reels stand at x -100, 0 and 100 for i = 0, 1 and 2, which puts the middle one on
        // the root's centre.
        reelObj->transform()->set_localPosition({100.f * static_cast<float>(i - 1), 0, 0});
        // Each reel has a collider of its own, so a contact can be told apart by reel; the root
        // gets none here.
        Box(*reelObj, {kCell, kCell}, false);
        auto* skel = reelObj->AddComponent<eng::SkeletonAnimation>();
        skel->set_skeletonDataAsset({"SlotReel"});
        GameObject* num = Child(*reelObj, "SlotNum");
        // Shown until something sets a real number on the label.
        Number(*num, 40)->set_text("?");
        auto* reel = reelObj->AddComponent<SlotBlockCtrl>();
        reel->slotmgr = slot;
        reel->skelAni = skel;
        reel->objSlotNum = num;
        slot->SlotCtrl[static_cast<size_t>(i)] = reel;
    }
}

void Metal(GameObject& root, int) {
    // The body stops short of the shield's side, so balls on that side meet the shield alone.
    Box(root, {kCell, kCell - 12}, false);
    // The collider is 12 lower than the cell and moved down by 6, so its bottom edge stays at
    // -kCell/2 and its top edge drops to kCell/2 - 12.
    root.GetComponent<eng::BoxCollider2D>()->set_offset({0, -6});
    Look(*Child(root, PlayNames::kSugar), "metal_block", {kCell, kCell});
    GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34);
    auto* metal = root.AddComponent<MetalBlockCtrl>();
    metal->objText = hp;
    GameObject* shieldObj = Child(root, PlayNames::kMetal);
    // The shield is 12 high and centred 6 below the cell's top, so it spans kCell/2 - 12 to
    // kCell/2 and meets the body without overlapping it. Changing the 12 means changing both
    // offsets of 6 as well.
    shieldObj->transform()->set_localPosition({0, kCell * 0.5f - 6, 0});
    Box(*shieldObj, {kCell, 12}, false);
    Look(*shieldObj, "metal_shield", {kCell + 4, 14}, kTextOrder);
    // The shield is a separate object with its own collider and reaches the block through BCtrl.
    shieldObj->AddComponent<MetalShieldCtrl>()->BCtrl = metal;
    // Kept in objTouchBlock so that initBlock can switch it off when the block is reset.
    metal->objTouchBlock = TapTarget(root, {kCell, kCell});
}

void Ghost(GameObject& root, int) {
    Box(root, {kCell, kCell}, true);
    GameObject* sugar = Child(root, PlayNames::kSugar);
    // The ghost is drawn by a skeleton instead of a sprite, and the controller keeps it in
    // ghostAni.
    auto* skel = sugar->AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({"Ghost"});
    GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34);
    auto* ghost = root.AddComponent<GhostBlockCtrl>();
    ghost->objText = hp;
    ghost->ghostAni = skel;
}

void BlackHole(GameObject& root, int) {
    // The box is 15 smaller than the cell, 7.5 on each side, so a ball that only grazes the cell's
    // edge is not swallowed. The hole gets no number label; the base class skips a missing one.
    Box(root, {kCell - 15, kCell - 15}, true);
    Look(*Child(root, PlayNames::kSugar), "black_hole", {kCell, kCell});
    // DisableBall sends its DoHit trigger to this animator, which the base class picks up in
    // Start.
    root.AddComponent<eng::Animator>()->set_controller("BlackHole");
    root.AddComponent<BlackHoleBaseCtrl>();
}

// The body stays clear of the eight points a redirected ball is put at, or the ball would meet it again.
void Arrow(GameObject& root, int) {
    Look(*Child(root, PlayNames::kSugar), "arrow_block", {kCell, kCell});
    // The body hangs under a separate turning object while the number hangs under the root, so
    // turning the arrow leaves the number upright.
    GameObject* turn = Child(root, "ParentSugar");
    GameObject* body = Child(*turn, "Sugar");
    Look(*body, "arrow_body", {kCell - 10, kCell - 10}, kBlockOrder + 1);
    std::vector<eng::Vector2> star;
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 8.f;
        // Sixteen points, 22.5 degrees apart, alternate between radius 15 and 19. Even points lie
        // at multiples of 45 degrees, so the notches face the eight directions and the tips fall
        // between them: point 0 is (15, 0) and point 1 about (17.6, 7.3).
        float r = i % 2 == 0 ? 15.f : 19.f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto* poly = body->AddComponent<eng::PolygonCollider2D>();
    poly->set_points(std::move(star));
    poly->set_sharedMaterial(BlockMaterial());
    GameObject* hp = Child(root, PlayNames::kBlockHp);
    hp->transform()->set_localPosition({0, -33, 0});
    Number(*hp, 24);
    auto* arrow = root.AddComponent<ArrowBlockCtrl>();
    arrow->objText = hp;
    arrow->objSugar = body;
    arrow->objParentSugar = turn;
    arrow->objTouchBlock = TapTarget(root, {kCell, kCell});
    // The collider is on the body and not on the root, so this component sits beside it and holds
    // the controller it belongs to.
    body->AddComponent<ArrowBlockSugarCtrl>()->ParentCtrl = arrow;
}

void Chameleon(GameObject& root, int) {
    Box(root, {kCell, kCell}, false);
    Look(*Child(root, PlayNames::kSugar), "chameleon", {kCell, kCell});
    // The skeleton is on the root here, next to the controller, unlike the ghost and the biscuit,
    // which carry theirs on a child.
    auto* skel = root.AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({"Chameleon"});
    GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34);
    auto* cham = root.AddComponent<ChameleonCtrl>();
    cham->objText = hp;
    cham->SkelAni = skel;
}

void Biscuit(GameObject& root, int) {
    Box(root, {kCell, kCell}, false);
    auto* skel = Child(root, PlayNames::kSugar)->AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({"Biscuit"});
    // A skeleton added by hand does not get its drawing order from Look, so it is set here to the
    // blocks' order.
    skel->set_sortingOrder(kBlockOrder);
    GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34, {0.36f, 0.2f, 0.1f, 1});
    auto* biscuit = root.AddComponent<BiscuitBlockCtrl>();
    biscuit->objText = hp;
    biscuit->skillAni = skel;
    // Replaces the base class's starting value of 0; the base AfterinitPop writes the points anew
    // when a block is placed through initPop.
    biscuit->blockPoint = 1;
}

// A trigger: balls pass through it, the in-candy moving them on.
void Candy(GameObject& root, int) {
    auto* circle = root.AddComponent<eng::CircleCollider2D>();
    // The circle is 0.8 of a cell wide, which leaves a tenth of a cell free on each side.
    circle->set_radius(kCell * 0.4f);
    circle->set_isTrigger(true);
    Look(*Child(root, PlayNames::kSugar), "candy_block", {kCell - 10, kCell - 10});
    GameObject* mark = Child(root, PlayNames::kInOutSpr);
    mark->transform()->set_localPosition({0, kCell * 0.3f, 0});
    Look(*mark, "candy_in", {44, 30}, kMarkOrder);
    // Hidden in the template; a candy shows no mark until it is switched on.
    mark->SetActive(false);
    root.AddComponent<CandyBlockCtrl>();
}

template <int kTrump>
void Card(GameObject& root, int) {
    // The position in this list is the template argument, so the order must follow the Trump_0 to
    // Trump_7 rows of the table: 0 is the spade and 7 the wide square. The cards share the plain
    // block's controller and differ only in their sprite.
    static constexpr const char* kSprites[] = {"block_spade",   "block_clover",  "block_heart",
                                               "block_diamond", "block_hexagon", "block_circle",
                                               "block_vsquare", "block_hsquare"};
    Numbered<NomalBlockCtrl>(root, kSprites[kTrump]);
}

// A kind with one template leaves the second path empty. Kinds that name no sound get the normal
// collision sound.
constexpr BlockKind One(BT kind, std::string_view path, BlockKind::Build build,
                        S sound = S::Collision_normal) {
    return {.kind = kind, .templates = {path, {}}, .build = build, .hitSound = sound};
}

// Takes no sound argument, so such a kind keeps the default hit sound of BlockKind. The order of
// the paths gives the index handed to the builder.
constexpr BlockKind Two(BT kind, std::string_view first, std::string_view second, BlockKind::Build build) {
    return {.kind = kind, .templates = {first, second}, .build = build};
}

// The eight arrow kinds share one path and one builder, so the template carries no direction; it
// has to follow from the kind at placement.
constexpr BlockKind ArrowKind(BT kind) {
    return One(kind, "Block/Arrow", Arrow, S::Collision_Arrow);
}

// The row's position must equal the value of its kind, because Of uses that value as the index.
// Two rows stand apart: eNone is marked as a sub-part and reuses the plain block's path, and
// eParentObj goes to the parent pool and builds only a controller, without collider or look.
constexpr std::array<BlockKind, PoolMgr::kBlockTypeCount> kKinds{{
    // Parts of another block carry no kind of their own.
    {.kind = BT::eNone, .templates = {"Block/Block", {}}, .build = Plain, .subPart = true},
    One(BT::eBlock, "Block/Block", Plain),
    One(
        BT::ePlusBlock, "Block/PlusBlock",
        [](GameObject& root, int) {
            Box(root, {60, 60}, true);
            Look(*Child(root, PlayNames::kSugar), "plus_ball", {60, 60});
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
    One(BT::eSlot3Block, "Block/Slot3", Slot),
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
    One(BT::eShield, "Block/Metal", Metal),
    One(BT::eChameleon, "Block/Chameleon", Chameleon),
    One(BT::eGhost, "Block/Ghost", Ghost),
    One(BT::eRotation, "Block/Rotation",
        [](GameObject& root, int) { Numbered<RotationBlockCtrl>(root, "gear_0"); }),
    One(BT::eFreeze, "Block/Freeze",
        [](GameObject& root, int) {
            ItemShake(root);
            Numbered<FreezeBlockBaseCtrl>(root, "freeze_block");
        }),
    One(BT::eBlackHole, "Block/BlackHole", BlackHole, S::Collision_Blackhole),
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
    ArrowKind(BT::eArrow_0),
    ArrowKind(BT::eArrow_45),
    ArrowKind(BT::eArrow_90),
    ArrowKind(BT::eArrow_135),
    ArrowKind(BT::eArrow_180),
    ArrowKind(BT::eArrow_225),
    ArrowKind(BT::eArrow_270),
    ArrowKind(BT::eArrow_315),
    One(BT::eSpade, "Block/Trump_0", Card<0>),
    One(BT::eClover, "Block/Trump_1", Card<1>),
    One(BT::eHeart, "Block/Trump_2", Card<2>),
    One(BT::eDiamond, "Block/Trump_3", Card<3>),
    One(BT::eHexagon, "Block/Trump_4", Card<4>),
    One(BT::eCircle, "Block/Trump_5", Card<5>),
    One(BT::eVerticalSquare, "Block/Trump_6", Card<6>),
    One(BT::eHorisonSquare, "Block/Trump_7", Card<7>),
    One(BT::eBiscuit, "Block/Biscuit/BiscuitBlock", Biscuit),
    One(BT::eCandy, "Block/Candy/CandyBlock", Candy),
    One(
        BT::eGoldBlock, "Block/Gold",
        [](GameObject& root, int) {
            // The coin is a trigger smaller than a cell with its skeleton on a child, and it has
            // no number label.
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

// Runs at compile time. Swapping the rows of two kinds makes a kind differ from its index, and the
// build stops instead of giving those blocks each other's templates and sounds.
constexpr bool InOrder() {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<size_t>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(InOrder(), "the block kinds are listed in the order of their values");

}  // namespace

const BlockKind& BlockKinds::Of(BT kind) {
    auto i = static_cast<size_t>(kind);
    // A value outside the table falls back to the plain block, so callers such as HitSoundOf need
    // no check. A negative value becomes a very large index in the cast and takes the same way.
    return i < kKinds.size() ? kKinds[i] : kKinds[static_cast<size_t>(BT::eBlock)];
}

std::span<const BlockKind> BlockKinds::All() {
    // The view covers a table with static lifetime, so it may be kept. It also includes the eNone
    // and eParentObj rows, which a caller has to tell apart by subPart and pool.
    return kKinds;
}
