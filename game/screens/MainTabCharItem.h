/*
 * Holds a copy of one character and the scene objects that display it; the owner sets the
 * character, then calls initUI to draw it.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "save/UserChar.h"

// One deck character on the main screen: its animated figure, grade frame and level bar.
class MainTabCharItem : public eng::Component {
  public:
    static constexpr const char* kTemplate = "Main/MainTabCharItem";

    // Frame sprites by grade: Gorgeous, Savory and Tasty in this order.
    const std::string strGorDeck = "pink_deck";
    const std::string strSavDeck = "blue_deck";
    const std::string strTastyDeck = "deck";
    eng::Ref<eng::SkeletonAnimation> CharAnimation;
    eng::Ref<eng::UISprite> DeckSpr;
    eng::Ref<eng::GameObject> objLevelbar;
    eng::Ref<eng::GameObject> objSlash;
    eng::Ref<eng::GameObject> objMax;

    const std::optional<UserChar>& userChar() const { return userChar_; }
    // Changes no visuals by itself. With an empty value, a following initUI returns early and
    // leaves the look as it was.
    void set_userChar(std::optional<UserChar> c) { userChar_ = std::move(c); }

    void initUI();

  private:
    // Both arguments are outputs, left untouched for an unknown grade.
    void SetGradeObject(std::string& barSprite, eng::Color& levelColor);
    void SetGradeLevelbar(const std::string& barSprite, eng::Color levelColor);
    void SetLevelLabel();

    std::optional<UserChar> userChar_;
};
