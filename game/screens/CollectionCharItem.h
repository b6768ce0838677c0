#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/CharInfoDataClass.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "save/UserChar.h"

// One character of the collection, in one of three forms: a deck item in a slot, an owned character of the
// list, or a character not owned in the list (a dark figure, with its lock marks while it is locked).
class CollectionCharItem : public eng::Component {
  public:
    static constexpr const char* kTemplate = "Collection/CharItem";

    // The sprites and colour of a grade; `known` is false for a grade the game does not know.
    struct GradeLook {
        bool known = false;
        std::string frame, infoBox, infoButton, infoButtonOff, leaveButton, levelBar;
        eng::Color levelColor{0, 0, 0, 0};
    };
    static GradeLook LookOf(const std::string& grade);
    // The drawing depths of a deck item in that slot: frame, touch effect, bar, bar picture, bar line,
    // labels.
    struct Depths {
        int frame, touch, bar, barImage, barLine, labels;
    };
    static Depths DepthsOf(int32_t slot);

    eng::Ref<eng::UIToggle> uitoggle;
    eng::Ref<eng::GameObject> objLevelbar;
    eng::Ref<eng::GameObject> objAchieve;
    eng::Ref<eng::GameObject> objCashLabel;
    eng::Ref<eng::GameObject> objDollarLabel;
    eng::Ref<eng::GameObject> objEvent;
    eng::Ref<eng::GameObject> objScrollTouchInfo;
    eng::Ref<eng::GameObject> objTabDeck;
    eng::Ref<eng::GameObject> objTabLevelBar;
    eng::Ref<eng::SkeletonAnimation> CharAni;
    eng::Ref<eng::Animator> CharAnimator;
    eng::Ref<eng::GameObject> objLeaveButton;
    int32_t nTabPos = 0;
    eng::Ref<eng::GameObject> objTabTouchInfo;
    eng::Ref<eng::UISprite> sprTabInfoBG, sprTabInfoBGSymbol;
    eng::Ref<eng::UISprite> CharSpr;
    eng::Ref<eng::UISprite> DeckSpr;
    eng::Ref<eng::UISprite> InfoBG, InfoBGSymbol;
    eng::Ref<eng::GameObject> objLock;
    const std::string strGorDeck = "pink_deck", strSavDeck = "blue_deck", strTastyDeck = "deck";
    const std::string strGorInfo = "collection_select_box_legend", strSavInfo = "collection_select_box_rare",
                      strTastyInfo = "collection_select_box_normal";
    const std::string strGorLeave = "ch_popup_legend_select", strSavLeave = "ch_popup_rare_select",
                      strTastyLeave = "all_button";
    eng::Ref<eng::Animator> aniScrollTouchSpr, aniTabTouchSpr;

    const std::optional<UserChar>& userChar() const { return userChar_; }
    void set_userChar(std::optional<UserChar> c) { userChar_ = std::move(c); }

    // The deck form in slot `position`, with the figure of the character of that name key.
    virtual void EnableTabChar(const std::string& nameKey, int32_t position);
    // The owned list form.
    void EnableScollChar(const std::string& spriteName, const std::string& atlas);
    // The list form of a character not owned.
    void EnableLockScollChar(const CharInfoDataClass& row, const std::string& spriteName,
                             const std::string& atlas);

    void SetTabDepth();
    void SetGradeObject(eng::UISprite* frame, eng::GameObject* levelBar, eng::UISprite* infoBox,
                        eng::UISprite* infoButton, eng::GameObject* leaveButton);
    void SetGradeLevelbar(eng::GameObject* levelBar, eng::Color color, const std::string& picture);
    void SetLevelLabel(eng::GameObject* levelBar);
    void SetUIUnlockCondition(const CharInfoDataClass& row, const std::string& atlas);
    void SetLockUI(const std::string& atlas);
    void setLockCashUI(int32_t price);
    void setLock_Dollar_UI(float price);
    void initItem();

    // Handlers bound in the templates.
    void ShowInfoPopUp();
    void TouchToggle();
    void TouchTabToggle();
    void LeaveButton();

  private:
    void Touched(eng::Animator* effect);
    std::optional<UserChar> userChar_;
};
