/*
 * Builds the data manager with its table readers, loads the start-up tables as one set, and
 * answers per-character lookups from them. CreateWithReaders puts manager and readers on one
 * object; LoadData then runs the readers in order, has TableCheck examine the set, and on a fault
 * empties the readers through ClearReaders. The two lookups turn a character key into a column
 * index and a level into a row. They give 0 until LoadData has filled the tables.
 */
#include "data/DataMgr.h"

#include <utility>

#include "data/BlockPointData.h"
#include "data/BlockPointTextData.h"
#include "data/CharColumns.h"
#include "data/CharData.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/CharNeedLVData.h"
#include "data/DeckOpenData.h"
#include "data/EventData.h"
#include "data/ExpLevelData.h"
#include "data/FriendData.h"
#include "data/GoldLevelData.h"
#include "data/GoldRatioData.h"
#include "data/HitEventData.h"
#include "data/HitTextData.h"
#include "data/InBlockData.h"
#include "data/InappData.h"
#include "data/LevelData.h"
#include "data/RandomGoldData.h"
#include "data/RandomProbData.h"
#include "data/StageData.h"
#include "data/StartLevelGoldData.h"
#include "data/StartLevelTurnData.h"
#include "data/TableCheck.h"
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

// A manager newly made here has null reader references, so LoadData on it stops at the first entry
// with "table char_skill: DataMgr has no reader for it".
DataMgr* DataMgr::Instance() {
    return eng::SingletonInstance<DataMgr>("DataMgr", true);
}

// Attaches the readers but fills no table. LoadData, ClearReaders and the lookups reach a reader
// through its field, so each new component must also be stored in one.
DataMgr* DataMgr::CreateWithReaders() {
    eng::GameObject* obj = eng::GameObject::Create("DataMgr");
    DataMgr* mgr = obj->AddComponent<DataMgr>();
    mgr->DataInblock = obj->AddComponent<InBlockData>();
    mgr->DataChar = obj->AddComponent<CharData>();
    mgr->DataLevel = obj->AddComponent<LevelData>();
    mgr->DataPointBlock = obj->AddComponent<BlockPointData>();
    mgr->DataPointBlockText = obj->AddComponent<BlockPointTextData>();
    mgr->DataHitText = obj->AddComponent<HitTextData>();
    mgr->DataGoldLevel = obj->AddComponent<GoldLevelData>();
    mgr->DataGoldRatio = obj->AddComponent<GoldRatioData>();
    mgr->DataHitEvent = obj->AddComponent<HitEventData>();
    mgr->DataStage = obj->AddComponent<StageData>();
    mgr->DataStartLevelTurn = obj->AddComponent<StartLevelTurnData>();
    mgr->DataStartLevelGold = obj->AddComponent<StartLevelGoldData>();
    mgr->DataCharInfo = obj->AddComponent<CharInfoData>();
    mgr->DataCharInfoLang = obj->AddComponent<CharInfoLanguageData>();
    mgr->DataCharNeedLV = obj->AddComponent<CharNeedLVData>();
    mgr->DataTotalReward = obj->AddComponent<TotalRewardData>();
    mgr->DataUserReward = obj->AddComponent<UserRewardData>();
    mgr->DataRandomProb = obj->AddComponent<RandomProbData>();
    mgr->DataRandomGold = obj->AddComponent<RandomGoldData>();
    mgr->DataEvent = obj->AddComponent<EventData>();
    mgr->DataFriend = obj->AddComponent<FriendData>();
    mgr->DataDeckOpen = obj->AddComponent<DeckOpenData>();
    mgr->DataInapp = obj->AddComponent<InappData>();
    // The character pictures: in colour from the common sprites, dark from the greyscale atlas.
    mgr->atlasBlack = "Black";
    mgr->DataExpLevel = obj->AddComponent<ExpLevelData>();
    return mgr;
}

// The readers from CreateWithReaders sit on this same object, so keeping it keeps their tables as
// well.
void DataMgr::Awake() {
    eng::DontDestroyOnLoad(gameObject());
}

