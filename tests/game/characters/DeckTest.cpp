#include <gtest/gtest.h>

#include "../EndTestSupport.h"
#include "characters/CharClasses.h"
#include "characters/CoinQueenSkill.h"
#include "common/ComMethod.h"
#include "data/CharInfoData.h"
#include "engine/ui/UILabel.h"

using endtest::EndScene;
using endtest::Slot;

namespace {

std::string SlotOf(Character* c) {
    return c->transform()->parent()->gameObject()->name();
}

std::string Label(Character* c, const char* path) {
    return c->transform()->Find(path)->gameObject()->GetComponent<eng::UILabel>()->text();
}

}  // namespace

// Filled slots become characters in slot order, each with its saved row and level; empty slots stay empty.
TEST(Deck, BuildsTheActiveDeckInSlotOrder) {
    EndScene s;
    s.SetDeck({Slot(0, 2, 3), Slot(1, 0), Slot(2, 1, 1), Slot(3, 4, 2)}, 2);
    s.Start();
    auto chars = s.chars();
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(SlotOf(chars[0]), "OneChar");
    EXPECT_EQ(SlotOf(chars[1]), "ThreeChar");
    EXPECT_EQ(SlotOf(chars[2]), "FourChar");
    EXPECT_NE(dynamic_cast<CookieChar*>(chars[0]), nullptr);
    EXPECT_EQ(chars[0]->nCharID, 2);
    EXPECT_EQ(chars[0]->nCharLevel, 3);
    EXPECT_EQ(Label(chars[0], "LevelPanel/Levelbox/LevelLabel"), "3");
    EXPECT_EQ(chars[0]->skill->SkillTurn, 36);
    EXPECT_EQ(chars[0]->skill->SkillTurnData, 36);
    EXPECT_EQ(Label(chars[0], "Label"), "36");
    EXPECT_FLOAT_EQ(chars[0]->skill->SkillLevelData, s.data->DataLevel->dicLevelData.Find(3)->Cookie);
    EXPECT_EQ(eng::GameObject::Find("CharacterParent/TwoChar")->transform()->childCount(), 0);
}

// A saved deck may come from the cloud: a damaged entry is skipped or brought into range, with a log line.
TEST(Deck, DamagedSavedDeckIsSkippedOrClampedNeverACrash) {
    EndScene s;
    TabUser unknown = Slot(0, 2);
    unknown.cUserChar->CharData->CharName_Reference = "CharName_Nobody";
    TabUser small = Slot(1, 2);
    small.cUserChar->CharData->CharName_Reference = "CharName_SmallBall";
    TabUser noRecord = Slot(2, 2);
    noRecord.cUserChar->CharData.reset();
    TabUser high = Slot(3, 1, 99);
    s.SetDeck({unknown, small, noRecord, high}, 3);
    s.Start();
    auto chars = s.chars();
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(SlotOf(chars[0]), "FourChar");
    EXPECT_EQ(chars[0]->nCharLevel, 10);
    EXPECT_TRUE(s.h.HasLog("\"CharName_Nobody\", which cannot stand on the board"));
    EXPECT_TRUE(s.h.HasLog("\"CharName_SmallBall\", which cannot stand on the board"));
    EXPECT_TRUE(s.h.HasLog("without its record"));
    EXPECT_TRUE(s.h.HasLog("has level 99, outside the skill table; using level 10"));
}

// Deck numbers outside 1 to 3 build from the third deck and say so.
TEST(Deck, ActiveDeckNumberOutsideOneToThreeUsesTheThird) {
    for (int number : {0, 4, -7}) {
        EndScene s;
        cTabCharList tabs;
        tabs.UserStartCharListNum = number;
        tabs.TabUserChar1 = endtest::Deck({2, 0, 0, 0});
        tabs.TabUserChar2 = endtest::Deck({2, 0, 0, 0});
        tabs.TabUserChar3 = endtest::Deck({0, 1, 0, 0});
        UserData::set_TabCharList(tabs);
        s.Start();
        auto chars = s.chars();
        ASSERT_EQ(chars.size(), 1u) << number;
        EXPECT_EQ(chars[0]->nCharID, 1) << number;
        EXPECT_TRUE(s.h.HasLog("Saved active deck " + std::to_string(number) + " is not 1 to 3")) << number;
    }
}

// While the tutorial runs, the board holds the table's first character at level 1, at the centre place.
TEST(Deck, TutorialPlaysWithTheSingleFirstCharacter) {
    EndScene s;
    s.SetDeck(endtest::Deck({21, 2, 3, 4}));
    UserData::set_Tutorial(TutorialClass{});
    s.Start();
    auto chars = s.chars();
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(SlotOf(chars[0]), "CenterChar");
    EXPECT_EQ(chars[0]->nCharID, 1);
    EXPECT_EQ(chars[0]->nCharLevel, 1);
    EXPECT_EQ(chars[0]->skill->SkillTurnData, s.data->DataCharInfo->dicData.Find(1)->cooldown);
}

// The cotton candy cuts every deck cooldown by 15 %, in single precision and toward zero, once.
TEST(Deck, CottonCandyCutsEveryCooldownOnce) {
    EndScene s;
    endtest::SetCooldown(2, 100);
    endtest::SetCooldown(1, 37);
    endtest::SetCooldown(3, 20);
    s.SetDeck(endtest::Deck({2, 21, 1, 3}));
    s.Start();
    auto chars = s.chars();
    ASSERT_EQ(chars.size(), 4u);
    const int expected[] = {85, 0, 32, 17};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chars[i]->skill->SkillTurnData, expected[i]) << i;
        EXPECT_EQ(chars[i]->skill->SkillTurn, expected[i]) << i;
    }
    EXPECT_EQ(Label(chars[0], "Label"), "85");
    // A restart puts the counters back to the cut cooldowns.
    chars[0]->skill->MinusSkillTurn(30);
    chars[0]->skill->initSkill();
    EXPECT_EQ(chars[0]->skill->SkillTurn, 85);
}

// Each character kind's key builds its class, which takes the kind's number, level column, skill and art.
TEST(Deck, EveryCharacterKindBuildsItsClassFromItsRow) {
    EndScene s;
    s.Start();
    for (const CharKind& kind : CharKinds::All()) {
        const std::string key(kind.key);
        eng::GameObject* obj = ComMethod::CreatePrefab("Character", {});
        Character* c = CharMgr::CreateComponent(key, obj);
        ASSERT_NE(c, nullptr) << key;
        EXPECT_EQ(c->CharAni, kind.ani) << key;
        EXPECT_EQ(static_cast<int>(c->SkillAni), static_cast<int>(kind.ani)) << key;
        c->init(40, 1, 2, "Tasty");
        const float level =
            key == "CharName_Brownie" ? BrownieChar::kLevelValue : s.data->GetCharSkillUpData(key, 2);
        EXPECT_FLOAT_EQ(c->fLevelData, level) << key;
        c->CreateSkill();
        if (!kind.skill) {
            EXPECT_FALSE(c->skill) << key;
            continue;
        }
        ASSERT_TRUE(c->skill) << key;
        EXPECT_EQ(c->skill->strAniSpriteName, kind.picture) << key;
        EXPECT_EQ(c->skill->CharAni->skeletonDataAsset().name, "Char_" + std::string(kind.picture)) << key;
        EXPECT_EQ(c->skill->SkillUseData.name, "SkillUse_" + std::string(kind.picture)) << key;
    }
    EXPECT_EQ(CharMgr::CreateComponent("CharName_Nobody", ComMethod::CreatePrefab("Character", {})), nullptr);
}
