#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace data_test {

inline std::filesystem::path SourceDir() {
    return std::filesystem::path(MELLOW_SOURCE_DIR) / "assets" / "tables";
}
inline nlohmann::json SourceTable(const std::string& name) {
    return nlohmann::json::parse(prefs_test::ReadAll(SourceDir() / (name + ".json")));
}
// The row list of a table document (root -> holder -> list).
inline nlohmann::json& Rows(nlohmann::json& doc) {
    return doc.begin()->begin().value();
}

}  // namespace data_test
