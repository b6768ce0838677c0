/*
 * Runs a use in which the player taps blocks to destroy them, three at most by default. doSkill
 * switches to the candy corn mode and puts a CandyCornTouch on the target of each tappable block.
 * A tap comes back through HitBlock, which destroys the block and then either ends the use or
 * offers lock blocks that have come open. Running out of taps or blocks leads through FinishSkill
 * to Delay, which closes the skill, strips the targets and hands the game back.
 */
#include "characters/CandyCornSkill.h"

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/CandyCornTouch.h"
#include "characters/GameModeCandyCorn.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

namespace {
void Trigger(BlockBaseCtrl& block, const char* name) {
    if (auto* a = block.GetComponent<eng::Animator>()) a->SetTrigger(name);
}
}  // namespace

void CandyCornSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void CandyCornSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Candycorn);
}

// Calls f on the rows as they stood at the start; rows added meanwhile are not visited, and
// without a board nothing is called.
template <class F>
void CandyCornSkill::ForEachRow(F&& f) {
    BlockMgr* board = gm()->BlockMgr();
    if (!board) return;
    // A break may pool a row's last block and the row with it: walk a copy.
    std::vector<eng::Ref<ParentBlockCtrl>> rows = board->BlockParent;
    for (auto& row : rows)
        if (row) f(*row);
}

// Five kinds count at any time, a lock block only once it is unlocked. The target object must
// exist but need not be active, so blocks not yet offered are found too.
bool CandyCornSkill::isTappable(BlockBaseCtrl& block) {
    if (!block.gameObject()->activeInHierarchy() || !block.objTouchBlock) return false;
    const PoolMgr::BlockType k = block.BlockType();
    if (BlockMgr::isNomalBlock(k) || BlockMgr::isLongBlock(k) || BlockMgr::isMoveBlock(k) ||
        BlockMgr::isArrowBlock(k) || BlockMgr::isWaferBlock(k))
        return true;
    return BlockMgr::isLockBlock(k) && BlockMgr::isLockBlock_Unlock(&block);
}

void CandyCornSkill::doSkill() {
    GameMgr* g = gm();
    if (::UIMgr* ui = g->UIMgr()) ui->NotTouchOptionBtn();
    GM = ComMethod::CreateGameMode<GameModeCandyCorn>(GameModeCandyCorn::kName);
    g->ChangeGameMode(GM.get());
    // Zeroed before the targets go up: a count left at 3 by the last use would make OnClick ignore
    // every tap.
    CandyCornTouch::CandyCornTouchCount = 0;
    ForEachRow([this](ParentBlockCtrl& row) { AddTouchComponent(row); });
    if (CheckTouchBlock() > 0) return;
    ShowNoBlockText();
    FinishSkill();
    // The aim comes back with the end of the use, not before: a volley fired in between would have its
    // aim reopened mid-flight.
    if (g->GMNormal) g->ChangeGameMode(g->GMNormal.get());
    if (GM) eng::Destroy(GM->gameObject());
    // Delay reads this after its wait of 0.1 seconds; finding no mode, it restarts the turn on the
    // normal mode itself.
    GM = nullptr;
}

void CandyCornSkill::ShowNoBlockText() {
    // The earlier message is removed first, so two do not overlap.
    if (objskillText) eng::Destroy(objskillText.get());
    objskillText = ComMethod::CreateSkillActPopUp("SkillActText_NoSpaceCandycorn");
}

void CandyCornSkill::AddTouchComponent(ParentBlockCtrl& row) {
    for (BlockBaseCtrl* block : row.gameObject()->GetComponentsInChildren<BlockBaseCtrl>()) {
        if (block->gameObject() == row.gameObject() || !isTappable(*block)) continue;
        initCandCornTouch(block->objTouchBlock.get(), *block);
    }
}

// Reuses a component already on the target, so that one target carries one component and
// CheckTouchBlock's sum equals the number of blocks offered.
void CandyCornSkill::initCandCornTouch(eng::GameObject* tap, BlockBaseCtrl& block) {
    tap->SetActive(true);
    auto* touch = tap->GetComponent<CandyCornTouch>();
    if (!touch) touch = tap->AddComponent<CandyCornTouch>();
    touch->mySkill = this;
    touch->BCtrl = &block;
    Trigger(block, "DoTouch");
}

int CandyCornSkill::CheckTouchBlock() const {
    int n = 0;
    BlockMgr* board = gm()->BlockMgr();
    if (board)
        for (auto& row : board->BlockParent)
            if (row)
                n += static_cast<int>(row->gameObject()->GetComponentsInChildren<CandyCornTouch>().size());
    eng::Debug::Log("CandyCornTouch count = " + std::to_string(n));
    return n;
}

