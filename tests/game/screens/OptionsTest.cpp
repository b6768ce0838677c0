#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendTestSupport.h"
#include "common/LanguageMgr.h"
#include "engine/audio/AudioController.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "save/UserData.h"
#include "screens/LangYesNoCtrl.h"
#include "screens/LanguagePopUp.h"
#include "screens/OptionCtrl.h"
#include "screens/OptionTutoBlock.h"
#include "screens/TabSettingCtrl.h"
#include "screens/TabTutoCtrl.h"
#include "tests/game/GameHarness.h"

namespace {

constexpr const char* kPanel = "UI Root/OptionPopUp";

bool Shown(const eng::GameObject* g) {
    return g && g->activeInHierarchy();
}

class OptionsTest : public testing::Test {
  protected:
    void SetUp() override { fetest::NewPlayer(h); }
    OptionCtrl* Open() {
        h.LoadScene("Main");
        h.RunFor(1.5f);                                                    // past the fade-in
        EXPECT_FALSE(eng::AudioController::IsPlaying("Sound_ClockWork"));  // the hidden panel is silent
        h.Tap("UI Root/Start/OptionButton");
        eng::GameObject* g = h.Find(kPanel);
        return g ? g->GetComponent<OptionCtrl>() : nullptr;
    }
    template <class T>
    T* On(const std::string& path) {
        eng::GameObject* g = h.Find(std::string(kPanel) + "/" + path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Taps the next button of the page shown, wherever it is.
    void TapNext(eng::GameObject* page) {
        ASSERT_TRUE(Shown(page));
        h.Tap(PathOf(page) + "/NextButton");
    }
    static std::string PathOf(eng::GameObject* g) {
        std::string path = g->name();
        for (eng::Transform* t = g->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }
    GameHarness h;
};

TEST_F(OptionsTest, TheOptionButtonOpensThePanelWithItsSoundAndTitle) {
    OptionCtrl* o = Open();
    ASSERT_TRUE(o);
    EXPECT_TRUE(Shown(o->gameObject()));
    EXPECT_TRUE(Shown(o->objOptionTitleEn.get()));
    EXPECT_FALSE(Shown(o->objOptionTitleKo.get()));
    EXPECT_TRUE(eng::AudioController::IsPlaying("Sound_ClockWork"));
    h.Tap(std::string(kPanel) + "/CloseButton");
    EXPECT_FALSE(Shown(o->gameObject()));
    EXPECT_FALSE(eng::AudioController::IsPlaying("Sound_ClockWork"));
}

TEST_F(OptionsTest, MenuAndHelpCaptionsComeFromTheirKeys) {
    OptionCtrl* o = Open();
    auto* menu = On<TabSettingCtrl>("Body/TabSetting");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->LabelRecommend->text(), "Recommend");
    EXPECT_EQ(menu->LabelFacebook->text(), "Our Page");
    EXPECT_EQ(menu->LabelEventCode->text(), "Event Code");
    EXPECT_EQ(menu->LabelTutorial->text(), "Help");
    EXPECT_EQ(menu->LabelCredits->text(), "Credits");
    h.Tap(std::string(kPanel) + "/Body/TabSetting/Menu_PushTutorial");
    EXPECT_TRUE(o->TutorialToggle->value());
    EXPECT_FALSE(Shown(menu->gameObject()));
    auto* help = On<TabTutoCtrl>("Body/TabTuto");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->uiIntro->text(), "Story");
    EXPECT_EQ(help->uiControl->text(), "Controls");
    EXPECT_EQ(help->uiBlock->text(), "Blocks");
    EXPECT_EQ(help->uiCollection->text(), "Collection");
    EXPECT_EQ(help->uiTurn->text(), "Start Turn");
    EXPECT_EQ(help->uiTurn->font().weight, eng::Font::Weight::Bold);
}

TEST_F(OptionsTest, EachMenuEntryShowsItsTabAndOnlyIt) {
    OptionCtrl* o = Open();
    struct Case {
        const char* entry;
        const char* tab;
    };
    for (const Case& c : {Case{"PushRecommendation", "TabRecom"}, Case{"PushFacebook", "TabFace"},
                          Case{"PushEventCode", "TabEvent"}, Case{"PushTutorial", "TabTuto"}}) {
        SCOPED_TRACE(c.entry);
        h.Tap("UI Root/OptionPopUp/TabBar/Tab1");  // back to the menu
        ASSERT_TRUE(Shown(h.Find(std::string(kPanel) + "/Body/TabSetting")));
        h.Tap(std::string(kPanel) + "/Body/TabSetting/Menu_" + c.entry);
        for (const char* tab : {"TabSetting", "TabRecom", "TabFace", "TabEvent", "TabTuto"})
            EXPECT_EQ(Shown(o->transform()->Find(std::string("Body/") + tab)->gameObject()),
                      std::string(tab) == c.tab)
                << tab;
    }
}

// Each sequence, run through its buttons: its pages in order, the blocker up until the last one.
TEST_F(OptionsTest, EveryHelpSequenceRunsItsPagesAndItsLastButtonFreesTheTab) {
    Open();
    h.Tap(std::string(kPanel) + "/TabBar/Tab5");
    auto* help = On<TabTutoCtrl>("Body/TabTuto");
    ASSERT_TRUE(help);
    struct Case {
        const char* topic;
        const char* holder;
        int pages;
    };
    for (const Case& c :
         {Case{"BtnIntro", "OptionTutoStory", 3}, Case{"BtnControl", "OptionTutoControl", 4},
          Case{"BtnBlock", "OptionTutoBlock", 8}, Case{"BtnCollection", "OptionTutoCollection", 3}}) {
        SCOPED_TRACE(c.topic);
        h.Tap(std::string(kPanel) + "/Body/TabTuto/" + c.topic);
        ASSERT_TRUE(Shown(help->objTouchBlock.get()));
        eng::Transform* holder = help->transform()->Find(c.holder);
        for (int i = 1; i <= c.pages; ++i) {
            eng::GameObject* page = holder->Find("Page" + std::to_string(i))->gameObject();
            for (int k = 1; k <= c.pages; ++k)
                EXPECT_EQ(Shown(holder->Find("Page" + std::to_string(k))->gameObject()), k == i)
                    << i << " " << k;
            EXPECT_TRUE(Shown(help->objTouchBlock.get())) << i;
            TapNext(page);
        }
        EXPECT_FALSE(Shown(help->objTouchBlock.get()));
        for (int k = 1; k <= c.pages; ++k)
            EXPECT_FALSE(Shown(holder->Find("Page" + std::to_string(k))->gameObject()));
    }
}

TEST_F(OptionsTest, TheBlockHelpRunsRewardToSlot) {
    Open();
    h.Tap(std::string(kPanel) + "/TabBar/Tab5");
    auto* blocks = On<OptionTutoBlock>("Body/TabTuto/OptionTutoBlock");
    ASSERT_TRUE(blocks);
    const std::vector<eng::GameObject*> order = {blocks->objTutoBlock_Reward, blocks->objTutoBlock_Skill,
                                                 blocks->objTutoBlock_Power,  blocks->objTutoBlock_Coin,
                                                 blocks->objTutoBlock_Honey,  blocks->objTutoBlock_Coffee,
                                                 blocks->objTutoBlock_Lock,   blocks->objTutoBlock_Slot};
    h.Tap(std::string(kPanel) + "/Body/TabTuto/BtnBlock");
    const char* texts[] = {"dessert box", "potion",      "power box", "coin box",
                           "Honey",       "coffee hole", "Locked",    "slot machine"};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Shown(order[i]));
        const std::string text =
            order[i]->transform()->Find("Text")->gameObject()->GetComponent<eng::UILabel>()->text();
        EXPECT_NE(text.find(texts[i]), std::string::npos) << text;
        TapNext(order[i]);
    }
    EXPECT_FALSE(Shown(blocks->objTouchBlock.get()));
}

