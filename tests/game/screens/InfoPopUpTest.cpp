/*
 * Checks which kind of pop-up InfoPopUpMgr makes for a character entry and what its skill frames,
 * level bar and price buttons show. PopUps starts a new player and creates the maker; Entry then
 * writes a state and level into the stored list and returns the changed entry, which goes to
 * MakePopUp. The tests read the result through the pop-up's public objects, using Text for labels
 * deeper down. Expected skill values are looked up in DataMgr through SkillAt, so they follow the
 * data table.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontendTestSupport.h"
#include "common/LanguageMgr.h"
#include "data/DataMgr.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"
#include "screens/InfoPopUpGet.h"
#include "screens/InfoPopUpLock.h"
#include "screens/InfoPopUpMgr.h"
#include "screens/InfoPopUpUnlock.h"
#include "tests/game/GameHarness.h"
#include "util/MUtilString.h"

namespace {

// A new player; the pop-ups are made by the collection's maker from the real templates.
struct PopUps {
    GameHarness h;
    // Set in the constructor's body, once the harness is built and the player is ready, and never
    // deleted here.
    InfoPopUpMgr* maker = nullptr;
    // The system language is a harness option and so has to be known at construction; the game's
    // own language is set later through UserData.
    explicit PopUps(const char* system = "English")
        : h(eng::test::Harness::Options{.systemLanguage = system}) {
        fetest::NewPlayer(h);
        maker = eng::GameObject::Create("InfoPopUpMgr")->AddComponent<InfoPopUpMgr>();
    }
    // Changes the stored list and the returned entry alike, so both agree whichever one is read.
    // An unknown key gives back a default UserChar; if a key occurred twice, both entries would
    // change and the last would be returned.
    static UserChar Entry(const std::string& key, const std::string& state, int32_t level) {
        cCharList list = UserData::CharList();
        UserChar out;
        for (auto& c : list.ListChar)
            if (c.CharData && c.CharData->CharName_Reference == key) {
                c.strCharType = state;
                c.CharLevel = level;
                out = c;
            }
        UserData::set_CharList(list);
        return out;
    }
    static std::string Text(eng::GameObject* frame, const char* path) {
        eng::Transform* t = frame->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<eng::UILabel>()->text() : "<none>";
    }
    // Gives the table's value for one level in its shortest written form, the piece of text the
    // skill descriptions are searched for.
    static std::string SkillAt(const std::string& key, int32_t level) {
        return M::MUtilString::ShortestNumber(DataMgr::Instance()->GetCharSkillUpData(key, level));
    }
};

TEST(InfoPopUp, TheVariantFollowsTheStoredState) {
    PopUps p;
    // dynamic_cast gives null for any other class, so each check is on the type really made. The
    // character and level stay the same, which leaves the state as the only difference.
    EXPECT_TRUE(dynamic_cast<InfoPopUpGet*>(p.maker->MakePopUp(PopUps::Entry("CharName_Cookie", "Get", 1))));
    EXPECT_TRUE(
        dynamic_cast<InfoPopUpUnlock*>(p.maker->MakePopUp(PopUps::Entry("CharName_Cookie", "UnLock", 1))));
    EXPECT_TRUE(
        dynamic_cast<InfoPopUpLock*>(p.maker->MakePopUp(PopUps::Entry("CharName_Cookie", "Lock", 1))));
}

TEST(InfoPopUp, AnOwnedCharacterAtItsTopLevelShowsMaxAFullBarAndNoStoreButton) {
    PopUps p;
    auto* pop = dynamic_cast<InfoPopUpGet*>(p.maker->MakePopUp(PopUps::Entry("CharName_Cookie", "Get", 10)));
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->ObjBakeryButton->activeSelf());
    ASSERT_TRUE(pop->ObjOneLevelSkill->activeSelf());
    EXPECT_FALSE(pop->ObjLevelUpSkill->activeSelf());
    EXPECT_EQ(PopUps::Text(pop->ObjOneLevelSkill.get(), "CurrentSkill/Grade/LvNumText"), "Max");
    // Searched for and not compared whole, because the value stands inside a longer description.
    EXPECT_NE(PopUps::Text(pop->ObjOneLevelSkill.get(), "CurrentSkill/SkillText")
                  .find(PopUps::SkillAt("CharName_Cookie", 10)),
              std::string::npos);
    EXPECT_TRUE(pop->ObjLevelbar->transform()->Find("MaxLabel")->gameObject()->activeSelf());
    EXPECT_FALSE(pop->ObjLevelbar->transform()->Find("AllCharLabel")->gameObject()->activeSelf());
}

// twoBoxes chooses the frame: ObjLevelUpSkill with a current and a next box, or ObjOneLevelSkill
// with the current one alone. current and next are the level texts as shown, while the two value
// levels say which table value the description must contain. A currentValueLevel of 0 means a
// description without a value; next and nextValueLevel are read only when twoBoxes is true.
struct LevelCase {
    const char* name;
    const char* key;
    const char* state;
    int32_t level;
    bool twoBoxes;
    const char* current;
    const char* next;
    int32_t currentValueLevel, nextValueLevel;
};

class InfoPopUpLevels : public ::testing::TestWithParam<LevelCase> {};

// The numbers and values of the skill frames: the character's own levels when owned, levels 1 and 2 for the
// others whatever their entry holds, "Max" for a character that does not level.
TEST_P(InfoPopUpLevels, ShowsTheRightLevels) {
    const LevelCase& c = GetParam();
    PopUps p;
    InfoPopUpBase* pop = p.maker->MakePopUp(PopUps::Entry(c.key, c.state, c.level));
    ASSERT_TRUE(pop);
    eng::GameObject* frame = c.twoBoxes ? pop->ObjLevelUpSkill.get() : pop->ObjOneLevelSkill.get();
    ASSERT_TRUE(frame->activeSelf());
    // The frame that was not chosen must be off, so the two are not shown on top of each other.
    EXPECT_FALSE((c.twoBoxes ? pop->ObjOneLevelSkill : pop->ObjLevelUpSkill)->activeSelf());
    EXPECT_EQ(PopUps::Text(frame, "CurrentSkill/Grade/LvNumText"), c.current);
    const std::string text = PopUps::Text(frame, "CurrentSkill/SkillText");
    if (c.currentValueLevel > 0)
        EXPECT_NE(text.find(PopUps::SkillAt(c.key, c.currentValueLevel)), std::string::npos) << text;
    else  // a description without a value
        EXPECT_EQ(text,
                  LanguageMgr::Instance()->GetLanguage(pop->infoUserChar()->CharData->SkillText_Reference));
    if (c.twoBoxes) {
        EXPECT_EQ(PopUps::Text(frame, "NextSkill/Grade/LvNumText"), c.next);
        EXPECT_NE(PopUps::Text(frame, "NextSkill/SkillText").find(PopUps::SkillAt(c.key, c.nextValueLevel)),
                  std::string::npos);
    }
}

// An owned Eclair at level 3 must show "3" and "4" with the values of those levels. The obtainable
// and locked ones hold level 5 in their entry, which would give "5" if it were used, yet must show
// "1" and "2".
INSTANTIATE_TEST_SUITE_P(
    InfoPopUp, InfoPopUpLevels,
    ::testing::Values(LevelCase{"owned_levelling", "CharName_Eclair", "Get", 3, true, "3", "4", 3, 4},
                      LevelCase{"owned_not_levelling", "CharName_Brownie", "Get", 1, false, "Max", "", 0, 0},
                      LevelCase{"obtainable_levelling", "CharName_Eclair", "UnLock", 5, true, "1", "2", 1, 2},
                      LevelCase{"locked_levelling", "CharName_Eclair", "Lock", 5, true, "1", "2", 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// system is the phone's language and language is the game's own setting. Each row sets the two
// apart, so a price chosen by the game's setting would show the other row's text and fail.
struct PriceCase {
    const char* name;
    const char* system;
    const char* language;
    const char* text;
};

class InfoPopUpPrice : public ::testing::TestWithParam<PriceCase> {};

// The money price follows the phone's language, whichever language the game is set to.
TEST_P(InfoPopUpPrice, ShowsThePhonesSignAndPrice) {
    PopUps p(GetParam().system);
    UserData::set_Language(GetParam().language);
    auto* pop =
        dynamic_cast<InfoPopUpUnlock*>(p.maker->MakePopUp(PopUps::Entry("CharName_Coin_queen", "UnLock", 1)));
    ASSERT_TRUE(pop);
    ASSERT_TRUE(pop->ObjDollarButton->activeSelf());
    EXPECT_FALSE(pop->ObjCashButton->activeSelf());
    EXPECT_EQ(PopUps::Text(pop->ObjDollarButton.get(), "DollarLabel"), GetParam().text);
}

// The escaped bytes are the won sign in UTF-8. The literal is split after them because a hex
// escape takes in every hex digit that follows, and the 5 of the price would become part of it.
INSTANTIATE_TEST_SUITE_P(InfoPopUp, InfoPopUpPrice,
                         ::testing::Values(PriceCase{"korean_phone", "Korean", "ENG",
                                                     "\xE2\x82\xA9"
                                                     "5,900"},
                                           PriceCase{"english_phone", "English", "KOR", "$4.99"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InfoPopUp, BothPricesShowTheJellybeanButtonOnly) {
    PopUps p;
    UserChar c = PopUps::Entry("CharName_Donut", "UnLock", 1);
    // Adds a money price to a character that already has a jellybean price. The stored list gets
    // the same change, matched by char_id(), so that the list and the entry handed to the maker
    // agree.
    c.CharData->Price_Dollar = 1.99f;
    cCharList list = UserData::CharList();
    for (auto& e : list.ListChar)
        if (e.char_id() == c.char_id()) e = c;
    UserData::set_CharList(list);
    auto* pop = dynamic_cast<InfoPopUpUnlock*>(p.maker->MakePopUp(c));
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->ObjCashButton->activeSelf());
    EXPECT_EQ(PopUps::Text(pop->ObjCashButton.get(), "Cash/Label"), "150");
    EXPECT_FALSE(pop->ObjDollarButton->activeSelf());
    EXPECT_FALSE(pop->ObjBakeryButton->activeSelf());
}

TEST(InfoPopUp, NumbersAreWrittenAsThePlayerReadsThem) {
    // Covers a whole number without point or zeros, fractions without a tail of float digits, and
    // a million written out, where default stream output would give 1e+06. Naming std::pair once
    // is enough, as the other braces take the type deduced from the first.
    for (auto [value, text] :
         {std::pair{2.99f, "2.99"}, {3.f, "3"}, {0.15f, "0.15"}, {5.5f, "5.5"}, {1000000.f, "1000000"}})
        EXPECT_EQ(M::MUtilString::ShortestNumber(value), text);
}

}  // namespace
