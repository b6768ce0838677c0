#pragma once
// The "Play" scene with the real tables, a finished tutorial and a chosen deck, for the tests of the deck,
// the skills, the payout and the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/CharMgr.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "play/AdsCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/GameOverCtrl.h"
#include "play/UIMgr.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"
#include "tests/game/PrizeReveal.h"

namespace endtest {

// A saved deck slot holding the table row of `id` at `level`; id 0 leaves the slot empty.
inline TabUser Slot(int pos, int id, int level = 1) {
    TabUser slot;
    slot.nTabPos = pos;
    if (id == 0) return slot;
    UserChar c;
    c.strCharType = UserChar::stGet;
    c.CharLevel = level;
    if (const CharInfoDataClass* row = DataMgr::Instance()->DataCharInfo->dicData.Find(id)) c.CharData = *row;
    slot.cUserChar = c;
    return slot;
}

inline std::vector<TabUser> Deck(std::initializer_list<int> ids) {
    std::vector<TabUser> deck;
    int pos = 0;
    for (int id : ids)
        deck.push_back(Slot(pos++, id));
    return deck;
}

// Replaces a character-table row's cooldown (the saved deck copies the row).
inline void SetCooldown(int id, int cooldown) {
    auto& rows = DataMgr::Instance()->DataCharInfo->rootData.CharInfoClass.ListCharInfoData;
    for (auto& r : rows)
        if (r.char_id == id) r.cooldown = cooldown;
}

struct EndScene {
    GameHarness h;
    DataMgr* data = nullptr;

    EndScene() {
        data = DataMgr::CreateWithReaders();
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        UserData::CreateUserData();
        TutorialClass done;
        done.Skip();
        UserData::set_Tutorial(done);
        UserData::set_StartStage("Sugar");
        UserData::set_StartStageTurn("1");
        UserData::set_StartStageTurnIDX(0);
        UserData::set_StartStageTurnLock(UserData::strUnLock);
    }
    void SetDeck(std::vector<TabUser> deck, int active = 1) {
        cTabCharList tabs;
        tabs.UserStartCharListNum = active;
        tabs.TabUserChar1 = Deck({0, 0, 0, 0});
        tabs.TabUserChar2 = tabs.TabUserChar1;
        tabs.TabUserChar3 = tabs.TabUserChar1;
        (active == 1   ? tabs.TabUserChar1
         : active == 2 ? tabs.TabUserChar2
                       : tabs.TabUserChar3) = std::move(deck);
        UserData::set_TabCharList(tabs);
    }
    // Loads "Play" and runs up to the first aim.
    void Start() {
        h.LoadScene("Play");
        ASSERT_TRUE(WaitForAim());
    }
    bool WaitForAim(int frames = 1200) {
        return h.RunUntil(
            [this] {
                prizetest::RevealPrizes(ui());
                return ui()->objTouchControl->activeSelf();
            },
            frames);
    }
    GameMgr* gm() const { return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>(); }
    UIMgr* ui() const { return gm()->UIMgr(); }
    GameModeBase* mode() const { return gm()->GameMode(); }
    std::vector<Character*> chars() const { return gm()->CharMgr()->GetCharacter(); }
    GameOverCtrl* panel() const { return gm()->ObjGameOver->GetComponent<GameOverCtrl>(); }
    // Marks this game's continue as used, so that a loss goes straight to the payout.
    void ContinueUsed() const { ui()->ObjAdsPopUp->GetComponent<AdsCtrl>()->set_bOnce(true); }
    // The oldest row stands on the bottom line holding one block: the next game-over check ends the game.
    BlockBaseCtrl* BlockOnTheBottomLine() const {
        eng::GameObject* obj = eng::GameObject::Create("Row", eng::GameObject::Find("AllBlock"));
        auto* row = obj->AddComponent<ParentBlockCtrl>();
        row->ParentNum = 0;
        auto* block = eng::GameObject::Create("Block", obj)->AddComponent<BlockBaseCtrl>();
        gm()->BlockMgr()->BlockParent.insert(gm()->BlockMgr()->BlockParent.begin(), row);
        return block;
    }
};

}  // namespace endtest
