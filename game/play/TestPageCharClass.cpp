/*
 * Works one row of the tuning panel against one deck slot of the scene. initUi copies the slot's
 * live character into the row and takes over its table id; ButtonUp and ButtonDown then change
 * only that id and redraw the row. The scene stays as it is until CreateChar swaps the character
 * for one built from the chosen id and the typed level. Each arrow press rewrites the level, so
 * the level has to be typed after browsing.
 */
#include "play/TestPageCharClass.h"

#include "characters/CharMgr.h"
#include "characters/Character.h"
#include "characters/Skill.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/DataMgr.h"
#include "data/LevelData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "play/TestPage.h"

namespace {

// Null both when the character table is not loaded and when the id has no row, so one check covers
// callers.
const CharInfoDataClass* CharRow(int32_t id) {
    DataMgr* data = DataMgr::Instance();
    return data->DataCharInfo ? data->DataCharInfo->dicData.Find(id) : nullptr;
}

// Falls back to the key itself when the language table or its row is missing.
std::string EnglishName(const std::string& key) {
    DataMgr* data = DataMgr::Instance();
    const CharInfoLangDataClass* row =
        data->DataCharInfoLang ? data->DataCharInfoLang->dicData.Find(key) : nullptr;
    return row ? row->EN : key;
}

// An empty sprite name stays empty instead of turning into the bare prefix "char_".
std::string Picture(const std::string& sprite) {
    return sprite.empty() ? "" : "char_" + sprite;
}

}  // namespace

eng::GameObject* TestPageCharClass::Slot() const {
    // Positions count from 1 and the array from 0: position 4 reads entry 3, while 0 or 5 gives
    // null before an index is formed.
    if (CharPosition < 1 || CharPosition > static_cast<int32_t>(strParentName.size())) return nullptr;
    return eng::GameObject::Find(strParentName[static_cast<size_t>(CharPosition - 1)]);
}

// The input gets the text as well as the label, because CreateChar reads the level back from the
// input.
void TestPageCharClass::SetLevelText(const std::string& text) {
    if (labelLevel) labelLevel->set_text(text);
    if (InputLevel) InputLevel->set_value(text);
}

void TestPageCharClass::initUi() {
    eng::GameObject* slot = Slot();
    eng::Transform* charT = slot ? slot->transform()->Find(PlayNames::kCharacter) : nullptr;
    Character* c = charT ? charT->gameObject()->GetComponent<Character>() : nullptr;
    // An empty slot blanks the row but leaves nCharID at its earlier value.
    if (!c) {
        if (uiSprChar) uiSprChar->set_spriteName("");
        if (labelCharName) labelCharName->set_text("");
        SetLevelText("");
        return;
    }
    if (uiSprChar) uiSprChar->set_spriteName(c->skill ? Picture(c->skill->strAniSpriteName) : "");
    const CharInfoDataClass* row = CharRow(c->nCharID);
    if (labelCharName) labelCharName->set_text(row ? EnglishName(row->CharName_Reference) : "");
    SetLevelText(std::to_string(c->nCharLevel));
    // Browsing starts from the character that stands in the slot.
    nCharID = c->nCharID;
}

void TestPageCharClass::ShowChosen() {
    const CharInfoDataClass* row = CharRow(nCharID);
    const std::string key = row ? row->CharName_Reference : "";
    if (uiSprChar) uiSprChar->set_spriteName(Picture(DataMgr::GetSprName(key)));
    if (labelCharName) labelCharName->set_text(row ? EnglishName(key) : "");
    SetLevelText("5");
}

void TestPageCharClass::ButtonUp() {
    DataMgr* data = DataMgr::Instance();
    const auto rows = data->DataCharInfo ? static_cast<int32_t>(data->DataCharInfo->dicData.Count()) : 0;
    // The row count serves as the highest id, which relies on ids running from 1 without gaps:
    // with 20 rows, id 20 stays 20.
    nCharID = std::min(nCharID + 1, rows);
    ShowChosen();
}

void TestPageCharClass::ButtonDown() {
    nCharID = std::max(nCharID - 1, 1);
    ShowChosen();
}

bool TestPageCharClass::CreateChar() {
    eng::GameObject* slot = Slot();
    eng::Transform* old = slot ? slot->transform()->Find(PlayNames::kCharacter) : nullptr;
    // An empty slot counts as applied, whatever its level field holds.
    if (!old) return true;
    const std::optional<int> level = TestPage::WholeNumber(InputLevel ? InputLevel->value() : "");
    DataMgr* data = DataMgr::Instance();
    if (!level || !data->DataLevel || !data->DataLevel->dicLevelData.ContainsKey(*level)) {
        eng::Debug::LogWarning("Tuning panel: slot " + std::to_string(CharPosition) + " level \"" +
                               (InputLevel ? InputLevel->value() : "") + "\" has no skill level row");
        return false;
    }
    // The last check before the old character is touched; from here on a failure no longer leaves
    // the slot as it was.
    const CharInfoDataClass* row = CharRow(nCharID);
    if (!row) return false;
    // Out of the deck at once, gone at the frame's end: the new one is the slot's only character.
    old->gameObject()->SetActive(false);
    // The old object stays a child until the frame ends, and slots are searched by child name, so
    // it must give up that name now.
    old->gameObject()->set_name("Character (replaced)");
    eng::Destroy(old->gameObject());
    eng::GameObject* obj = ComMethod::CreatePrefab(std::string(PlayNames::kCharacter), {});
    if (!obj) return false;
    obj->set_name(std::string(PlayNames::kCharacter));
    obj->transform()->SetParent(slot->transform(), false);
    obj->transform()->set_localPosition({});
    obj->transform()->set_localScale({1, 1, 1});
    Character* c = CharMgr::CreateComponent(row->CharName_Reference, obj);
    if (!c) return false;
    c->init(row->cooldown, nCharID, *level, row->grade);
    c->CreateSkill();
    // One use per request: the flag is cleared even if the character has no skill, but an earlier
    // return, such as for a refused level, keeps it for the next apply.
    if (bFull) {
        bFull = false;
        if (c->skill) c->skill->MinusSkillTurn(c->skill->SkillTurn);
    }
    return true;
}
