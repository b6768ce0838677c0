/*
 * Damages the ordinary blocks of the whole board in one blast. EachSkillAni plays the art, and
 * FinishiEachSkillAni, reached when the art completes or at once when there is none, removes it
 * and calls ActSkill. doSkill gathers the blocks, hits them, shakes the camera and lets the slot
 * reels check themselves. It then starts Delay, which gives the touch back and ends the skill a
 * moment later.
 */
#include "characters/IcecreamSkill.h"

#include <algorithm>
#include <set>

#include "blocks/ArrowBlockSugarCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "blocks/SlotBlockMgr.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

namespace {
constexpr float kEndSeconds = 0.1f;

std::vector<BlockBaseCtrl*> BoardBlocks() {
    std::vector<BlockBaseCtrl*> out;
    ::BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) return out;
    // Rows are walked from the last to the first, and a row that is gone is skipped.
    for (auto it = board->BlockParent.rbegin(); it != board->BlockParent.rend(); ++it) {
        if (!*it) continue;
        for (BlockBaseCtrl* b : (*it)->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(false))
            if (!IcecreamSkill::isOtherBlock(*b)) out.push_back(b);
    }
    return out;
}
}  // namespace

bool IcecreamSkill::isOtherBlock(const BlockBaseCtrl& block) {
    using BT = PoolMgr::BlockType;
    static constexpr BT kLeft[] = {BT::eParentObj,    BT::eSlot3Block,  BT::eBlackHole, BT::eCoin,
                                   BT::eFreeze,       BT::eGoldBlock,   BT::ePower,     BT::ePrizeGold,
                                   BT::ePrizeRainBow, BT::ePrizeSilver, BT::eSkillHigh, BT::eSkillLow,
                                   BT::eSkillMid,     BT::ePlusBlock};
    if (std::find(std::begin(kLeft), std::end(kLeft), block.BlockType()) != std::end(kLeft)) return true;
    // An arrow's body passes the damage on to its arrow, which takes it once.
    return block.GetComponent<ArrowBlockSugarCtrl>() != nullptr;
}

void IcecreamSkill::Start() {
    // A SkillTurn of 0 leaves the label blank instead of showing a zero.
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void IcecreamSkill::initSkill() {
    // Art from a use that was cut short is removed before the base class resets the skill.
    if (objEachSkillAni) eng::Destroy(objEachSkillAni.get());
    objEachSkillAni = nullptr;
    Skill::initSkill();
}

void IcecreamSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Icecream);
}

void IcecreamSkill::EachSkillAni() {
    GameMgr* g = gm();
    ::AniMgr* ani = g->AniMgr();
    objEachSkillAni = ani && !ani->objIceCreamSkill.empty()
                          ? ComMethod::CreatePrefab(ani->objIceCreamSkill, {0, 67, 0})
                          : nullptr;
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Icecream);
    auto* skel = objEachSkillAni ? objEachSkillAni->GetComponent<eng::SkeletonAnimation>() : nullptr;
    // Without a skeleton there is no Complete event to wait for, so the skill moves on at once.
    if (!skel) {
        FinishiEachSkillAni();
        return;
    }
    skel->Initialize(true);
    auto entry = skel->state().SetAnimation(0, "1", false);
    // The listener holds a Ref and tests it, because this component may be destroyed while the art
    // is still playing.
    eng::Ref<IcecreamSkill> self(this);
    // The id is shared because Add returns it only after the lambda has been built; the listener
    // reads it to take itself off the event.
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry&) {
        e->Complete.Remove(*id);
        if (self) self->FinishiEachSkillAni();
    });
}

void IcecreamSkill::FinishiEachSkillAni() {
    if (objEachSkillAni) eng::Destroy(objEachSkillAni.get());
    objEachSkillAni = nullptr;
    ActSkill();
}

void IcecreamSkill::doSkill() {
    // The lower bound makes a weak volley count: a share that comes out as 0 still deals 1.
    const int damage = std::max(1, ComMethod::CalcSkillPercent(SkillLevelData, ComMethod::GetAllBallPower()));
    eng::Debug::Log("ice cream nDamage = " + std::to_string(damage));
    // All targets are held as Refs before the first hit, so a block destroyed by an earlier hit
    // tests false in the loops below.
    std::vector<eng::Ref<BlockBaseCtrl>> hit;
    for (BlockBaseCtrl* b : BoardBlocks())
        hit.emplace_back(b);
    for (auto& b : hit)
        if (b) b->HitBomb(damage);
    if (::UIMgr* ui = gm()->UIMgr(); ui && ui->GameMainCamera)
        if (auto* shake = ui->GameMainCamera->GetComponent<CameraShake>()) shake->DoCameraShake();
    // Each machine looks at its reels once, however many of them the blast reached.
    std::set<const SlotBlockMgr*> machines;
    for (auto& b : hit) {
        auto* slot = b ? b->GetComponent<SlotBlockCtrl>() : nullptr;
        if (!slot) continue;
        // The insert fails for a machine already in the set: of three reels on one machine the
        // first calls CheckCount and the other two are passed over. A reel without a machine is
        // checked on its own.
        if (slot->slotmgr && !machines.insert(slot->slotmgr.get()).second) continue;
        slot->CheckCount();
    }
    StartCoroutine(Delay());
}

eng::Routine IcecreamSkill::Delay() {
    co_await eng::WaitForSeconds{kEndSeconds};
    // The mode is fetched after the wait, so it is the one in charge by then, and the same one
    // gets both calls around SkillEnd.
    GameModeBase* mode = gm()->GameMode();
    if (mode) mode->TouchPossible();
    SkillEnd();
    if (mode) mode->SkillTouchBlock(false);
}