TEST_F(OptionsTest, TheStartTurnHelpClosesAtOnce) {
    Open();
    h.Tap(std::string(kPanel) + "/TabBar/Tab5");
    auto* help = On<TabTutoCtrl>("Body/TabTuto");
    h.Tap(std::string(kPanel) + "/Body/TabTuto/BtnTurnStart");
    ASSERT_TRUE(Shown(help->objTurnStart_1.get()));
    EXPECT_TRUE(Shown(help->objTouchBlock.get()));
    const std::string text = help->objTurnStart_1->transform()
                                 ->Find("Panel/Text_1")
                                 ->gameObject()
                                 ->GetComponent<eng::UILabel>()
                                 ->text();
    EXPECT_FALSE(text.empty());
    h.Tap(std::string(kPanel) + "/Body/TabTuto/OptionTutoStartTurn/Panel/Button");  // one touch, no wait
    EXPECT_FALSE(Shown(help->objTurnStart_1.get()));
    EXPECT_FALSE(Shown(help->objTouchBlock.get()));
}

TEST_F(OptionsTest, TheSwitchesStoreTheMuteFlags) {
    Open();
    h.Tap(std::string(kPanel) + "/Body/TabSetting/SoundRow/Switch");
    EXPECT_TRUE(UserData::SfxMute());
    EXPECT_TRUE(eng::AudioController::soundMuted());
    h.Tap(std::string(kPanel) + "/Body/TabSetting/MusicRow/Switch");
    EXPECT_TRUE(UserData::MusicMute());
    h.Tap(std::string(kPanel) + "/Body/TabSetting/SoundRow/Switch");
    EXPECT_FALSE(UserData::SfxMute());
}

