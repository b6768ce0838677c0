#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/CharInfoDataClass.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "save/TabUser.h"
#include "save/UserChar.h"

class CollectionCharItem;

// The collection's character list: every character of the character table that is not in the current working
// deck, in ten groups of fixed order.
class CollectionScrollMgr : public eng::Component {
  public:
    static constexpr const char* strGorgeous = "Gorgeous";
    static constexpr const char* strSavory = "Savory";
    static constexpr const char* strTasty = "Tasty";

    eng::Ref<eng::GameObject> objScrollView;
    std::string objScrollItem = "Collection/CharItem";

    // In display order: owned by grade, "UnLock" by grade, the other "Lock" characters by rising UserRewards,
    // then the package, jellybean and event characters.
    std::vector<CharInfoDataClass> listGorgeous, listSavory, listTasty;
    std::vector<CharInfoDataClass> listUnlockGorgeous, listUnlockSavory, listUnlockTasty;
    std::vector<CharInfoDataClass> list_LockCharacter;
    std::vector<CharInfoDataClass> list_PackageCharacter, list_CashCharacter, list_EventCharacter;

    // Empties the ten groups and sorts the table's rows into them for the working character list and deck.
    void initGroups(const std::vector<CharInfoDataClass>& table, const std::vector<UserChar>& workingChars,
                    const std::vector<TabUser>& currentDeck);
    // The same, from the loaded table and the working copy of the saved state.
    void initGroups();
    // The ten groups in display order.
    std::array<const std::vector<CharInfoDataClass>*, 10> Groups() const;

    // Rebuilds the list for the working copy: the groups, then one item per row, group by group.
    void initScroll();
    void CreateScorllItem(const CharInfoDataClass& row, eng::UIGrid* grid);
    // The list items on show, in grid order.
    std::vector<CollectionCharItem*> Items() const;
};
