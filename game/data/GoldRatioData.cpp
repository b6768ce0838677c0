/*
 * Loads the single-row "goldRatio" table and copies its factor into fGoldRatio, so no index is
 * needed.
 */
#include "data/GoldRatioData.h"

bool GoldRatioDataClass::Read(TableParser& p) {
    return p.Float("blockgold_ratio", blockgold_ratio);
}

bool RootGoldRatioData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadSingle(j, "GoldRatioDataClass", GoldRatioDataClass);
}

bool GoldRatioData::LoadData() {
    return LoadTable("goldRatio");
}

bool GoldRatioData::ReadJson(std::string_view json) {
    ClearError();
    rootGoldRatioData = RootGoldRatioData{};
    // After a failed load the factor is 0, not the one from an earlier load.
    fGoldRatio = 0;
    TableParser parser("goldRatio");
    auto root = GetInfo<RootGoldRatioData>(json, parser);
    if (!root) return Failed(parser.error());
    rootGoldRatioData = *root;
    fGoldRatio = rootGoldRatioData.GoldRatioDataClass.blockgold_ratio;
    return true;
}
