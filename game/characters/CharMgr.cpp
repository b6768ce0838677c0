/*
 * Builds the characters that stand in the game scene and later refreshes their levels from the
 * save. SettingChar picks one source: the debug deck, the tutorial's single character or the saved
 * active deck. Both decks go through BuildSlot, which makes the object, adds the class for its
 * key, initialises it and creates its skill. DoPassiveSkill has to follow the last slot, since it
 * works across the whole deck. The characters are not stored here; GetCharacter looks them up in
 * the scene on each call.
 */
#include "characters/CharMgr.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "characters/CharClasses.h"
#include "characters/CottonCandySkill.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"

namespace {

// Returns the base pointer, so the functions for all classes share one type and fit in one array.
template <class T>
Character* Add(eng::GameObject* obj) {
    return obj->AddComponent<T>();
}

// Adds the class of each character kind, by number.
constexpr auto kAdders = []<class... C>(std::tuple<C...>*) {
    // One function per tuple entry, so index 7 adds a BiscuitChar. Indexing by kind is right only
    // because CharClasses.h checks the order.
    return std::array<Character* (*)(eng::GameObject*), sizeof...(C)>{Add<C>...};
}(static_cast<CharClasses*>(nullptr));

// A saved level brought into the skill-value table's levels.
int32_t ClampLevel(int32_t level, const std::string& key) {
    DataMgr* data = DataMgr::Instance();
    const LevelData* table = data ? data->DataLevel.get() : nullptr;
    // Without a filled table there is no range to clamp to, so the level passes unchanged.
    if (!table || table->dicLevelData.empty() || table->dicLevelData.ContainsKey(level)) return level;
    int32_t lo = table->dicLevelData.items().front().first, hi = lo;
    for (const auto& item : table->dicLevelData) {
        lo = std::min(lo, item.first);
        hi = std::max(hi, item.first);
    }
    // With levels 1 to 10 in the table, 12 becomes 10 and 0 becomes 1. A level missing between the
    // two ends stays as it is.
    const int32_t clamped = std::clamp(level, lo, hi);
    eng::Debug::LogWarning("Deck character " + key + " has level " + std::to_string(level) +
                           ", outside the skill table; using level " + std::to_string(clamped));
    return clamped;
}

// Kept with the engine and not in a CharMgr, so the static setter needs no CharMgr to exist.
struct DebugDeckIds {
    std::vector<int32_t> ids;
};

}  // namespace

void CharMgr::SetDebugDeck(std::vector<int32_t> ids) {
    eng::Engine::Get().Local<DebugDeckIds>().ids = std::move(ids);
}

const std::vector<int32_t>& CharMgr::DebugDeck() {
    return eng::Engine::Get().Local<DebugDeckIds>().ids;
}

void CharMgr::Awake() {
    vecCharPos.assign(4, eng::Vector3{});
}

Character* CharMgr::CreateComponent(const std::string& a_strChar, eng::GameObject* a_obj) {
    if (!a_obj) return nullptr;
    const CharKind* kind = CharKinds::Find(a_strChar);
    return kind ? kAdders[static_cast<size_t>(kind->ani)](a_obj) : nullptr;
}

eng::GameObject* CharMgr::CreateObject(const std::string& slot, eng::Vector3 position) {
    eng::GameObject* parent = eng::GameObject::Find(std::string(PlayNames::kCharacterParent) + "/" + slot);
    if (!parent) {
        eng::Debug::LogWarning("No deck slot object " + slot);
        return nullptr;
    }
    eng::GameObject* obj = ComMethod::CreatePrefab(std::string(PlayNames::kCharacter), position);
    if (!obj) return nullptr;
    obj->set_name(std::string(PlayNames::kCharacter));
    obj->transform()->SetParent(parent->transform(), false);
    // The character stands exactly on its slot object; the position given to the prefab does not
    // outlast this line.
    obj->transform()->set_localPosition({});
    obj->transform()->set_localScale({1, 1, 1});
    return obj;
}

