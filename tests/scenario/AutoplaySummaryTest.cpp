#include <gtest/gtest.h>

#include <string>

#include "../game/play/PlayTestSupport.h"
#include "qa/PlayAutoplay.h"

namespace {

int TurnsPlayed() {
    const std::string s = PlayAutoplay::Summary();
    const auto at = s.find("turns_played=");
    EXPECT_NE(at, std::string::npos) << s;
    return at == std::string::npos ? -1 : std::stoi(s.substr(at + 13));
}

// The driver sees the turns as a run plays them, a frame at a time.
void PlayTo(PlayScene& s, int turn) {
    for (int t = s.gm()->GameLevel; t <= turn; ++t) {
        s.gm()->GameLevel = t;
        PlayAutoplay::Tick();
    }
}

// Each game counts its own turns from its start turn: a game from turn 30, then one from turn 1 in a new game
// scene, then a restart of that one from turn 1 again.
TEST(AutoplaySummary, TurnsPlayedAddsUpTheTurnsOfEachGame) {
    PlayScene s("30", false);
    PlayAutoplay::Install();
    PlayAutoplay::Tick();  // before the first turn: none played yet
    EXPECT_EQ(TurnsPlayed(), 0);
    ASSERT_TRUE(s.WaitForAim());
    ASSERT_EQ(s.gm()->GameLevel, 30);
    PlayTo(s, 32);
    EXPECT_EQ(TurnsPlayed(), 3);

    UserData::set_StartStageTurn("1");
    s.h.LoadScene("Play");
    ASSERT_TRUE(s.WaitForAim());
    ASSERT_EQ(s.gm()->GameLevel, 1);
    PlayTo(s, 5);
    EXPECT_EQ(TurnsPlayed(), 3 + 5);

    s.gm()->GameLevel = 0;  // the restart, before its first turn
    PlayAutoplay::Tick();
    PlayTo(s, 2);
    EXPECT_EQ(TurnsPlayed(), 3 + 5 + 2);
}

}  // namespace
