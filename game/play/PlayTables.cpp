/*
 * Answers the game scene's questions to the tables held by DataMgr. A table that is not loaded
 * gives no text, no event or a count of 0, so callers need no check of their own.
 */
#include "play/PlayTables.h"

#include "data/BlockPointTextData.h"
#include "data/DataMgr.h"
#include "data/HitEventData.h"
#include "data/HitTextData.h"
#include "data/InBlockData.h"

namespace PlayTables {

std::optional<std::string> HitText(int hits) {
    HitTextData* t = DataMgr::Instance()->DataHitText.get();
    const HitTextDataClass* row = t ? t->dicData.Find(hits) : nullptr;
    if (!row) return std::nullopt;
    return row->text;
}

std::optional<std::string> HitEvent(int turn, int hits) {
    HitEventData* t = DataMgr::Instance()->DataHitEvent.get();
    const HitEventDataClass* row = t ? t->dicData.Find(turn) : nullptr;
    if (!row) return std::nullopt;
    // The first column wins over the later ones. With Hits_event1 at 10 and Hits_event2 at 20, 10
    // hits give "eff_1", 20 give "eff_2" and 15 give nothing.
    if (hits == row->Hits_event1) return std::string("eff_1");
    for (int v : {row->Hits_event2, row->Hits_event3, row->Hits_event4, row->Hits_event5, row->Hits_event6,
                  row->Hits_event7})
        if (hits == v) return std::string("eff_2");
    return std::nullopt;
}

int SugarComboCount() {
    BlockPointTextData* t = DataMgr::Instance()->DataPointBlockText.get();
    return t ? static_cast<int>(t->rootData.PointTextClass.ListPointTextData.size()) : 0;
}

void LoadStageTable(const std::string& stage) {
    if (InBlockData* t = DataMgr::Instance()->DataInblock.get()) t->LoadInblockData(stage);
}

}  // namespace PlayTables
