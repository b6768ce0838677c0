#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "common/ComMethod.h"
#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "engine/anim/Animator.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"
#include "screens/CollectionTab.h"
#include "screens/InfoPopUpBase.h"
#include "tests/game/GameHarness.h"

namespace {

// The collection entered from a new player's main screen, the way MainChar.GoCharacterScene enters it.
struct Collection {
    GameHarness h;
    explicit Collection(bool firstVisit = false) {
        fetest::NewPlayer(h);
        if (firstVisit) {
            TutorialClass t = UserData::Tutorial();
            t.bTutoCollection = false;
            UserData::set_Tutorial(t);
        }
    }
    void Open() {
        UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
        h.LoadScene("Collection");
        h.Step(2);
    }
    CollectionMgr* mgr() const { return h.Find("CollectionMgr")->GetComponent<CollectionMgr>(); }
    CollectionTab* tab() const { return h.Find("CollectionTab")->GetComponent<CollectionTab>(); }
    CollectionScrollMgr* list() const { return mgr()->collCollectionMgr.get(); }
    eng::GameObject* slot(int k) const {
        return (*tab()->TabParent(UserData::Instance()->data().UserStartCharListNum))[k].get();
    }
    CollectionCharItem* deckItem(int k) const {
        return slot(k)->GetComponentInChildren<CollectionCharItem>(false);
    }
    CollectionEmptyItem* emptyItem(int k) const {
        return slot(k)->GetComponentInChildren<CollectionEmptyItem>(false);
    }
    // The first owned list item.
    CollectionCharItem* ownedListItem() const {
        for (CollectionCharItem* item : list()->Items())
            if (item->userChar() && item->userChar()->strCharType == UserChar::stGet) return item;
        return nullptr;
    }
    static void Tap(eng::GameObject* touchArea) { touchArea->GetComponent<eng::UIToggle>()->OnClick(); }
};

TEST(CollectionScene, FirstVisitStoresItsFlagAtOnceAndShowsThePanelsInTurn) {
    Collection c(true);
    c.Open();
    EXPECT_TRUE(UserData::Tutorial().bTutoCollection);
    EXPECT_TRUE(c.mgr()->objTutoTouchBlock->activeSelf());
    EXPECT_FALSE(c.mgr()->objTutorial_1->activeSelf());
    c.h.RunFor(0.5f);
    ASSERT_TRUE(c.mgr()->objTutorial_1->activeSelf());
    ASSERT_TRUE(fetest::Settle(c.h));
    eng::GameObject* panels[] = {c.h.Find("UI Root")->transform()->Find("TutoCollection_1")->gameObject(),
                                 c.h.Find("UI Root")->transform()->Find("TutoCollection_2")->gameObject(),
                                 c.h.Find("UI Root")->transform()->Find("TutoCollection_3")->gameObject()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(panels[i]->activeSelf()) << i;
        c.h.Tap("UI Root/TutoCollection_" + std::to_string(i + 1) + "/Panel/Button");
        c.h.RunFor(0.65f);
        EXPECT_TRUE(panels[i]->activeSelf()) << "still up before 0.7 s: " << i;
        c.h.RunFor(0.1f);
        EXPECT_FALSE(panels[i]->activeSelf()) << i;
    }
    EXPECT_FALSE(c.mgr()->objTutoTouchBlock->activeSelf());
}

TEST(CollectionScene, ALaterVisitShowsNoPanel) {
    Collection c;
    c.Open();
    c.h.RunFor(1.f);
    EXPECT_FALSE(c.mgr()->objTutoTouchBlock->activeSelf());
    EXPECT_FALSE(c.mgr()->objTutorial_1->activeSelf());
}

TEST(CollectionScene, AnOwnedListCharacterGoesIntoAnEmptySlotWithOneSave) {
    Collection c;
    c.Open();
    ASSERT_TRUE(fetest::Settle(c.h));
    ASSERT_FALSE(ComMethod::GetCurrentTabCharList()[0].cUserChar.has_value());
    CollectionCharItem* item = c.ownedListItem();
    ASSERT_TRUE(item);
    const int32_t id = item->userChar()->char_id();
    c.h.ClearLog();
    Collection::Tap(item->objScrollTouchInfo.get());
    EXPECT_EQ(c.mgr()->PreSelectCharObject.get(), item->gameObject());
    Collection::Tap(c.emptyItem(0)->gameObject());
    EXPECT_TRUE(c.mgr()->objTouchBlock->activeSelf());
    ASSERT_TRUE(ComMethod::GetCurrentTabCharList()[0].cUserChar.has_value());
    EXPECT_EQ(ComMethod::GetCurrentTabCharList()[0].cUserChar->char_id(), id);
    c.h.RunFor(0.45f);
    EXPECT_TRUE(c.mgr()->objTouchBlock->activeSelf());
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 0);  // the save comes when the move ends
    c.h.RunFor(0.1f);
    EXPECT_FALSE(c.mgr()->objTouchBlock->activeSelf());
    ASSERT_TRUE(fetest::Settle(c.h));
    EXPECT_EQ(c.h.CountLog("OnSavedGame Save success"), 1);
    EXPECT_EQ(c.deckItem(0), item);
    for (CollectionCharItem* shown : c.list()->Items())
        EXPECT_NE(shown->userChar()->char_id(), id);
}

}  // namespace
