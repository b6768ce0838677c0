#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "BlocksFixture.h"
#include "blocks/BiscuitBlockCtrl.h"
#include "blocks/CandyBlockCtrl.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "common/AniMgr.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::Rgb;

// Pixels within `tolerance` of the colour in a box of the design screen centred on (cx, cy), y up from the
// screen's centre.
int PixelsAround(const eng::Image& img, Rgb c, float cx, float cy, float w, float h, int tolerance = 24) {
    return screenshot::PixelsOf(img, c, static_cast<int>(cx - w / 2), static_cast<int>(cx + w / 2),
                                static_cast<int>(cy - h / 2), static_cast<int>(cy + h / 2), tolerance);
}

struct Family {
    const char* name;
    PoolMgr::BlockType kind;
    // Its main colour, and a second one it must show too (a shield, an arrow, a closed lock), or none.
    Rgb colour;
    std::optional<Rgb> second;
    bool numbered;
    // How near a pixel must be: the ghost is drawn half faded.
    int tolerance = 24;
};

class BoardScreenshot : public BlocksTest, public ::testing::WithParamInterface<Family> {
  protected:
    eng::Image Shot(const std::string& name) { return screenshot::Shot(*h, name); }

    // One block of the family in the middle of line 5.
    BlockBaseCtrl* Lay(PoolMgr::BlockType kind) {
        ParentBlockCtrl* row = Row(5);
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        if (kind == BT::eBiscuit) {
            auto* b = pool().PopObject(kind)->GetComponent<BiscuitBlockCtrl>();
            b->transform()->SetParent(row->transform(), true);
            b->transform()->set_position(board().VecNewBlockPos[3] - eng::Vector3{0, 300, 0});
            b->Place(3, 27);
            return b;
        }
        if (kind == BT::eCandy) {
            auto* c = pool().PopObject(kind)->GetComponent<CandyBlockCtrl>();
            c->transform()->SetParent(nullptr, true);
            c->transform()->set_position(board().VecNewBlockPos[3] - eng::Vector3{0, 300, 0});
            c->gameObject()->SetActive(true);
            c->ShowMark(gm().AniMgr()->candyINSpr);
            return c;
        }
        const int k = static_cast<int>(kind);
        if ((k >= 3 && k <= 17))
            return board().SetLongBlock(kind, row->transform())->GetComponent<BlockBaseCtrl>();
        return Place(kind, row, 3);
    }
};

// Each family on an emptied board: its block shows its own colours over its cells, and its number, white
// on the block, can be read.
TEST_P(BoardScreenshot, ShowsTheFamilyReadably) {
    const Family& f = GetParam();
    gm().GameLevel = 27;
    ClearBoard();
    BlockBaseCtrl* b = Lay(f.kind);
    ASSERT_NE(b, nullptr);
    h->RunFor(0.3f);
    const eng::Vector3 at = b->transform()->position();
    float width = 95;
    if (auto* box = b->GetComponent<eng::BoxCollider2D>()) width = std::max(width, box->size().x);
    // A freeze block shows its honey when it breaks.
    if (f.kind == BT::eFreeze) b->HitBomb(1000);
    h->Step();
    eng::Image img = Shot(std::string("board-") + f.name);
    const float area = width * 95;
    if (f.kind == BT::eFreeze) {
        // Its splats are strewn over the board.
        EXPECT_GT(PixelsAround(img, f.colour, 0, 0, 700, 800), 20000) << "the honey";
        return;
    }
    EXPECT_GT(PixelsAround(img, f.colour, at.x, at.y, width, 95, f.tolerance), area * 0.15f)
        << "its colour over its cells";
    if (f.second) {
        // Anywhere on its line: the locked pieces of a chain stand beside the open one.
        EXPECT_GT(PixelsAround(img, *f.second, 0, at.y, 720, 95), 80) << "its second colour";
    }
    if (f.numbered) {
        ASSERT_TRUE(b->objText);
        const eng::Vector3 n = b->objText->transform()->position();
        EXPECT_GT(
            PixelsAround(img, {0xFF, 0xFF, 0xFF}, n.x, n.y, 60, 40, f.tolerance == 24 ? 8 : f.tolerance), 30)
            << "its number";
    }
}

