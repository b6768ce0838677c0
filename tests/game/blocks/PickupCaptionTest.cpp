/*
 * Places one pickup box in cell 3 of row 5, lets the scene run for 0.3 seconds, takes a screenshot
 * and counts pixels of the outline colour around the box's position. The same three counts run
 * once for each block type in the parameter list at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlocksFixture.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

// The captions' outline colour.
constexpr screenshot::Rgb kCaptionOutline{0x40, 0x1F, 0x0D};

class PickupCaption : public BlocksTest, public ::testing::WithParamInterface<PoolMgr::BlockType> {};

// A pickup box's caption stays inside its box: nothing of it on the board either side of the box.
TEST_P(PickupCaption, StaysInsideItsBox) {
    ClearBoard();
    BlockBaseCtrl* b = Place(GetParam(), Row(5), 3);
    ASSERT_NE(b, nullptr);
    h->RunFor(0.3f);
    eng::Image img = screenshot::Shot(*h, "pickup-" + std::to_string(static_cast<int>(GetParam())));
    const eng::Vector3 at = b->transform()->position();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // More than 20 matching pixels must lie within 40 of the centre on x, and none in the strips
    // from 48 to 70 on either side. This first count keeps the two zero checks from passing when
    // no caption was drawn.
    EXPECT_GT(screenshot::PixelsOf(img, kCaptionOutline, x - 40, x + 40, y - 30, y + 30, 40), 20)
        << "the caption";
    EXPECT_EQ(screenshot::PixelsOf(img, kCaptionOutline, x - 70, x - 48, y - 30, y + 30, 40), 0)
        << "left of the box";
    EXPECT_EQ(screenshot::PixelsOf(img, kCaptionOutline, x + 48, x + 70, y - 30, y + 30, 40), 0)
        << "right of it";
}

INSTANTIATE_TEST_SUITE_P(Boxes, PickupCaption,
                         ::testing::Values(PoolMgr::BlockType::eSkillLow, PoolMgr::BlockType::eSkillMid,
                                           PoolMgr::BlockType::eSkillHigh, PoolMgr::BlockType::ePower,
                                           PoolMgr::BlockType::ePrizeSilver, PoolMgr::BlockType::eCoin));

}  // namespace
