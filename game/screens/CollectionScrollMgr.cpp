/*
 * Fills the collection's scroll view with the characters outside the current deck. A rebuild first
 * sorts the table's rows into member vectors by the strCharType, grade and unlock condition of
 * each character, then creates the items by walking those vectors in the order Groups() gives.
 * Deck and ownership come from the working copy, so an edit has to be written there before the
 * rebuild for the list to show it.
 */
#include "screens/CollectionScrollMgr.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/ComMethod.h"
#include "common/PopUpMethod.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/ui/UINames.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"

namespace {

// The pointer reaches into the caller's vector, so it holds only while that vector is unchanged.
// Null means the id is not in the list.
const UserChar* Working(const std::vector<UserChar>& chars, int32_t id) {
    for (const UserChar& c : chars)
        if (c.char_id() == id) return &c;
    return nullptr;
}

// An empty slot has no cUserChar and so matches no id.
bool InDeck(const std::vector<TabUser>& deck, int32_t id) {
    return std::any_of(deck.begin(), deck.end(), [id](const TabUser& slot) {
        return slot.cUserChar && slot.cUserChar->char_id() == id;
    });
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Depends on its arguments alone, apart from the member vectors it refills. Rows keep the table's
// order inside a group, except in list_LockCharacter, which is sorted at the end.
void CollectionScrollMgr::initGroups(const std::vector<CharInfoDataClass>& table,
                                     const std::vector<UserChar>& workingChars,
                                     const std::vector<TabUser>& currentDeck) {
    // The vectors are members that outlive a rebuild; without the clearing, a second call would
    // append every row again.
    for (auto* group :
         {&listGorgeous, &listSavory, &listTasty, &listUnlockGorgeous, &listUnlockSavory, &listUnlockTasty,
          &list_LockCharacter, &list_PackageCharacter, &list_CashCharacter, &list_EventCharacter})
        group->clear();
    // A row whose grade is none of the three names goes into no group and so gets no list item.
    auto byGrade = [](const CharInfoDataClass& row, std::vector<CharInfoDataClass>& gorgeous,
                      std::vector<CharInfoDataClass>& savory, std::vector<CharInfoDataClass>& tasty) {
        if (row.grade == strGorgeous)
            gorgeous.push_back(row);
        else if (row.grade == strSavory)
            savory.push_back(row);
        else if (row.grade == strTasty)
            tasty.push_back(row);
    };
    for (const CharInfoDataClass& row : table) {
        if (InDeck(currentDeck, row.char_id)) continue;
        const UserChar* c = Working(workingChars, row.char_id);
        // A table row without an entry in the working list has no strCharType to sort by, so it is
        // left out.
        if (!c) continue;
        // A row goes into the first group it qualifies for: a "Lock" row of "Unlock_Cash" passes both the
        // plain lock test and the jellybean test and would otherwise be listed twice.
        const std::string& condition = SavedRows::Text(row.Unlock_condition);
        if (c->strCharType == UserChar::stGet) {
            byGrade(row, listGorgeous, listSavory, listTasty);
        } else if (c->strCharType == UserChar::stUnLock) {
            byGrade(row, listUnlockGorgeous, listUnlockSavory, listUnlockTasty);
        } else if (c->strCharType == UserChar::stLock) {
            // isEvent() belongs to UserChar, so the table row is wrapped in a temporary one. The
            // tests that follow run in order: an event row with "Unlock_Cash" fails "Package",
            // matches "Cash" and lands in list_CashCharacter, while one matching none of the words
            // is not listed.
            UserChar probe;
            probe.CharData = row;
            if (!probe.isEvent())
                list_LockCharacter.push_back(row);
            else if (Contains(condition, "Package"))
                list_PackageCharacter.push_back(row);
            else if (Contains(condition, "Cash"))
                list_CashCharacter.push_back(row);
            else if (Contains(condition, "Friends") || Contains(condition, "Facebook"))
                list_EventCharacter.push_back(row);
        }
    }
    // Stable, so equal rewards keep the table's order: 30, 10, 30 becomes 10, then the first 30,
    // then the second.
    std::stable_sort(
        list_LockCharacter.begin(), list_LockCharacter.end(),
        [](const CharInfoDataClass& a, const CharInfoDataClass& b) { return a.UserRewards < b.UserRewards; });
}

void CollectionScrollMgr::initGroups() {
    DataMgr* data = DataMgr::Instance();
    // Stands in when no table is loaded, which leaves the groups empty. It must live as long as
    // the pointer below that may refer to it.
    const std::vector<CharInfoDataClass> none;
    const auto* table =
        data && data->DataCharInfo ? &data->DataCharInfo->rootData.CharInfoClass.ListCharInfoData : &none;
    initGroups(*table, UserData::Instance()->data().Charlist, ComMethod::GetCurrentTabCharList());
}

// The pointers refer to this object's own vectors, so the next initGroups changes what they show.
// The order written here is the order on screen.
std::array<const std::vector<CharInfoDataClass>*, 10> CollectionScrollMgr::Groups() const {
    return {&listGorgeous,       &listSavory,         &listTasty,          &listUnlockGorgeous,
            &listUnlockSavory,   &listUnlockTasty,    &list_LockCharacter, &list_PackageCharacter,
            &list_CashCharacter, &list_EventCharacter};
}

// The groups are refreshed even when no grid is found; only the item creation is skipped then.
void CollectionScrollMgr::initScroll() {
    initGroups();
    eng::UIGrid* grid = PopUpMethod::Instance()->ResetGrid(objScrollView.get());
    if (!grid) return;
    for (const auto* group : Groups())
        for (const CharInfoDataClass& row : *group)
            CreateScorllItem(row, grid);
    // Once, after the last item, so the layout covers the whole list.
    grid->Reposition();
}

void CollectionScrollMgr::CreateScorllItem(const CharInfoDataClass& row, eng::UIGrid* grid) {
    eng::GameObject* obj = PopUpMethod::Instance()->CreateScrollItem({objScrollItem}, grid);
    auto* item = obj ? obj->GetComponent<CollectionCharItem>() : nullptr;
    if (!item) return;
    // Used without a null test: initScroll has rows to pass only when DataMgr exists and its table
    // is loaded.
    DataMgr* dm = DataMgr::Instance();
    for (const UserChar& c : UserData::Instance()->data().Charlist) {
        // Locked characters have entries in Charlist too, so the id alone does not prove
        // ownership. An owned one gets its saved record.
        if (c.char_id() == row.char_id && c.strCharType == UserChar::stGet) {
            item->set_userChar(c);
            item->EnableScollChar(row.Sprite_Name, dm->atlasColor);
            return;
        }
    }
    // Not owned: the item gets a level 1 character made from the table row, shown with the black
    // atlas.
    UserChar fresh;
    fresh.CharData = row;
    fresh.CharLevel = 1;
    item->set_userChar(fresh);
    item->EnableLockScollChar(row, row.Sprite_Name, dm->atlasBlack);
}

// Inactive children are skipped, and a missing scroll view or grid gives an empty result.
std::vector<CollectionCharItem*> CollectionScrollMgr::Items() const {
    std::vector<CollectionCharItem*> out;
    eng::Transform* grid = objScrollView ? objScrollView->transform()->Find(eng::UINames::kGrid) : nullptr;
    if (!grid) return out;
    for (int i = 0; i < grid->childCount(); ++i) {
        eng::GameObject* g = grid->GetChild(i)->gameObject();
        if (!g->activeInHierarchy()) continue;
        if (auto* item = g->GetComponent<CollectionCharItem>()) out.push_back(item);
    }
    return out;
}