class DamageScreenshot : public BlocksTest {};

// A skill's damage reads as "-d" over a big block for a moment, then goes.
TEST_F(DamageScreenshot, SkillDamageReadsOverBigBlocks) {
    constexpr Rgb kDamage{0xFF, 0x5C, 0x4D};
    for (BT kind : {BT::eLong4Block, BT::eLock3Block, BT::eMove4Block}) {
        SCOPED_TRACE(static_cast<int>(kind));
        gm().GameLevel = 27;
        ClearBoard();
        ParentBlockCtrl* row = Row(5);
        BlockMgr::ClearBoolArray(board().bCheckBlock);
        BlockBaseCtrl* b = board().SetLongBlock(kind, row->transform())->GetComponent<BlockBaseCtrl>();
        if (kind == BT::eLock3Block)
            for (auto* piece : row->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>())
                if (piece->eNumLockState() == LockBlockBaseCtrl::LockState::eUnlock) b = piece;
        h->Step();
        if (auto* move = dynamic_cast<MoveBlockBaseCtrl*>(b)) move->StopMove();
        b->HitBomb(7);
        h->Step();
        const eng::Vector3 at = b->objTextBlockBombHp->transform()->position();
        eng::Image shown =
            screenshot::Shot(*h, std::string("damage-") + std::to_string(static_cast<int>(kind)));
        screenshot::DrawNothing();
        h->RunFor(1.f);
        eng::Image gone = screenshot::Shot(*h, "damage-gone");
        screenshot::DrawNothing();
        const int before = PixelsAround(shown, kDamage, at.x, at.y, 60, 36, 40);
        EXPECT_GT(before, 30);
        EXPECT_LT(PixelsAround(gone, kDamage, at.x, at.y, 60, 36, 40), before / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, BoardScreenshot,
    ::testing::Values(
        Family{"long", PoolMgr::BlockType::eLong4Block, {0xEC, 0x40, 0x7A}, {}, true},
        Family{"long_pipe", PoolMgr::BlockType::eLong3PipeBlock, {0x26, 0xA6, 0x9A}, {}, true},
        Family{"lock", PoolMgr::BlockType::eLock3Block, {0xFF, 0xB7, 0x4D}, Rgb{0x8D, 0x6E, 0x63}, true},
        Family{"moving", PoolMgr::BlockType::eMove4Block, {0xAB, 0x47, 0xBC}, {}, true},
        Family{"slot", PoolMgr::BlockType::eSlot3Block, {0x5D, 0x40, 0x37}, Rgb{0xFF, 0xFF, 0xFF}, false},
        Family{"chameleon", PoolMgr::BlockType::eChameleon, {0x66, 0xBB, 0x6A}, {}, false},
        Family{"arrow", PoolMgr::BlockType::eArrow_45, {0xE8, 0xF5, 0xE9}, Rgb{0x43, 0xA0, 0x47}, true},
        Family{
            "black_hole", PoolMgr::BlockType::eBlackHole, {0x21, 0x21, 0x21}, Rgb{0x7E, 0x57, 0xC2}, false},
        Family{"honey", PoolMgr::BlockType::eFreeze, {0xFF, 0xB3, 0x00}, {}, false},
        Family{"gear", PoolMgr::BlockType::eRotation, {0x90, 0xA4, 0xAE}, {}, true},
        Family{"ghost", PoolMgr::BlockType::eGhost, {0xE1, 0xF5, 0xFE}, {}, true, 48},
        Family{"metal", PoolMgr::BlockType::eShield, {0xFF, 0xE0, 0xB2}, Rgb{0xB0, 0xBE, 0xC5}, true},
        Family{"biscuit", PoolMgr::BlockType::eBiscuit, {0xD7, 0xA8, 0x6E}, {}, false},
        Family{"candy", PoolMgr::BlockType::eCandy, {0xFF, 0x80, 0xAB}, Rgb{0xFF, 0xFF, 0xFF}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
