/*
 * Lays a grid of tap targets over the board and decides whether the use can go ahead. ActSkill
 * builds the rows through doSkill, which hides the targets on taken cells, and then counts those
 * left. With enough of them the grid stays up for the taps; otherwise it is destroyed and the use
 * is undone. TempParent holds the rows from their creation to DestroyGrid, and the search, the
 * count and TouchFalse all work on it.
 */
#include "characters/TouchBlockSkill.h"

#include <array>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/TouchBlockCtrl.h"
#include "common/ComMethod.h"
#include "engine/core/Debug.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

void TouchBlockSkill::ClearForRestart() {
    // The flag has to be read before the base call, which ends the use; tested afterwards, it
    // would leave the grid standing.
    if (bSkillCurrentUse()) {
        StopAllCoroutines();
        DestroyGrid();
    }
    Skill::ClearForRestart();
}

void TouchBlockSkill::ActSkill() {
    doSkill();
    if (bCheckCountEmptySpace()) {
        ShowSkillActText();
        // ActionAfterSkill may be empty, and calling an empty std::function throws.
        if (ActionAfterSkill) ActionAfterSkill();
        return;
    }
    objskillText = ComMethod::CreateSkillActPopUp("SkillActText_NoSpace");
    if (ActionAfterSkill) ActionAfterSkill();
    // The order matters: DeleteList ends the use through SkillEnd, and NotEmpty_Skill_End then
    // writes the ready state over it, so that the charge shows as unspent.
    DeleteList();
    NotEmpty_Skill_End();
}

void TouchBlockSkill::doSkill() {
    GameMgr* g = gm();
    if (::UIMgr* ui = g->UIMgr()) ui->NotTouchOptionBtn();
    CreateGameMode();
    BlockMgr* board = g->BlockMgr();
    if (!board) return;
    for (int n = 1; n <= BlockMgr::nBlockRow; ++n) {
        eng::GameObject* row = CreateParent(n);
        if (!row) continue;
        CreateTouchBlock(row);
        eng::Vector3 p = row->transform()->position();
        const float top = board->VecNewBlockPos[0].y;
        row->transform()->set_position(
            {p.x, top - static_cast<float>(8 - n) * (board->BlockHeight + 5), p.z});
    }
    SearchBlock();
}

eng::GameObject* TouchBlockSkill::CreateParent(int a_nParentNum) {
    BlockMgr* board = gm()->BlockMgr();
    eng::GameObject* row = eng::Resources::Instantiate(eng::Prefab{strParentBlock});
    if (!row || !board) return row;
    TempParent.push_back(row);
    SetSkill(row);
    if (auto* ctrl = row->GetComponent<ParentBlockCtrl>()) ctrl->ParentNum = a_nParentNum;
    eng::Vector3 first = board->VecNewBlockPos[0];
    row->transform()->set_position({-1500, first.y, first.z});
    return row;
}

void TouchBlockSkill::CreateTouchBlock(eng::GameObject* row) {
    BlockMgr* board = gm()->BlockMgr();
    for (int c = 0; c < BlockMgr::nBlockRow; ++c) {
        eng::GameObject* cell = eng::Resources::Instantiate(eng::Prefab{strTouchBlock});
        if (!cell) continue;
        cell->transform()->set_position(board->VecNewBlockPos[static_cast<size_t>(c)]);
        // The cell is placed in world space first and keeps that position when attached, so its
        // column is right although the row itself stands at x -1500. The later move of the row
        // changes only the height.
        cell->transform()->SetParent(row->transform(), true);
        if (auto* target = cell->GetComponent<TouchBlockCtrl>()) target->nBlockNum = c;
    }
}

void TouchBlockSkill::SearchBlock() {
    BlockMgr* board = gm()->BlockMgr();
    if (!board) return;
    for (auto& row : board->BlockParent) {
        if (!row) continue;
        std::array<bool, BlockMgr::nBlockRow> taken{};
        for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>()) {
            // The search can also return a component on the row object itself, which occupies no
            // cell.
            if (block->gameObject() == row->gameObject()) continue;
            BlockMgr::MarkCells(*block, taken);
        }
        for (int c = 0; c < BlockMgr::nBlockRow; ++c)
            if (taken[static_cast<size_t>(c)]) SetTouchBlockFalse(row->ParentNum, c);
    }
}

void TouchBlockSkill::SetTouchBlockFalse(int a_nParentPos, int a_nChildBlockNum) {
    for (auto& row : TempParent) {
        auto* ctrl = row ? row->GetComponent<ParentBlockCtrl>() : nullptr;
        if (!ctrl || ctrl->ParentNum != a_nParentPos) continue;
        // Cell numbers repeat in each row, so the line is matched first and the cell within it
        // second.
        for (TouchBlockCtrl* target : row->GetComponentsInChildren<TouchBlockCtrl>(true))
            if (target->nBlockNum == a_nChildBlockNum) target->gameObject()->SetActive(false);
        return;
    }
}

// Taken cells were switched off by SearchBlock and this lookup leaves inactive objects out, so the
// sum is the number of free cells. With nEmptyCount at 1 a single free cell is enough.
bool TouchBlockSkill::bCheckCountEmptySpace() {
    nSpaceCount = 0;
    for (auto& row : TempParent)
        if (row) nSpaceCount += static_cast<int32_t>(row->GetComponentsInChildren<TouchBlockCtrl>().size());
    eng::Debug::Log("nSpaceCount = " + std::to_string(nSpaceCount));
    return nSpaceCount >= nEmptyCount;
}

// Only the colliders are disabled; the targets stay active and the rows stay in TempParent until
// DestroyGrid.
void TouchBlockSkill::TouchFalse() {
    for (auto it = TempParent.rbegin(); it != TempParent.rend(); ++it)
        if (*it)
            for (eng::BoxCollider* box : (*it)->GetComponentsInChildren<eng::BoxCollider>(true))
                box->set_enabled(false);
}

void TouchBlockSkill::DestroyGrid() {
    // Each entry is removed as its row is destroyed, so a second call finds an empty list and does
    // nothing.
    while (!TempParent.empty()) {
        if (TempParent.back()) eng::Destroy(TempParent.back().get());
        TempParent.pop_back();
    }
}

void TouchBlockSkill::DeleteList() {
    DestroyGrid();
    SkillEnd();
    if (GameModeBase* mode = gm()->GameMode()) {
        mode->TouchPossible();
        mode->SkillRoutine();
    }
}

void TouchBlockSkill::NotEmpty_Skill_End() {
    GameMgr* g = gm();
    ActAniBackPos();
    if (eng::GameObject* ball = g->ObjFirstDownBall()) ball->SetActive(true);
    if (::UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
    set_bSkillCurrentUse(false);
    if (GameModeBase* mode = g->GameMode()) mode->SkillTouchBlock(false);
    CharAniReady();
    SetCoolDownFill(0);
    DeleteGameMode();
}