void CharMgr::SettingChar() {
    // BuildSlot indexes this list with 0 to 3 and does not check its size.
    if (vecCharPos.size() < 4) vecCharPos.assign(4, eng::Vector3{});
    // The tutorial keeps its own character: a new player made by the start-up scene plays it first.
    if (!DebugDeck().empty() && UserData::Tutorial().isTutorial()) {
        BuildDebugDeck(DebugDeck());
        DoPassiveSkill();
        return;
    }
    // isTutorial() is false while the tutorial is still to be played. This branch returns without
    // DoPassiveSkill, as one character has no others to affect.
    if (!UserData::Tutorial().isTutorial()) {
        // The tutorial plays with one fixed character at the centre place.
        DataMgr* data = DataMgr::Instance();
        const CharInfoDataClass* row =
            data && data->DataCharInfo ? data->DataCharInfo->dicData.Find(1) : nullptr;
        if (!row) {
            eng::Debug::LogWarning("The character table has no row 1; the tutorial deck stays empty");
            return;
        }
        eng::GameObject* obj = CreateObject(std::string(PlayNames::kCenterChar), {});
        Character* c = obj ? CreateComponent(row->CharName_Reference, obj) : nullptr;
        if (!c) return;
        c->init(row->cooldown, row->char_id, 1, row->grade);
        c->CreateSkill();
        return;
    }
    ::cTabCharList tabs = UserData::TabCharList();
    const int32_t num = tabs.UserStartCharListNum;
    if (num < 1 || num > 3)
        eng::Debug::LogWarning("Saved active deck " + std::to_string(num) + " is not 1 to 3; using deck 3");
    // The last branch serves deck 3 and also every number out of range, such as 0 or 5. The
    // references point into the local copy tabs, which lives until the slots are built.
    const std::vector<TabUser>& deck = num == 1   ? tabs.TabUserChar1
                                       : num == 2 ? tabs.TabUserChar2
                                                  : tabs.TabUserChar3;
    if (deck.size() > 4)
        eng::Debug::LogWarning("Saved deck has " + std::to_string(deck.size()) + " slots; using 4");
    // The place on the board follows the order in the list; nTabPos is not consulted.
    for (size_t i = 0; i < deck.size() && i < 4; ++i)
        BuildSlot(deck[i], static_cast<int>(i));
    DoPassiveSkill();
}

void CharMgr::BuildDebugDeck(const std::vector<int32_t>& ids) {
    DataMgr* data = DataMgr::Instance();
    for (size_t i = 0; i < ids.size() && i < 4; ++i) {
        const CharInfoDataClass* row =
            data && data->DataCharInfo ? data->DataCharInfo->dicData.Find(ids[i]) : nullptr;
        if (!row) {
            eng::Debug::LogWarning("The debug deck's id " + std::to_string(ids[i]) +
                                   " is not in the character table; slot " + std::to_string(i) +
                                   " stays empty");
            // Later ids keep their places: if 999 alone is missing from the table, the ids 1, 999,
            // 3 fill slots 0 and 2.
            continue;
        }
        // Wrapped as an owned character of level 1, so a debug slot passes through the same checks
        // as a saved one.
        UserChar c;
        c.strCharType = UserChar::stGet;
        c.CharLevel = 1;
        c.CharData = *row;
        TabUser slot;
        slot.nTabPos = static_cast<int32_t>(i);
        slot.cUserChar = c;
        BuildSlot(slot, static_cast<int>(i));
    }
}

void CharMgr::BuildSlot(const TabUser& slot, int index) {
    // An empty slot is ordinary and gets no warning, unlike the cases below.
    if (!slot.cUserChar) return;
    const UserChar& uc = *slot.cUserChar;
    if (!uc.CharData) {
        eng::Debug::LogWarning("Deck slot " + std::to_string(index) +
                               " holds a character without its record; skipped");
        return;
    }
    const CharInfoDataClass& row = *uc.CharData;
    const std::string& key = row.CharName_Reference;
    const CharKind* kind = CharKinds::Find(key);
    // Tested before any object is made, so an unknown key or a kind without a skill leaves nothing
    // behind in the slot.
    if (!kind || !kind->skill) {
        eng::Debug::LogWarning("Deck slot " + std::to_string(index) + " holds \"" + key +
                               "\", which cannot stand on the board; skipped");
        return;
    }
    eng::GameObject* obj = CreateObject(std::string(PlayNames::kCharSlots[static_cast<size_t>(index)]),
                                        vecCharPos[static_cast<size_t>(index)]);
    Character* c = obj ? CreateComponent(key, obj) : nullptr;
    if (!c) return;
    c->init(row.cooldown, row.char_id, ClampLevel(uc.CharLevel, key), row.grade);
    c->CreateSkill();
}

// Two passes: every cotton-candy cut is made before any label is written. In a single pass, a
// character ahead of the cotton candy would go on showing its count from before the cut.
void CharMgr::DoPassiveSkill() {
    std::vector<Character*> chars = GetCharacter();
    for (Character* c : chars)
        if (c->skill)
            if (auto* cotton = c->skill->GetComponent<CottonCandySkill>()) cotton->SetOtheSkillCoolDown();
    for (Character* c : chars)
        if (c->skill && c->skill->label) c->skill->label->set_text(std::to_string(c->skill->SkillTurn));
}

// Gives an empty list when the parent object is not in the scene, so callers can loop without a
// check.
std::vector<Character*> CharMgr::GetCharacter() const {
    eng::GameObject* parent = eng::GameObject::Find(PlayNames::kCharacterParent);
    if (!parent) return {};
    return parent->GetComponentsInChildren<Character>(false);
}

void CharMgr::IngameRewardLevelUp() {
    const cCharList collection = UserData::CharList();
    // Matched by character id. Locked entries are passed over, the first other match wins, and a
    // character without one keeps its present level.
    for (Character* c : GetCharacter())
        for (const UserChar& u : collection.ListChar)
            if (u.char_id() == c->nCharID && u.strCharType != UserChar::stLock) {
                // The level is stored before IngameRewardSetData, which brings in the skill values
                // for it.
                c->nCharLevel = u.CharLevel;
                c->SetCharacterLabel(u.CharLevel);
                c->IngameRewardSetData();
                break;
            }
}
