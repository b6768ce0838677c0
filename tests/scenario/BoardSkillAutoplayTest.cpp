#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../game/characters/BoardSkillSupport.h"
#include "play/BallMgr.h"
#include "qa/PlayAutoplay.h"

using boardtest::BoardScene;
using boardtest::BT;

namespace {

int Rescues() {
    const std::string s = PlayAutoplay::KindsSummary();
    const auto at = s.find("rescue=");
    return at == std::string::npos ? -1 : std::stoi(s.substr(at + 7));
}

// Runs the driver a frame at a time until the skill's use has ended.
bool DriveUntilTheUseEnds(BoardScene& s) {
    return s.h.RunUntil(
        [&] {
            PlayAutoplay::Tick();
            return !s.skill()->bSkillCurrentUse();
        },
        600);
}

// Uses the skill in an autoplay run, the driver answering its prompt.
bool UseUnderTheDriver(BoardScene& s) {
    s.h.engine().config().autoplay = true;
    s.Use();
    return DriveUntilTheUseEnds(s);
}

}  // namespace

// The driver answers the pudding's prompt: it taps an open spot, and the aim comes back from there.
TEST(BoardSkillAutoplay, TapsAPuddingSpot) {
    BoardScene s({12});
    PlayAutoplay::Install();
    ASSERT_TRUE(UseUnderTheDriver(s));
    const float x = s.gm()->ObjFirstDownBall()->transform()->position().x;
    EXPECT_NE(x, 0.f);
    for (auto& b : s.gm()->BallMgr()->ListBall())
        EXPECT_FLOAT_EQ(b->transform()->position().x, x);
}

// A rescue at game over counts once in the summary, and play goes on after it.
TEST(BoardSkillAutoplay, CountsTheRescue) {
    BoardScene s({15});
    PlayAutoplay::Install();
    const int before = Rescues();
    ASSERT_GE(before, 0);
    ParentBlockCtrl* row = s.Row(0);
    s.Place(BT::eBlock, row, 3, 10);
    auto& rows = s.board().BlockParent;
    std::rotate(rows.begin(), rows.end() - 1, rows.end());
    s.mode()->GameOverCheck();
    ASSERT_TRUE(DriveUntilTheUseEnds(s));
    PlayAutoplay::Tick();
    EXPECT_EQ(Rescues(), before + 1);
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.gm()->ObjGameOver->activeSelf());
}

// The driver closes the row preview, and the turn's aim comes back.
TEST(BoardSkillAutoplay, ClosesTheRowPreview) {
    BoardScene s({16});
    PlayAutoplay::Install();
    ASSERT_TRUE(UseUnderTheDriver(s));
    EXPECT_FALSE(s.ui()->BrownieCancel->activeSelf());
    EXPECT_FALSE(eng::GameObject::Find("BrownieBG"));
}
