#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "play/IngameBoxBase.h"

namespace {

using BT = PoolMgr::BlockType;

// A newest row holding blocks of the given kinds, in that order.
void NewestRow(PlayScene& s, std::initializer_list<BT> kinds) {
    eng::GameObject* obj = eng::GameObject::Create("NewRow", eng::GameObject::Find("AllBlock"));
    auto* row = obj->AddComponent<ParentBlockCtrl>();
    row->ParentNum = 7;
    for (BT kind : kinds)
        eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>()->set_BlockType(kind);
    s.gm()->BlockMgr()->BlockParent.push_back(row);
}

void FinishTutorial(bool done) {
    TutorialClass t = UserData::Tutorial();
    t.bTutorial = done;
    UserData::set_Tutorial(t);
}

bool Shown(UIMgr* ui, int box) {
    return ui->ingameBox[box] && ui->ingameBox[box]->gameObject()->activeSelf();
}

// A lock and a coin box both new in one row: the lock's box first, the coin's 0.7 s after it closes, then
// the game goes on; both flags are stored.
TEST(InfoBox, TwoNewKindsShowOneAfterTheOtherThenPlayGoesOn) {
    PlayScene s("3");
    FinishTutorial(true);
    UserData::set_Language("ENG");
    UserData::set_IngameBox(InGameBoxDescribe{});
    UIMgr* ui = s.ui();
    NewestRow(s, {BT::eLock2Block, BT::eCoin});
    s.mode()->GameOverCheck();
    EXPECT_TRUE(Shown(ui, 6));
    EXPECT_FALSE(Shown(ui, 3));
    EXPECT_FALSE(s.aimOpen());
    EXPECT_TRUE(UserData::IngameBox().bLockBox);
    EXPECT_FALSE(UserData::IngameBox().bCoinBox);
    EXPECT_FALSE(ui->ingameBox[6]->uiDesText->text().empty());
    s.h.Tap("UI Root/LockBoxPopUp/Panel/Button");
    s.h.Tap("UI Root/LockBoxPopUp/Panel/Button");
    s.h.RunFor(0.4f);
    EXPECT_TRUE(Shown(ui, 6));
    EXPECT_FALSE(Shown(ui, 3));
    s.h.RunFor(0.4f);
    EXPECT_FALSE(Shown(ui, 6));
    EXPECT_TRUE(Shown(ui, 3));
    EXPECT_TRUE(UserData::IngameBox().bCoinBox);
    s.h.Tap("UI Root/CoinBoxPopUp/Panel/Button");
    s.h.RunFor(0.8f);
    EXPECT_FALSE(Shown(ui, 3));
    EXPECT_TRUE(s.aimOpen());
}

// No box while the tutorial is unfinished; a kind already explained shows none either.
TEST(InfoBox, NoneWhileTheTutorialRunsOrForAKindAlreadySeen) {
    PlayScene s("3");
    UIMgr* ui = s.ui();
    NewestRow(s, {BT::eCoin});
    FinishTutorial(false);
    s.mode()->GameOverCheck();
    EXPECT_FALSE(Shown(ui, 3));
    FinishTutorial(true);
    InGameBoxDescribe seen;
    seen.bCoinBox = true;
    UserData::set_IngameBox(seen);
    s.mode()->GameOverCheck();
    EXPECT_FALSE(Shown(ui, 3));
    EXPECT_TRUE(s.aimOpen());
}

// On a screen with "MainMgr" a box leaves the game's touch layer alone.
TEST(InfoBox, WithMainMgrTheTouchLayerIsLeftAlone) {
    for (bool withMain : {false, true}) {
        SCOPED_TRACE(withMain);
        PlayScene s("3");
        ASSERT_TRUE(s.aimOpen());
        if (withMain) eng::GameObject::Create("MainMgr");
        s.ui()->SetActiveIngameBox(0);
        EXPECT_TRUE(Shown(s.ui(), 0));
        EXPECT_EQ(s.aimOpen(), withMain);
    }
}

}  // namespace
