/*
 * Lets the player put biscuits on free cells by touch: a press places one, the release counts it
 * and decides whether the skill is over. The cells share one counter and reach their skill through
 * the grid row above them. Ending the skill resets the counter and turns touch off at once, then
 * cleans up after a short wait.
 */
#include "blocks/BiscuitTouchBlockCtrl.h"

#include "blocks/BiscuitBlockCtrl.h"
#include "blocks/BiscuitParentCtrl.h"
#include "blocks/BlockMgr.h"
#include "characters/BiscuitSkill.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/EngineLocal.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

// Static because each touch lands on a different cell object while the limit applies to them all
// together.
int BiscuitTouchBlockCtrl::nBiscuitBlockCount = 0;
const eng::ResetWithEngine<BiscuitTouchBlockCtrl::nBiscuitBlockCount> kResetBiscuitCount;

namespace {
GameMgr& Gm() {
    return *GameMgr::Instance();
}
}  // namespace

// Null when the cell has no parent or the parent is not a biscuit row; callers check for it.
BiscuitSkill* BiscuitTouchBlockCtrl::mySkill() const {
    eng::Transform* parent = transform()->parent();
    auto* row = parent ? parent->gameObject()->GetComponent<BiscuitParentCtrl>() : nullptr;
    return row ? row->mySkill.get() : nullptr;
}

void BiscuitTouchBlockCtrl::OnPress(bool pressed) {
    if (pressed)
        Place();
    else
        Release();
}

ParentBlockCtrl* BiscuitTouchBlockCtrl::FindBlockParent(int line) {
    BlockMgr* board = Gm().BlockMgr();
    if (!board) return nullptr;
    for (auto& row : board->BlockParent)
        if (row && row->ParentNum == line) return row.get();
    // Null means the board has no row for that line yet, and Place then makes one.
    return nullptr;
}

ParentBlockCtrl* BiscuitTouchBlockCtrl::CreateBaseParent(int line) {
    BlockMgr* board = Gm().BlockMgr();
    ParentBlockCtrl* row = board->PopParent();
    row->ParentNum = line;
    // Takes height and depth from the touched cell's grid row, so the new board row lines up with
    // it.
    eng::Vector3 at = transform()->parent()->position();
    row->transform()->set_position({-1000, at.y, at.z});
    return row;
}

void BiscuitTouchBlockCtrl::Place() {
    GameMgr& g = Gm();
    BlockMgr* board = g.BlockMgr();
    PoolMgr* pool = g.PoolMgr();
    BiscuitSkill* skill = mySkill();
    int line = GridLine();
    if (!board || !pool || !skill || line <= 0) return;
    ParentBlockCtrl* row = FindBlockParent(line);
    bool created = !row;
    if (created) row = CreateBaseParent(line);
    eng::GameObject* obj = pool->PopObject(PoolMgr::BlockType::eBiscuit);
    auto* biscuit = obj ? obj->GetComponent<BiscuitBlockCtrl>() : nullptr;
    if (biscuit) {
        obj->transform()->SetParent(row->transform(), true);
        // Set after the parent, in world space, so the biscuit lands on the touched cell wherever
        // its row stands.
        obj->transform()->set_position(transform()->position());
    }
    // A new row joins the board even if the pool gave no biscuit, since it has already been taken
    // out with PopParent.
    if (created) board->InsertBlockParent(line, row);
    if (!biscuit) return;
    int hp = ComMethod::CalcSkillPercent(skill->SkillLevelData, ComMethod::GetAllBallPower());
    // A negative result is replaced by 1 hit point.
    if (hp < 0) hp = 1;
    biscuit->Place(nBlockNum, hp);
    if (SoundMgr* s = g.SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Biscuit_Pop);
}

void BiscuitTouchBlockCtrl::Release() {
    BiscuitSkill* skill = mySkill();
    if (!skill) return;
    nBiscuitBlockCount += 1;
    // The full number ends the skill; otherwise a used cell is hidden while free ones remain. With
    // 3 spaces and a limit of 5, the third release finds no room, shows the message and ends the
    // skill early.
    if (nBiscuitBlockCount == BiscuitBlockCount) {
        FinishSkillEnd();
    } else if (nBiscuitBlockCount < skill->nSpaceCount) {
        gameObject()->SetActive(false);
    } else {
        ComMethod::CreateSkillActPopUp("SkillActText_NoSpace");
        FinishSkillEnd();
    }
}

void BiscuitTouchBlockCtrl::FinishSkillEnd() {
    // Reset before the wait so that the next use of the skill counts from 0.
    nBiscuitBlockCount = 0;
    if (BiscuitSkill* skill = mySkill()) skill->TouchFalse();
    StartCoroutine(DelaySkillEnd());
}

// Closes the touch grid like FinishSkillEnd, but its routine calls neither SkillEnd nor
// SkillRoutine.
void BiscuitTouchBlockCtrl::Finish() {
    nBiscuitBlockCount = 0;
    if (BiscuitSkill* skill = mySkill()) skill->TouchFalse();
    StartCoroutine(Delay());
}

eng::Routine BiscuitTouchBlockCtrl::DelaySkillEnd() {
    co_await eng::WaitForSeconds{kEndSeconds};
    // Looked up after the wait, since the row or skill may have gone meanwhile; in that case
    // nothing more is done.
    eng::Ref<BiscuitSkill> skill = mySkill();
    if (!skill) co_return;
    skill->DeleteList();
    skill->SkillEnd();
    GameMgr& g = Gm();
    if (UIMgr* ui = g.UIMgr()) {
        ui->TouchOptionBtn();
        ui->TouchReturnBtn();
    }
    // Comes last, once the list is cleared and the skill has ended.
    g.SkillRoutine();
}

eng::Routine BiscuitTouchBlockCtrl::Delay() {
    co_await eng::WaitForSeconds{kEndSeconds};
    eng::Ref<BiscuitSkill> skill = mySkill();
    if (!skill) co_return;
    skill->DeleteList();
    if (UIMgr* ui = Gm().UIMgr()) {
        ui->TouchOptionBtn();
        ui->TouchReturnBtn();
    }
}
