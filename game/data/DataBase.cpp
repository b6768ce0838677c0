/*
 * Carries a table from its resource name to the reader's ReadJson, and keeps the first error met
 * on the way. LoadTable sets strFileName, which GetDecrypt loads from and TableName takes its
 * answer from.
 */
#include "data/DataBase.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/EncryptedPrefs.h"
#include "engine/res/Resources.h"

std::optional<std::string> DataBase::GetDecrypt() {
    _txtFile = eng::Resources::LoadText(strFileName);
    if (!_txtFile) return std::nullopt;
    return eng::EncryptedPrefs::DecryptString(*_txtFile);
}

std::string DataBase::GetJsonString() const {
    // Gives the text as loaded, still enciphered, as a quoted JSON string; with nothing loaded it
    // is a pair of quotes.
    return nlohmann::json(_txtFile ? *_txtFile : std::string()).dump();
}

bool DataBase::LoadTable(const std::string& file) {
    ClearError();
    strFileName = "JsonData/" + file;
    auto plain = GetDecrypt();
    if (!plain) {
        // Empty also clears the error its own ReadJson("") raises; otherwise Failed would keep
        // that one and drop the real cause below.
        Empty();
        return Failed("table " + file + ": resource " + strFileName +
                      (_txtFile ? " does not decipher" : " is missing"));
    }
    return ReadJson(*plain);
}

bool DataBase::Failed(const std::string& message) {
    if (loadError_.empty()) loadError_ = message;
    return false;
}

std::string DataBase::TableName() const {
    // "JsonData/point_block" gives "point_block"; without a slash, rfind's npos plus 1 wraps to 0
    // and the whole name is kept.
    if (!strFileName.empty()) return strFileName.substr(strFileName.rfind('/') + 1);
    return table_;
}
