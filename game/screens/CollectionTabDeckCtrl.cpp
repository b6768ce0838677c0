/*
 * Shows each deck slot as locked or open by comparing the user's level with the level its data row
 * asks for. Slot numbers in the rows count from 1, and the object lists are indexed from 0.
 */
#include "screens/CollectionTabDeckCtrl.h"

#include <string>

#include "data/DataMgr.h"
#include "data/DeckOpenData.h"
#include "save/UserData.h"

namespace {

// A list shorter than the data, or an unset entry, is passed over.
void Show(std::vector<eng::Ref<eng::GameObject>>& list, size_t i, bool on) {
    if (i < list.size() && list[i]) list[i]->SetActive(on);
}

}  // namespace

void CollectionTabDeckCtrl::initUI() {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataDeckOpen) return;
    const int32_t level = UserData::UserLevel();
    for (const DeckOpenDataClass& row : dm->DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData) {
        if (row.deck < 1) continue;
        const auto i = static_cast<size_t>(row.deck - 1);
        // The required level itself opens the slot: with user_level 5, level 4 is locked and level
        // 5 is open.
        if (level < row.user_level) {
            Show(TouchBG, i, false);
            Show(objDeck, i, false);
            Show(objDeck_Black, i, true);
            if (i < Lock_LevelLabel.size() && Lock_LevelLabel[i])
                Lock_LevelLabel[i]->set_text(std::to_string(row.user_level));
        } else {
            // The empty touch area stays as the scene has it: a filled slot has none.
            Show(objDeck, i, true);
            Show(objDeck_Black, i, false);
        }
    }
}