void CandyCornSkill::HitBlock(eng::GameObject* a_obj) {
    auto* block = a_obj ? a_obj->GetComponent<BlockBaseCtrl>() : nullptr;
    if (!block) return;
    // The target and the animation are reset before the break, because a broken block may go to
    // the pool and would take them into its next use.
    DeleteComponent(block->objTouchBlock.get());
    Trigger(*block, "DoIdle");
    if (::AniMgr* ani = gm()->AniMgr(); ani && !ani->objCandyCornExplosion.empty())
        ComMethod::CreatePrefab(ani->objCandyCornExplosion, block->transform()->position());
    // With the hit points at zero first, the hit breaks the block whatever it had left: one with
    // 500 goes on a single tap.
    block->set_BlockHp(0);
    block->HitBomb(0);
    // OnClick has already counted this tap: with a limit of 3, the first two arrive here as 1 and
    // 2 and go on, the third ends the use.
    if (isCandyCornTouchCount3()) {
        FinishSkill();
        return;
    }
    // isNoBlock returns true while a tappable block is left, so this branch is the board with
    // none.
    if (!isNoBlock()) {
        ShowNoBlockText();
        FinishSkill();
        return;
    }
    ForEachRow([this](ParentBlockCtrl& row) { ActiveUnLockBlock(row); });
}

bool CandyCornSkill::isCandyCornTouchCount3() const {
    return CandyCornTouch::CandyCornTouchCount >= nTouchCount;
}

bool CandyCornSkill::isNoBlock() {
    bool any = false;
    // Once a row has answered true, the later rows are not examined. Lock blocks opened there get
    // their targets from the ActiveUnLockBlock pass in HitBlock.
    ForEachRow([&](ParentBlockCtrl& row) { any = any || isExistBlock(row); });
    eng::Debug::Log(std::string("isNoBlock ") + (any ? "True" : "False"));
    return any;
}

// Stops at the first live tappable block, and puts up its target if it is a lock block not offered
// yet. Broken blocks are skipped, since the one just hit can still be in the row.
bool CandyCornSkill::isExistBlock(ParentBlockCtrl& row) {
    for (BlockBaseCtrl* block : row.gameObject()->GetComponentsInChildren<BlockBaseCtrl>()) {
        if (block->gameObject() == row.gameObject() || block->isBreak() || !isTappable(*block)) continue;
        if (BlockMgr::isLockBlock(block->BlockType()) && !block->objTouchBlock->activeSelf())
            initCandCornTouch(block->objTouchBlock.get(), *block);
        return true;
    }
    return false;
}

void CandyCornSkill::ActiveUnLockBlock(ParentBlockCtrl& row) {
    for (BlockBaseCtrl* block : row.gameObject()->GetComponentsInChildren<BlockBaseCtrl>()) {
        if (block->gameObject() == row.gameObject() || block->isBreak()) continue;
        if (!BlockMgr::isLockBlock(block->BlockType()) || !isTappable(*block)) continue;
        // An active target was offered earlier; skipping it keeps its touch animation from being
        // triggered again.
        if (!block->objTouchBlock->activeSelf()) initCandCornTouch(block->objTouchBlock.get(), *block);
    }
}

void CandyCornSkill::DeleteComponent(eng::GameObject* tap) {
    if (!tap) return;
    if (auto* touch = tap->GetComponent<CandyCornTouch>()) eng::Destroy(touch);
    tap->SetActive(false);
}

void CandyCornSkill::DeleteTouchComponent(ParentBlockCtrl& row) {
    // The true argument takes in inactive objects, so that a hidden block does not keep its target
    // for a later use.
    for (BlockBaseCtrl* block : row.gameObject()->GetComponentsInChildren<BlockBaseCtrl>(true)) {
        if (block->gameObject() == row.gameObject() || !block->objTouchBlock) continue;
        if (block->objTouchBlock->GetComponent<CandyCornTouch>()) Trigger(*block, "DoIdle");
        DeleteComponent(block->objTouchBlock.get());
    }
}

void CandyCornSkill::FinishSkill() {
    // A second call during the wait would start another Delay and run SkillEnd twice for one use.
    if (finishing_) return;
    finishing_ = true;
    StartCoroutine(Delay());
}

eng::Routine CandyCornSkill::Delay() {
    co_await eng::WaitForSeconds{kEndSeconds};
    finishing_ = false;
    GameMgr* g = gm();
    RemoveEffectSkill();
    SkillEnd();
    if (::UIMgr* ui = g->UIMgr()) ui->TouchOptionBtn();
    ForEachRow([this](ParentBlockCtrl& row) { DeleteTouchComponent(row); });
    // The mode is still there after a use with taps and does the return itself; it is null when
    // doSkill found nothing to tap.
    if (GM) {
        GM->HandBack();
    } else {
        if (g->GMNormal) g->ChangeGameMode(g->GMNormal.get());
        if (GameModeBase* mode = g->GameMode()) {
            mode->TouchPossible();
            mode->SkillRoutine();
        }
    }
    GM = nullptr;
}

void CandyCornSkill::ClearForRestart() {
    if (bSkillCurrentUse()) {
        StopAllCoroutines();
        // Stopping the coroutine can cut Delay off before it clears the flag. Left set, it would
        // make the next FinishSkill return at once, and that use would not end.
        finishing_ = false;
        ForEachRow([this](ParentBlockCtrl& row) { DeleteTouchComponent(row); });
        GM = nullptr;
    }
    Skill::ClearForRestart();
}
