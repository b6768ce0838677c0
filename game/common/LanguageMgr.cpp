/*
 * Turns text keys into the player's language by reading the saved language code and picking that
 * column of the language table. Lookup does the search; the GetLanguage forms add the saved code,
 * and one also dresses a label in the matching font. The language is read from the save at each
 * call, so a change counts from the next lookup, while labels already filled keep their old text
 * until set again.
 */
#include "common/LanguageMgr.h"

#include "data/CharInfoLanguageData.h"
#include "data/DataMgr.h"
#include "engine/core/Singleton.h"
#include "save/UserData.h"

LanguageMgr* LanguageMgr::Instance() {
    return eng::SingletonInstance<LanguageMgr>("LanguageMgr", true);
}

std::optional<std::string> LanguageMgr::Lookup(const std::string& key, const std::string& code) {
    CharInfoLanguageData* table = DataMgr::Instance()->DataCharInfoLang.get();
    const CharInfoLangDataClass* row = table ? table->dicData.Find(key) : nullptr;
    if (!row) return std::nullopt;
    if (code == "KOR") return row->KO;
    if (code == "ENG") return row->EN;
    if (code == "JPN") return row->JP;
    if (code == "CG") return row->CG;
    if (code == "CB") return row->CB;
    return std::nullopt;
}

std::optional<std::string> LanguageMgr::GetLanguage(const std::string& key) {
    std::string code = UserData::Language();
    if (code.empty()) return std::nullopt;
    return Lookup(key, code);
}

std::optional<std::string> LanguageMgr::GetLanguage(const std::string& key, eng::UILabel* label,
                                                    typeFont weight) {
    std::string code = UserData::Language();
    if (code.empty()) return std::nullopt;
    auto text = Lookup(key, code);
    if (!text || !label) return text;
    // Only Korean and English touch the label; for the other known codes the text is returned and
    // the label stays as it was.
    if (code == strKorean) {
        SetKorFont(label, weight);
        label->set_text(*text);
    } else if (code == strEnglish) {
        SetEngFont(label, weight);
        label->set_text(*text);
    }
    return text;
}

std::string LanguageMgr::Text(const std::string& key) {
    // Falls back only when there is no text at all: a row whose text is empty gives an empty
    // string, not the key.
    return GetLanguage(key).value_or(key);
}

void LanguageMgr::SetKorFont(eng::UILabel* label, typeFont weight) {
    if (!label) return;
    DataMgr* d = DataMgr::Instance();
    bool bold = weight == typeFont::typeFontBold;
    label->set_font(eng::Font{bold ? d->fontCartoon : d->fontKBIZ_B,
                              bold ? eng::Font::Weight::Bold : eng::Font::Weight::Regular});
}

void LanguageMgr::SetEngFont(eng::UILabel* label, typeFont weight) {
    if (!label) return;
    DataMgr* d = DataMgr::Instance();
    bool bold = weight == typeFont::typeFontBold;
    label->set_font(eng::Font{bold ? d->fontRiffic : d->fontKBIZ_B,
                              bold ? eng::Font::Weight::Bold : eng::Font::Weight::Regular});
}

// Keeps the label's font, and its old text too when the key has none.
void LanguageMgr::IncludeNumber(const std::string& key, int32_t number, eng::UILabel* label) {
    if (!label) return;
    auto text = GetLanguage(key);
    if (!text) return;
    label->set_text(Fill(*text, number));
}

std::string LanguageMgr::Fill(std::string text, int64_t number) {
    const std::string digits = std::to_string(number);
    // The search resumes behind the digits just written: "{0}/{0}" with 12 becomes "12/{0}", then
    // "12/12".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + digits.size()))
        text.replace(at, 3, digits);
    return text;
}

void LanguageMgr::EnableObject(eng::GameObject* english, eng::GameObject* korean) {
    // Both are hidden first, so two language pictures never stay visible together; any language
    // but English shows the Korean one.
    if (english) english->SetActive(false);
    if (korean) korean->SetActive(false);
    if (isEnglish()) {
        if (english) english->SetActive(true);
    } else if (korean) {
        korean->SetActive(true);
    }
}

bool LanguageMgr::isEnglish() {
    return UserData::Language() == strEnglish;
}

void LanguageMgr::StoreDefaultLanguage() {
    if (UserData::Language().empty()) UserData::SetLanguage();
}

void LanguageMgr::SetLanguage(const std::string& code) {
    // The code is set before the save, so that the new language is what gets written.
    UserData::set_Language(code);
    UserData::Instance()->SaveData();
}
