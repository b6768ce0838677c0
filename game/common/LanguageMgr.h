#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// Texts by key in the player's language, with the language's fonts.
class LanguageMgr : public eng::Component {
  public:
    enum class typeFont { typeFontNomal = 0, typeFontBold = 1 };

    static LanguageMgr* Instance();

    const std::string strKorean = "KOR";
    const std::string strEnglish = "ENG";
    bool bLanguageChange = false;

    // Null when no language is saved, the code is unknown or the key has no row.
    std::optional<std::string> GetLanguage(const std::string& key);
    std::optional<std::string> GetLanguage(const std::string& key, eng::UILabel* label, typeFont weight);
    // The text of `key` in the saved language; the key itself when there is none.
    std::string Text(const std::string& key);
    void SetKorFont(eng::UILabel* label, typeFont weight);
    void SetEngFont(eng::UILabel* label, typeFont weight);
    void IncludeNumber(const std::string& key, int32_t number, eng::UILabel* label);
    void EnableObject(eng::GameObject* english, eng::GameObject* korean);
    bool isEnglish();
    void SetLanguage(const std::string& code);
    // A player with no language stored takes the phone's: "KOR" on a Korean phone, else "ENG". Stored
    // without a save, so that nothing reaches the cloud before a returning player's save has been read.
    static void StoreDefaultLanguage();

    // The text of `key` in the column of `code`; null when either is unknown.
    static std::optional<std::string> Lookup(const std::string& key, const std::string& code);
    // `text` with every "{0}" replaced by `number`.
    static std::string Fill(std::string text, int64_t number);
};
