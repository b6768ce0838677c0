#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../EndTestSupport.h"
#include "blocks/ArrowBlockCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "play/GameModeArrow.h"

// Each turn moves an arrow to the next of the eight directions; the 45-degree band is the narrow one.
TEST(ArrowMode, AngleSnapsToItsBand) {
    const std::pair<float, int> cases[] = {
        {0, 0},     {5, 0},     {5.5f, 0},  {43, 45},   {47, 45},   {42, 0},  {48, 0},  {89, 90},
        {135, 135}, {180, 180}, {224, 225}, {270, 270}, {315, 315}, {360, 0}, {321, 0}, {96, 0}};
    for (auto [a, expected] : cases)
        EXPECT_EQ(GameModeArrow::CalcAngle(a), expected) << a;
}

namespace {

struct ArrowTurnCase {
    const char* stage;
    int from;
    int cell;
    int expected;
};

ArrowBlockCtrl* PlaceArrow(endtest::EndScene& s, int angle, int cell) {
    BlockMgr* board = s.gm()->BlockMgr();
    ParentBlockCtrl* row = board->PopParent();
    row->ParentNum = 4;
    auto kind = static_cast<PoolMgr::BlockType>(static_cast<int>(PoolMgr::BlockType::eArrow_0) + angle / 45);
    return board->SetActiveBlock(kind, cell, row->transform())->GetComponent<ArrowBlockCtrl>();
}

}  // namespace

// The arrow stage turns every arrow a step of 45 degrees at each turn start, the body with it, and turns
// one at an edge away from the wall; the other stages leave arrows as they are.
TEST(ArrowMode, TheArrowStageTurnsItsArrowsAtEachTurn) {
    const ArrowTurnCase cases[] = {{"Arrow", 0, 3, 45},
                                   {"Arrow", 315, 3, 0},
                                   {"Arrow", 135, 2, 180},
                                   {"Sugar", 90, 3, 90},
                                   {"Arrow", 270, 6, -1}};
    for (const ArrowTurnCase& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.from) + " at " + std::to_string(c.cell));
        endtest::EndScene s;
        s.SetDeck(endtest::Deck({2}));
        UserData::set_StartStage(c.stage);
        s.Start();
        EXPECT_EQ(dynamic_cast<GameModeArrow*>(s.mode()) != nullptr, std::string(c.stage) == "Arrow");
        s.gm()->BlockMgr()->RestartBlockMgr();
        ArrowBlockCtrl* arrow = PlaceArrow(s, c.from, c.cell);
        arrow->ChangeBlockAngle(c.from);
        s.mode()->GameStart();
        if (c.expected >= 0) {
            EXPECT_EQ(arrow->nArrowAngle, c.expected);
        } else {
            // Cell 6: an arrow pointing into the right wall is turned back into the board.
            EXPECT_NE(arrow->nArrowAngle, 0);
            EXPECT_NE(arrow->nArrowAngle, 45);
            EXPECT_NE(arrow->nArrowAngle, 315);
        }
        float z = std::fmod(arrow->objParentSugar->transform()->rotationZ() + 360.f, 360.f);
        EXPECT_FLOAT_EQ(z, static_cast<float>(arrow->nArrowAngle));
    }
}
