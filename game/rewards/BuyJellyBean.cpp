/*
 * Fills five price cards from the in-app table whenever the component is enabled. Each button
 * index is tied to a fixed product id, and a card whose row is missing is left as it was.
 */
#include "rewards/BuyJellyBean.h"

#include <string>

#include "common/ComMethod.h"
#include "data/DataMgr.h"
#include "data/InappData.h"

namespace {
const char* const kBundleIds[BuyJellyBean::kBundles] = {"jellybean_01", "jellybean_02", "jellybean_03",
                                                        "jellybean_04", "jellybean_05"};
}

void BuyJellyBean::OnEnable() {
    InappData* table = DataMgr::Instance()->DataInapp.get();
    if (!table) return;
    for (int i = 0; i < kBundles; ++i) {
        // By id: the product a button buys is the row it shows, wherever the row stands.
        const InappData::InAppDataClass* row = table->dicData.Find(kBundleIds[i]);
        if (!row) continue;
        // A row whose ID contains FreeJellyBean gets no currency sign here, while its price and
        // count are still written.
        if (labelPriceMark[i] && row->ID.find("FreeJellyBean") == std::string::npos)
            labelPriceMark[i]->set_text(ComMethod::MoneySign());
        if (labelPrice[i]) labelPrice[i]->set_text(ComMethod::MoneyPrice(*row));
        if (labelJellyCount[i]) labelJellyCount[i]->set_text(std::to_string(row->JellyBean));
    }
}
