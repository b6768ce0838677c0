#pragma once
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/InfoPopUpTarget.h"
#include "save/UserChar.h"

// A character information pop-up: the figure on its deck slot, name, grade and level bar, the skill values
// and the story or the way to obtain it, all in the look of the character's grade. The variants fill the
// skill frames, the buttons and the explanations (SetData, SetCharExplain).
class InfoPopUpBase : public InfoPopUpTarget {
  public:
    enum class Grade { Tasty, Savory, Gorgeous };

    eng::Ref<eng::GameObject> ObjLevelUpSkill;
    eng::Ref<eng::GameObject> ObjOneLevelSkill;
    eng::Ref<eng::GameObject> ObjOneLevelSkillText;
    eng::Ref<eng::GameObject> ObjBG;
    eng::Ref<eng::GameObject> ObjDeck;
    eng::Ref<eng::GameObject> ObjLevelbar;
    eng::Ref<eng::SkeletonAnimation> charAni;
    eng::Ref<eng::UILabel> GradeLabel;
    eng::Ref<eng::UILabel> CharName;
    eng::Color colorTextTasty = Rgb(142, 108, 199), colorTextSavory = Rgb(70, 189, 231),
               colorTextGorgeous = Rgb(255, 102, 235);
    eng::Color colorText_BG_Tasty = Rgb(199, 182, 224), colorText_BG_Savory = Rgb(187, 213, 230),
               colorText_BG_Gorgeous = Rgb(227, 191, 227);
    eng::Color color_ScrollBar_Tasty = Rgb(155, 127, 203), color_ScrollBar_Savory = Rgb(107, 162, 201),
               color_ScrollBar_Gorgeous = Rgb(171, 121, 171);
    eng::Color color_Button_Tasty = Rgb(155, 127, 203), color_Button_Savory = Rgb(107, 162, 201),
               color_Button_Gorgeous = Rgb(171, 121, 171);
    std::string strCurrentSkillBGTasty = "ch_popup_nxtlv_nomal",
                strCurrentSkillBGSavory = "ch_popup_nxtlv_rare",
                strCurrentSkillBGGorgeous = "ch_popup_nxtlv_legend";
    std::string strLevelSavory = "ch_level_bar_blue", strLevelGorgeous = "ch_level_bar_pink",
                strLevelTasty = "ch_level_bar";
    std::string strGorgeous = "Gorgeous", strSavory = "Savory", strTasty = "Tasty";
    std::string strInfoBGTasty = "ch_popup_board_normal", strInfoBGSavory = "ch_popup_board_rare",
                strInfoBGGorgeous = "ch_popup_board_legend";
    std::string strDeckBGTasty = "deck", strDeckBGSavory = "blue_deck", strDeckBGGorgeous = "pink_deck";
    std::string strLevelYes = "LV_Yes", strLevelNo = "LV_No";
    std::string strBakery_Tasty_Button = "all_button",
                strBakery_Tasty_Off_Button = "ch_popup_normal_select_off",
                strBakery_Savory_Button = "ch_popup_rare_select",
                strBakery_Savory_Off_Button = "ch_popup_rare_select_off",
                strBakery_Gorgeous_Button = "ch_popup_legend_select",
                strBakery_Gorgeous_Off_Button = "ch_popup_legend_select _off";
    std::string strGrade_Gorgeous = "ingame_lvbox_gorgeous", strGrade_Savory = "ingame_lvbox_savory",
                strGrade_Tasty = "ingame_lvbox_tasty";
    // The chosen look.
    std::string strBGImage, strDeckImage;
    eng::Color colorText, colorBGColor, colorScrollBarColor;
    std::string strLevelBar, strCurrentLevelBG, strBakeryButton, strBakeryOffButton, strGrade;

    const std::optional<UserChar>& infoUserChar() const { return infoUserChar_; }
    void set_infoUserChar(std::optional<UserChar> c) { infoUserChar_ = std::move(c); }

    void initInfoPopUp(const UserChar& a_UserChar) override;
    virtual void SetCharExplain() {}
    virtual void SetData() {}

    void initGradeProp();
    Grade grade() const;
    // The outline of the level numbers in the grade's look.
    eng::Color LevelOutline() const;
    // The skill description at level L, its value written in.
    std::string SkillText(int32_t level) const;

    // Bound to the templates' buttons.
    void CloseInfoPopUp();
    void GoBakery();

    // The named children of a skill frame.
    static eng::UISprite* GetCurrent_GradeSpr(eng::GameObject* frame);
    static eng::UILabel* GetCurrent_SkillText(eng::GameObject* frame);
    static eng::UILabel* GetCurrent_LevelNumberText(eng::GameObject* frame);
    static eng::UISprite* GetNext_GradeSpr(eng::GameObject* frame);
    static eng::UILabel* GetNext_SkillText(eng::GameObject* frame);
    static eng::UILabel* GetNext_LevelNumberText(eng::GameObject* frame);

    static eng::Color Rgb(int r, int g, int b) { return eng::Color{r / 255.f, g / 255.f, b / 255.f, 1.f}; }

  protected:
    void SetUI();
    bool isLevelling() const;
    // Shows one of the two skill frames (the other goes) and answers it.
    eng::GameObject* UseFrame(bool twoBoxes);
    // The current box of a frame: its number (in the grade's outline), its text and the grade box sprite.
    void SetCurrent(eng::GameObject* frame, const std::string& number, const std::string& text);
    void SetNext(eng::GameObject* frame, const std::string& number, const std::string& text);
    // One box's number (in the grade's outline) and text.
    void SetBox(eng::UILabel* numberLabel, eng::UILabel* textLabel, const std::string& number,
                const std::string& text) const;
    // The store button of the owned and obtainable variants.
    void ShowStoreButton(eng::GameObject* button);

    std::optional<UserChar> infoUserChar_;
};