TEST_F(OptionsTest, TheCreditsEntryLoadsTheCredits) {
    Open();
    h.Tap(std::string(kPanel) + "/Body/TabSetting/Menu_PushCredit");
    h.Step();
    EXPECT_EQ(h.sceneLoads().back(), "Credit");
}

TEST_F(OptionsTest, TheLanguageOfTheMomentAsksNothingAndTheOtherAsksFirst) {
    ASSERT_EQ(UserData::Language(), "ENG");
    OptionCtrl* o = Open();
    h.Tap(std::string(kPanel) + "/Body/TabSetting/LanguageRow/LanguageButton");
    auto* pop = o->objLangPopUp->GetComponent<LanguagePopUp>();
    ASSERT_TRUE(Shown(pop->gameObject()));
    EXPECT_EQ(pop->objEnglish->GetComponent<eng::UISprite>()->spriteName(), "option_language_select");
    EXPECT_EQ(pop->objKorean->GetComponent<eng::UISprite>()->spriteName(), "option_language");
    h.Tap(std::string(kPanel) + "/LanguagePopUp/English");
    EXPECT_FALSE(Shown(pop->objYesNoPopUp.get()));
    h.Tap(std::string(kPanel) + "/LanguagePopUp/Korean");
    ASSERT_TRUE(Shown(pop->objYesNoPopUp.get()));
    auto* ask = pop->objYesNoPopUp->GetComponent<LangYesNoCtrl>();
    EXPECT_EQ(ask->LabelQuestion->text(), "Do you really want to change to Korean?");
    EXPECT_EQ(ask->strLang, "KOR");
    EXPECT_TRUE(Shown(ask->objYes_En.get()));
    EXPECT_FALSE(Shown(ask->objYes_Ko.get()));
    h.Tap(std::string(kPanel) + "/LangYesNoPopUp/No_En");
    EXPECT_FALSE(Shown(ask->gameObject()));
    EXPECT_EQ(UserData::Language(), "ENG");
    h.Tap(std::string(kPanel) + "/LanguagePopUp/CloseButton");
    EXPECT_FALSE(Shown(pop->gameObject()));
}

TEST_F(OptionsTest, AKoreanPlayerIsAskedInKoreanAndYesWithoutAChoiceDoesNothing) {
    UserData::set_Language("KOR");
    OptionCtrl* o = Open();
    auto* ask = o->objLangPopUp->GetComponent<LanguagePopUp>()->objYesNoPopUp->GetComponent<LangYesNoCtrl>();
    ask->gameObject()->SetActive(true);
    EXPECT_EQ(ask->LabelQuestion->text(), "정말 영어로 변경하시겠습니까?");
    EXPECT_TRUE(Shown(ask->objNo_Ko.get()));
    ask->YesBtn();
    h.Step();
    EXPECT_EQ(UserData::Language(), "KOR");
    EXPECT_FALSE(LanguageMgr::Instance()->bLanguageChange);
    EXPECT_EQ(h.sceneLoads().back(), "Main");
}

}  // namespace
