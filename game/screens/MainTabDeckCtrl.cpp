/*
 * Opens or covers each slot of a deck by comparing the player's level with the deck-open table;
 * without the table the slots keep their look.
 */
#include "screens/MainTabDeckCtrl.h"

#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "save/UserData.h"

void MainTabDeckCtrl::initUI() {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataDeckOpen) return;
    const int32_t level = UserData::UserLevel();
    for (const DeckOpenDataClass& row : dm->DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData) {
        // Table slots count from 1, so slot 2 is index 1; numbers outside the vectors are skipped.
        const size_t i = static_cast<size_t>(row.deck - 1);
        if (row.deck < 1 || i >= objDeck.size() || i >= objDeck_Black.size()) continue;
        // Reaching the required level exactly opens the slot.
        const bool locked = level < row.user_level;
        if (objDeck[i]) objDeck[i]->SetActive(!locked);
        if (objDeck_Black[i]) objDeck_Black[i]->SetActive(locked);
        if (locked && i < Lock_LevelLabel.size() && Lock_LevelLabel[i])
            Lock_LevelLabel[i]->set_text(std::to_string(row.user_level));
    }
}
