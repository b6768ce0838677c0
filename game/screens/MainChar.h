#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

class DeckUnlockCtrl;
class MainTabDeckCtrl;

// The main screen's view of the three decks: a tab each, four slots with the deck's figures, the slot
// locks by player level, and one announcement per newly opened slot.
class MainChar : public eng::Component {
  public:
    static constexpr const char* kUnlockPopUpTemplate = "Main/DeckUnlockPopUp";

    eng::Ref<eng::UILabel> AllFoundCharLabel;
    eng::Ref<eng::UILabel> CurrentFoundCharLabel;
    std::vector<eng::Ref<eng::GameObject>> tab1Parent;
    std::vector<eng::Ref<eng::GameObject>> tab2Parent;
    std::vector<eng::Ref<eng::GameObject>> tab3Parent;
    std::string objCharItem = "Main/MainTabCharItem";
    std::vector<eng::Ref<eng::UIToggle>> tabToggle;
    std::vector<eng::Ref<MainTabDeckCtrl>> mainTabDeck;
    std::string objDeckUnlockPopUp = kUnlockPopUpTemplate;

    void init();
    void initUI();
    void RefreshTabUI();
    void ActiveDeckUnlockPopUp();
    bool LevelCheck(int n) const;
    DeckUnlockCtrl* CreatePopUp(const std::string& key);
    void SelectChar(int32_t n);
    void GoCharacterScene();

  private:
    std::vector<eng::Ref<eng::GameObject>>& TabParent(int deck);
};
