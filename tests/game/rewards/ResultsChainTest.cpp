/*
 * Ends real games on the test scene and checks what the results screen then does: which pop-ups
 * come, in what order, and what level and experience are left in the save. The one test walks a
 * table of cases. For each it starts a scene, overwrites the level, character and mode data,
 * stores a level and experience, and plays the results through as a player would. The data and the
 * save must be in place before the game ends, because the expected numbers follow from both. The
 * pop-ups are recorded as short strings, so a whole chain is compared at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../EndTestSupport.h"
#include "data/CharInfoData.h"
#include "data/ExpLevelData.h"
#include "data/UserRewardData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "play/CharUnlockCtrl.h"
#include "play/LevelUpCtrl.h"
#include "play/ModeUnlockCtrl.h"

using endtest::EndScene;

namespace {

// Changes the loaded character table in place. An id that is not in the table changes nothing and
// reports nothing.
void SetUserRewards(int id, int level) {
    for (auto& r : DataMgr::Instance()->DataCharInfo->rootData.CharInfoClass.ListCharInfoData)
        if (r.char_id == id) r.UserRewards = level;
}

// Player levels 1 to 4 with the given needs (level 4 is the top); one experience point per turn played.
void Tables(DataMgr* data, const std::vector<int>& needs) {
    std::string rows;
    for (size_t i = 0; i < needs.size(); ++i) {
        if (i) rows += ",";
        // Row i describes level i + 1, so needs of {10, 10, 10, 0} give levels 1 to 4. The gifts
        // are all 0, so a gained level adds nothing to the save beyond the level itself.
        rows += "{\"user_level\":" + std::to_string(i + 1) + ",\"ExpNeed_each\":" + std::to_string(needs[i]) +
                ",\"gold\":0,\"cash\":0,\"silverbox\":0,\"goldbox\":0,\"rainbowbox\":0,\"character_id\":0}";
    }
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(
        data->DataUserReward->ReadJson("{\"UserRewardClass\":{\"ListUserRewardData\":[" + rows + "]}}"));
    ASSERT_TRUE(data->DataExpLevel->ReadJson(
        R"({"ExpLevelClass":{"ListExpLevelData":[{"turn":1,"turnexp_private":1,"turnexp_sum":1}]}})"));
    // Roll cake (3) and ice cream (2) unlock by level; the candy (0 or below) and the eclair (1) never do.
    SetUserRewards(8, 3);
    SetUserRewards(9, 2);
    SetUserRewards(10, 0);
    SetUserRewards(11, 1);
}

void SetModes(int sugarUnlock, int arrowUnlock, int pipeBest) {
    // This is a copy, so the edits count once set_StageMode stores it below.
    cStageMode modes = UserData::StageMode();
    for (auto& m : modes.listStageMode) {
        if (m.StageName == "Pipe") m.StageBestLevel = pipeBest;
        if (m.StageName == "Sugar") m.nStageUnLockLevel = sugarUnlock;
        if (m.StageName == "Arrow") m.nStageUnLockLevel = arrowUnlock;
        // Far above the best levels used in the cases (0 and 30), so this mode has to stay locked.
        if (m.StageName == "Wafer") m.nStageUnLockLevel = 100000;
    }
    UserData::set_StageMode(modes);
}

// Gives an empty string both for a mode without a stored lock and for a name that is not in the
// list.
std::string ModeLock(const char* name) {
    for (auto& m : UserData::StageMode().listStageMode)
        if (m.StageName == name) return m.stageLock.value_or("");
    return "";
}

// Ends the game after `turns` turns and answers every pop-up of the chain, in the order they come.
std::vector<std::string> RunChain(EndScene& s, int turns) {
    s.gm()->StartGameLevel = 1;
    // The gap between the two levels is the number of turns played: 25 turns end the game on level
    // 26.
    s.gm()->GameLevel = 1 + turns;
    s.ui()->SetScore(1 + turns);
    s.BlockOnTheBottomLine();
    s.mode()->GameOverCheck();
    GameOverCtrl* p = s.panel();
    std::vector<std::string> seen;
    // Bounds a chain that never finishes. The longest expected one needs five passes: four pop-ups
    // and the pass that finds the touch block gone.
    for (int guard = 0; guard < 20; ++guard) {
        auto* cu = p->objCharUnlock->GetComponent<CharUnlockCtrl>();
        // Waits for the next pop-up or for the touch block to go away, which marks the end of the
        // chain. On a timeout nothing is showing either, so the loop fails the expectation and
        // leaves through the last branch.
        bool any = s.h.RunUntil(
            [&] {
                return p->levelupCtrl->gameObject()->activeSelf() || p->objCharUnlock->activeSelf() ||
                       p->ModeUnlockCtrl->gameObject()->activeSelf() || !p->TouchBlock->activeSelf();
            },
            600);
        EXPECT_TRUE(any);
        if (p->levelupCtrl->gameObject()->activeSelf()) {
            // Noted before the button is pressed, while the pop-up still shows this level.
            seen.push_back("LevelUp:" + std::to_string(p->levelupCtrl->nUserLevel));
            p->levelupCtrl->OkButton();
        } else if (p->objCharUnlock->activeSelf()) {
            seen.push_back("Char:" + cu->strCharacterName);
            cu->Touch();
        } else if (p->ModeUnlockCtrl->gameObject()->activeSelf()) {
            seen.push_back("Mode:" + p->ModeUnlockCtrl->sprMap->spriteName());
            p->ModeUnlockCtrl->OKButton();
        } else {
            break;
        }
    }
    return seen;
}

struct ChainCase {
    const char* name;
    std::vector<int> needs;
    int level, exp, turns;
    int sugarUnlock, arrowUnlock, pipeBest;
    std::vector<std::string> expected;
    int levelAfter, expAfter;
};

}  // namespace

// Experience into levels and the order of the chain's pop-ups.
TEST(ResultsChain, PopUpOrder) {
    // In the first case 25 points pay for two needs of 10 and leave 5 at level 3, and each level's
    // character follows its own level pop-up. At the top level 5 + 10 passes the need of 10, but
    // the remaining 5 are stored as 0. There, and with the need of 0, a character whose level was
    // reached before the game is still locked and so comes out after the new one. A need of 0
    // lifts level 2 to 3 with no points at all, and the rise stops at the next need of 10.
    const ChainCase cases[] = {
        {"two levels gained",
         {10, 10, 10, 0},
         1,
         0,
         25,
         1000,
         1000,
         0,
         {"LevelUp:2", "Char:CharName_Icecream", "LevelUp:3", "Char:CharName_Roll cake"},
         3,
         5},
        {"the top level",
         {10, 10, 10, 0},
         3,
         5,
         10,
         1000,
         1000,
         0,
         {"LevelUp:4", "Char:CharName_Roll cake", "Char:CharName_Icecream"},
         4,
         0},
        {"two mode unlocks",
         {10, 10, 10, 0},
         1,
         0,
         0,
         10,
         20,
         30,
         {"Mode:map_tutorial2", "Mode:map_tutorial3"},
         1,
         0},
        {"none", {10, 10, 10, 0}, 1, 4, 0, 1000, 1000, 0, {}, 1, 4},
        {"a need of 0",
         {10, 0, 10, 0},
         2,
         0,
         0,
         1000,
         1000,
         0,
         {"LevelUp:3", "Char:CharName_Roll cake", "Char:CharName_Icecream"},
         3,
         0},
    };
    for (const ChainCase& c : cases) {
        EndScene s;
        s.SetDeck(endtest::Deck({2, 0, 0, 0}));
        s.Start();
        Tables(s.data, c.needs);
        SetModes(c.sugarUnlock, c.arrowUnlock, c.pipeBest);
        UserData::set_UserLevel(c.level);
        UserData::set_CurrentLevelExp(c.exp);
        EXPECT_EQ(RunChain(s, c.turns), c.expected) << c.name;
        EXPECT_EQ(UserData::UserLevel(), c.levelAfter) << c.name;
        EXPECT_EQ(UserData::CurrentLevelExp(), c.expAfter) << c.name;
        EXPECT_FALSE(s.panel()->TouchBlock->activeSelf()) << c.name;
        const float bar = s.panel()->UserLevelSlider->value();
        // Dividing by a need of 0 would give infinity or not-a-number, so the range is checked
        // together with finiteness.
        EXPECT_TRUE(std::isfinite(bar) && bar >= 0 && bar <= 1) << c.name;
        // A locked character without a level of its own is never unlocked by the results.
        EXPECT_TRUE(UserData::Instance()->isLockCharacters(10)) << c.name;
        EXPECT_TRUE(UserData::Instance()->isLockCharacters(11)) << c.name;
        if (std::string(c.name) == "two mode unlocks") {
            // An opened mode stores "None" as its lock, not an empty value.
            EXPECT_EQ(ModeLock("Sugar"), "None");
            EXPECT_EQ(ModeLock("Arrow"), "None");
            EXPECT_EQ(ModeLock("Wafer"), "Lock");
        }
        if (std::string(c.name) == "the top level") {
            // The top row's need is 0, so a full bar stands for the maximum although the stored
            // experience is 0.
            EXPECT_TRUE(s.panel()->objUserMax->activeSelf());
            EXPECT_FLOAT_EQ(bar, 1.f);
        }
    }
}
