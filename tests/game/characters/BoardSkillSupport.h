#pragma once
// The "Play" scene with a chosen deck and hand-laid rows, for the skills that act on the board.
#include <string>
#include <vector>

#include "../EndTestSupport.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/Skill.h"
#include "engine/core/GameObject.h"

namespace boardtest {

using BT = PoolMgr::BlockType;

struct BoardScene : endtest::EndScene {
    explicit BoardScene(std::initializer_list<int> deck) {
        SetDeck(endtest::Deck(deck));
        Start();
    }
    BlockMgr& board() const { return *gm()->BlockMgr(); }
    Skill* skill(size_t slot = 0) const { return chars().at(slot)->skill.get(); }
    void TapSlot(size_t slot = 0) {
        static const char* const kSlots[] = {"OneChar", "TwoChar", "ThreeChar", "FourChar"};
        h.Tap(std::string("CharacterParent/") + kSlots[slot] + "/Character");
    }
    // Charges the skill, uncovers the skill buttons and taps it.
    void Use(size_t slot = 0) {
        skill(slot)->MinusSkillTurn(100000);
        gm()->GameMode()->SkillRoutine();
        TapSlot(slot);
        h.Step();
    }
    bool RunUse(int frames = 1200, size_t slot = 0) {
        return h.RunUntil([&] { return !skill(slot)->bSkillCurrentUse(); }, frames);
    }
    void ClearBoard() {
        board().RestartBlockMgr();
        h.Step();
    }
    // A row with `linesLeft` moves to go, standing where it stands between volleys.
    ParentBlockCtrl* Row(int linesLeft) {
        ParentBlockCtrl* row = board().PopParent();
        row->ParentNum = linesLeft;
        const float top = board().VecNewBlockPos[0].y;
        row->transform()->set_position(
            {-1000, top - board().DownMoveHeight * static_cast<float>(8 - linesLeft), 0});
        return row;
    }
    BlockBaseCtrl* Place(BT kind, ParentBlockCtrl* row, int cell, int hp = -1) {
        eng::GameObject* obj = board().SetActiveBlock(kind, cell, row->transform());
        auto* b = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
        if (b && hp >= 0) b->set_BlockHp(hp);
        return b;
    }
    bool aimOpen() const { return ui()->objTouchControl->activeSelf(); }
    bool buttonsCovered() const { return gm()->ObjSkillBlock()->activeSelf(); }
};

}  // namespace boardtest