// Works in three stages: read the tables, check them as a set, report. loadError_ is the flag
// between the stages, so a reader that returns false must also leave a non-empty LoadError().
bool DataMgr::LoadData() {
    loadError_.clear();
    // The start-up order; the stage block table is loaded by each game scene.
    const std::pair<const char*, DataBase*> tables[] = {
        {"char_skill", DataChar.get()},
        {"char_skill_up", DataLevel.get()},
        {"point_block", DataPointBlock.get()},
        {"point_block_text", DataPointBlockText.get()},
        {"Hit_text", DataHitText.get()},
        {"Gold_Level", DataGoldLevel.get()},
        {"goldRatio", DataGoldRatio.get()},
        {"Hit_event", DataHitEvent.get()},
        {"stage_mode", DataStage.get()},
        {"start_level_turn", DataStartLevelTurn.get()},
        {"start_level_gold", DataStartLevelGold.get()},
        {"char_Info", DataCharInfo.get()},
        {"char_Info_language", DataCharInfoLang.get()},
        {"char_needLV", DataCharNeedLV.get()},
        {"total_reward", DataTotalReward.get()},
        {"user_reward", DataUserReward.get()},
        {"randombox_Prob", DataRandomProb.get()},
        {"randomgold_Prob", DataRandomGold.get()},
        {"event_code", DataEvent.get()},
        {"friend_code", DataFriend.get()},
        {"DeckOpen", DataDeckOpen.get()},
        {"Inapp", DataInapp.get()},
        {"Exp_Level", DataExpLevel.get()},
    };
    // Stops at the first failure: if "Hit_text", the fifth entry, fails, four tables are loaded
    // and eighteen are not tried.
    for (auto& [name, reader] : tables) {
        if (!reader) {
            loadError_ = std::string("table ") + name + ": DataMgr has no reader for it";
            break;
        }
        if (!reader->LoadData()) {
            loadError_ = reader->LoadError();
            break;
        }
    }
    if (loadError_.empty()) {
        // The check takes the whole manager, so it has to wait until all the tables are read. The
        // first fault becomes the error; the log gets the full list.
        std::vector<std::string> faults = TableCheck::Check(TableCheck::StartTables(*this));
        if (!faults.empty()) {
            loadError_ = faults.front();
            for (auto& f : faults)
                eng::Debug::LogError("Data table fault: " + f);
        }
    }
    if (loadError_.empty()) return true;
    // loadError_ is the manager's own string, so the message is still there to report after the
    // readers are emptied.
    ClearReaders();
    if (eng::Engine::Exists())
        eng::Engine::Get().Fail("Data tables not loaded: " + loadError_);
    else
        eng::Debug::LogError("Data tables not loaded: " + loadError_);
    return false;
}

// Covers the same 23 readers as the list in LoadData; a table added there must be added here too,
// or its rows outlive a failed start. DataInblock is in neither list.
void DataMgr::ClearReaders() {
    // Nothing may run on a half-loaded set of tables.
    DataBase* readers[] = {
        DataChar.get(),         DataLevel.get(),          DataPointBlock.get(),     DataPointBlockText.get(),
        DataHitText.get(),      DataGoldLevel.get(),      DataGoldRatio.get(),      DataHitEvent.get(),
        DataStage.get(),        DataStartLevelTurn.get(), DataStartLevelGold.get(), DataCharInfo.get(),
        DataCharInfoLang.get(), DataCharNeedLV.get(),     DataTotalReward.get(),    DataUserReward.get(),
        DataRandomProb.get(),   DataRandomGold.get(),     DataEvent.get(),          DataFriend.get(),
        DataDeckOpen.get(),     DataInapp.get(),          DataExpLevel.get()};
    // Null is possible here, because a missing reader is itself one of the failures that lead to
    // this call.
    for (DataBase* r : readers)
        if (r) r->Empty();
}

// Column 0 is valid; only a negative index means that the character has none. A result of 0 can
// also come from the table, so it does not prove that a row is missing.
int32_t DataMgr::GetCharNeedLV(const std::optional<std::string>& charKey, int32_t level) const {
    if (!charKey || !DataCharNeedLV) return 0;
    const int column = CharColumns::IndexOf(*charKey);
    if (column < 0) return 0;
    const CharNeedLV* row = DataCharNeedLV->dicData.Find(level);
    return row ? row->ColumnValue(column) : 0;
}

// Takes the same steps as GetCharNeedLV, but on DataLevel, the reader of "char_skill_up".
float DataMgr::GetCharSkillUpData(const std::optional<std::string>& charKey, int32_t level) const {
    if (!charKey || !DataLevel) return 0;
    const int column = CharColumns::IndexOf(*charKey);
    if (column < 0) return 0;
    const cLevelData* row = DataLevel->dicLevelData.Find(level);
    return row ? row->ColumnValue(column) : 0;
}

std::string DataMgr::GetSprName(const std::optional<std::string>& charKey) {
    return CharColumns::SpriteName(charKey);
}
