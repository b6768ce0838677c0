/*
 * Checks the look of a single collection item: sprite names and level colour by grade, draw depths
 * by deck slot, and the level bar at the top level and below it. The grade cases call the static
 * LookOf and need no scene. The other tests build an item with DeckItem, which needs a harness and
 * a new player's data to be in place first.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontendTestSupport.h"
#include "data/DataMgr.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "tests/game/GameHarness.h"

namespace {

// The strings are the expected sprite names, and r, g, b and a the expected colour on a scale of 0
// to 255.
struct GradeCase {
    const char* grade;
    const char* frame;
    const char* infoBox;
    const char* infoButton;
    const char* leave;
    const char* bar;
    int r, g, b, a;
};

class CollectionItemGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(CollectionItemGrade, ChoosesTheSpritesAndColourOfItsGrade) {
    const GradeCase& c = GetParam();
    const CollectionCharItem::GradeLook look = CollectionCharItem::LookOf(c.grade);
    EXPECT_EQ(look.frame, c.frame);
    EXPECT_EQ(look.infoBox, c.infoBox);
    EXPECT_EQ(look.infoButton, c.infoButton);
    EXPECT_EQ(look.leaveButton, c.leave);
    EXPECT_EQ(look.levelBar, c.bar);
    // Adding 0.5 before the cast rounds to the nearest whole number. A channel stored as 232/255
    // may scale back to slightly less than 232, which a bare cast would cut to 231.
    EXPECT_EQ(static_cast<int>(look.levelColor.r * 255 + 0.5f), c.r);
    EXPECT_EQ(static_cast<int>(look.levelColor.g * 255 + 0.5f), c.g);
    EXPECT_EQ(static_cast<int>(look.levelColor.b * 255 + 0.5f), c.b);
    EXPECT_EQ(static_cast<int>(look.levelColor.a * 255 + 0.5f), c.a);
}

// The lambda names each case after its grade. The test library accepts only letters, digits and
// underscores there and wants each name once, so a grade with a space could not be used as it is.
INSTANTIATE_TEST_SUITE_P(
    Collection, CollectionItemGrade,
    ::testing::Values(GradeCase{"Gorgeous", "pink_deck", "collection_select_box_legend",
                                "collection_info_legend", "ch_popup_legend_select", "ch_level_bar_pink", 232,
                                91, 214, 255},
                      GradeCase{"Savory", "blue_deck", "collection_select_box_rare", "collection_info_rare",
                                "ch_popup_rare_select", "ch_level_bar_blue", 44, 164, 194, 255},
                      GradeCase{"Tasty", "deck", "collection_select_box_normal", "collection_info_normal",
                                "all_button", "ch_level_bar", 166, 142, 255, 255},
                      GradeCase{"Legend", "", "", "", "", "", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.grade); });

// A deck item made from the scene's template for the character of that key.
CollectionCharItem* DeckItem(const std::string& key, int32_t level, int32_t slot) {
    eng::GameObject* obj = eng::Resources::Instantiate(CollectionCharItem::kTemplate);
    auto* item = obj->GetComponent<CollectionCharItem>();
    // The stored row is copied, then marked as owned and given the wanted level, so the result
    // does not depend on what the new player owns. The key must match a row, or the item is placed
    // without a character.
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.CharData && c.CharData->CharName_Reference == key) {
            UserChar copy = c;
            copy.strCharType = UserChar::stGet;
            copy.CharLevel = level;
            item->set_userChar(copy);
        }
    // Runs after set_userChar, so the item has its character by the time it is put in the slot.
    item->EnableTabChar(key, slot);
    return item;
}

// The path starts at the level bar, and the object it names must exist and carry a sprite, as no
// step checks for null.
int DepthOf(CollectionCharItem* item, const char* path) {
    return item->objTabLevelBar->transform()
        ->Find(path)
        ->gameObject()
        ->GetComponent<eng::UISprite>()
        ->depth();
}

TEST(CollectionItem, TheFrontSlotsDrawOverTheBackOnes) {
    GameHarness h;
    fetest::NewPlayer(h);
    // Slot 0 uses depths 29 to 34 and slot 3 uses 10 to 15, so the lowest part of the front item
    // still lies above the highest part of the back one. Within an item the order from the bottom
    // is touch, frame, bar, image, line, labels.
    struct {
        int32_t slot;
        int frame, touch, bar, image, line, labels;
    } cases[] = {{0, 30, 29, 31, 32, 33, 34}, {3, 11, 10, 12, 13, 14, 15}};
    for (const auto& c : cases) {
        CollectionCharItem* item = DeckItem("CharName_Eclair", 2, c.slot);
        EXPECT_EQ(item->nTabPos, c.slot);
        EXPECT_EQ(item->objTabDeck->GetComponent<eng::UISprite>()->depth(), c.frame) << c.slot;
        EXPECT_EQ(item->aniTabTouchSpr->GetComponent<eng::UISprite>()->depth(), c.touch) << c.slot;
        EXPECT_EQ(item->objTabLevelBar->GetComponent<eng::UISprite>()->depth(), c.bar) << c.slot;
        EXPECT_EQ(DepthOf(item, "CharLevelImage"), c.image) << c.slot;
        EXPECT_EQ(DepthOf(item, "CharLevelLine"), c.line) << c.slot;
        // Passing true takes in hidden labels too, such as MaxLabel, which is off at this level.
        for (eng::UILabel* l : item->objTabLevelBar->GetComponentsInChildren<eng::UILabel>(true))
            EXPECT_EQ(l->depth(), c.labels) << c.slot << " " << l->gameObject()->name();
    }
}

TEST(CollectionItem, ATopLevelCharacterShowsMaxAndAFullBar) {
    GameHarness h;
    fetest::NewPlayer(h);
    // At level 10 the Max label takes the place of the two counts and the slash between them.
    CollectionCharItem* item = DeckItem("CharName_Eclair", 10, 0);
    eng::Transform* bar = item->objTabLevelBar->transform();
    EXPECT_TRUE(bar->Find("MaxLabel")->gameObject()->activeSelf());
    for (const char* hidden : {"AllCharLabel", "CurrentCharLabel", "LabelSlash"})
        EXPECT_FALSE(bar->Find(hidden)->gameObject()->activeSelf()) << hidden;
    EXPECT_FLOAT_EQ(item->objTabLevelBar->GetComponent<eng::UIProgressBar>()->value(), 1.f);
    EXPECT_EQ(item->objTabDeck->GetComponent<eng::UISprite>()->spriteName(), "blue_deck");

    // The counterpart at level 2 shows that the Max label depends on the level and is not simply
    // on in the template.
    CollectionCharItem* levelling = DeckItem("CharName_Eclair", 2, 1);
    EXPECT_FALSE(levelling->objTabLevelBar->transform()->Find("MaxLabel")->gameObject()->activeSelf());
    EXPECT_EQ(levelling->objTabLevelBar->transform()
                  ->Find("CharLevelLabel")
                  ->gameObject()
                  ->GetComponent<eng::UILabel>()
                  ->text(),
              "2");
}

}  // namespace
