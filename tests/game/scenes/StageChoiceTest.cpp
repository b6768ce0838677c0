#include <gtest/gtest.h>

#include "data/DataMgr.h"
#include "qa/PlayAutoplay.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

// The QA stage switch stores the mode, locked or not, with the mode's first start turn; an unknown name
// changes nothing.
TEST(StageChoice, StoresTheModeThenItsFirstStartTurn) {
    GameHarness h;
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData()) << data->LoadError();
    UserData::CreateUserData();
    UserData::set_StartStage("Sugar");
    UserData::set_StartStageTurnIDX(3);
    UserData::set_StartStageTurn("40");
    UserData::set_StartStageTurnLock(UserData::strLock);

    EXPECT_FALSE(PlayAutoplay::ChooseStage("Nope"));
    EXPECT_EQ(UserData::StartStage(), "Sugar");
    EXPECT_EQ(UserData::StartStageTurn(), "40");

    ASSERT_TRUE(PlayAutoplay::ChooseStage("Random_2"));
    EXPECT_EQ(UserData::StartStage(), "Random_2");
    EXPECT_EQ(UserData::StartStageTurnIDX(), 0);
    EXPECT_EQ(UserData::StartStageTurn(), "1");
    EXPECT_EQ(UserData::StartStageTurnLock(), UserData::strUnLock);
}
