/*
 * Reads JSON table files from a directory into reader objects and publishes pointers to them in
 * tables_. Load goes in a fixed order: the start-up tables, the list of .json files present, the
 * stage block tables that the stage_mode rows name, then the pointers. Replace parses new text
 * into a reader that Load registered, so the published pointers stay good. Faults are appended to
 * the caller's list, and a bad table does not stop the rest from being read.
 */
#include "data/SourceTables.h"

#include <fstream>
#include <map>
#include <sstream>

#include "data/BlockPointData.h"
#include "data/BlockPointTextData.h"
#include "data/CharData.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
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
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"

// Owns every reader. It sits on the heap behind readers_, so the addresses that byName and tables_
// borrow stay fixed for the life of the SourceTables object.
struct SourceTables::Readers {
    CharData DataChar;
    LevelData DataLevel;
    BlockPointData DataPointBlock;
    BlockPointTextData DataPointBlockText;
    HitTextData DataHitText;
    GoldLevelData DataGoldLevel;
    GoldRatioData DataGoldRatio;
    HitEventData DataHitEvent;
    StageData DataStage;
    StartLevelTurnData DataStartLevelTurn;
    StartLevelGoldData DataStartLevelGold;
    CharInfoData DataCharInfo;
    CharInfoLanguageData DataCharInfoLang;
    CharNeedLVData DataCharNeedLV;
    TotalRewardData DataTotalReward;
    UserRewardData DataUserReward;
    RandomProbData DataRandomProb;
    RandomGoldData DataRandomGold;
    EventData DataEvent;
    FriendData DataFriend;
    DeckOpenData DataDeckOpen;
    InappData DataInapp;
    ExpLevelData DataExpLevel;
    // Holds stage block tables by file name, also those that failed to read, so that Replace can
    // still find them.
    std::map<std::string, std::unique_ptr<InBlockData>> inblocks;
    // Borrowed pointers to the start-up readers, filled by Load; before Load has run, Replace
    // knows no table at all.
    std::vector<std::pair<std::string, DataBase*>> byName;
};

SourceTables::SourceTables() : readers_(std::make_unique<Readers>()) {}
// Defined here because the unique_ptr can only destroy Readers where that type is complete.
SourceTables::~SourceTables() = default;

namespace {
// Reads one file into one reader and adds one message to faults when it is missing or does not
// parse. Both cases return false.
bool ReadTable(const std::filesystem::path& dir, const std::string& name, DataBase& reader,
               std::vector<std::string>& faults) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(dir / (name + ".json"), std::ios::binary);
    if (!in) {
        faults.push_back("table " + name + ": " + (dir / (name + ".json")).string() + " is missing");
        reader.Empty();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    reader.strFileName = "JsonData/" + name;
    if (reader.ReadJson(text.str())) return true;
    // The reader's own error already names the table, so it is passed on unchanged.
    faults.push_back(reader.LoadError());
    return false;
}
}  // namespace

// Looks for the name among the stage block tables and the start-up tables, then reads the text
// into that same reader. The set of tables published in tables_ is not changed here.
bool SourceTables::Replace(const std::string& name, const std::string& json,
                           std::vector<std::string>& faults) {
    DataBase* reader = nullptr;
    if (auto it = readers_->inblocks.find(name); it != readers_->inblocks.end()) reader = it->second.get();
    for (auto& [table, r] : readers_->byName)
        if (table == name) reader = r;
    if (!reader) {
        faults.push_back("table " + name + ": not one of the shipped tables");
        return false;
    }
    reader->strFileName = "JsonData/" + name;
    if (reader->ReadJson(json)) return true;
    faults.push_back(reader->LoadError());
    return false;
}

bool SourceTables::Load(const std::filesystem::path& dir, std::vector<std::string>& faults) {
    // Only faults added by this call decide the result: a list that arrives with 2 entries and
    // leaves with 2 is a success.
    const size_t before = faults.size();
    Readers& r = *readers_;
    const std::pair<const char*, DataBase*> start[] = {
        {"char_skill", &r.DataChar},
        {"char_skill_up", &r.DataLevel},
        {"point_block", &r.DataPointBlock},
        {"point_block_text", &r.DataPointBlockText},
        {"Hit_text", &r.DataHitText},
        {"Gold_Level", &r.DataGoldLevel},
        {"goldRatio", &r.DataGoldRatio},
        {"Hit_event", &r.DataHitEvent},
        {"stage_mode", &r.DataStage},
        {"start_level_turn", &r.DataStartLevelTurn},
        {"start_level_gold", &r.DataStartLevelGold},
        {"char_Info", &r.DataCharInfo},
        {"char_Info_language", &r.DataCharInfoLang},
        {"char_needLV", &r.DataCharNeedLV},
        {"total_reward", &r.DataTotalReward},
        {"user_reward", &r.DataUserReward},
        {"randombox_Prob", &r.DataRandomProb},
        {"randomgold_Prob", &r.DataRandomGold},
        {"event_code", &r.DataEvent},
        {"friend_code", &r.DataFriend},
        {"DeckOpen", &r.DataDeckOpen},
        {"Inapp", &r.DataInapp},
        {"Exp_Level", &r.DataExpLevel},
    };
    r.byName.clear();
    for (auto& [name, reader] : start) {
        // The result is not needed: the fault is already listed, and the reader is registered
        // either way so that Replace can supply a good text later.
        ReadTable(dir, name, *reader, faults);
        r.byName.emplace_back(name, reader);
    }

    shipped_.clear();
    // With an error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") shipped_.insert(entry.path().stem().string());

    // Must come after the start-up loop, because the file names are taken from the stage_mode rows
    // it read.
    std::vector<std::string> stageFiles;
    for (const auto& row : r.DataStage.rootData.StageModeClass.ListStageModeData)
        stageFiles.push_back(row.stagefilename);
    // Added by hand so that the tutorial's table is read whatever the stage rows name.
    stageFiles.push_back("inblock_Tuto");
    tables_ = DataTables{};
    for (const auto& file : stageFiles) {
        // Two modes may name the same file, which is then read once. A file that is not shipped
        // adds no fault here; TableCheck reports it from shippedTables.
        if (r.inblocks.count(file) || !shipped_.count(file)) continue;
        auto table = std::make_unique<InBlockData>();
        // Only a table that was read is published. The raw pointer stays good after the move
        // below, since moving a unique_ptr leaves its object in place.
        if (ReadTable(dir, file, *table, faults)) tables_.inblocks.emplace_back(file, table.get());
        r.inblocks[file] = std::move(table);
    }

    // These are set even for tables that failed to read, so a null pointer here never stands for a
    // bad file.
    tables_.DataChar = &r.DataChar;
    tables_.DataLevel = &r.DataLevel;
    tables_.DataPointBlock = &r.DataPointBlock;
    tables_.DataPointBlockText = &r.DataPointBlockText;
    tables_.DataHitText = &r.DataHitText;
    tables_.DataGoldLevel = &r.DataGoldLevel;
    tables_.DataGoldRatio = &r.DataGoldRatio;
    tables_.DataHitEvent = &r.DataHitEvent;
    tables_.DataStage = &r.DataStage;
    tables_.DataStartLevelTurn = &r.DataStartLevelTurn;
    tables_.DataStartLevelGold = &r.DataStartLevelGold;
    tables_.DataCharInfo = &r.DataCharInfo;
    tables_.DataCharInfoLang = &r.DataCharInfoLang;
    tables_.DataCharNeedLV = &r.DataCharNeedLV;
    tables_.DataTotalReward = &r.DataTotalReward;
    tables_.DataUserReward = &r.DataUserReward;
    tables_.DataRandomProb = &r.DataRandomProb;
    tables_.DataRandomGold = &r.DataRandomGold;
    tables_.DataEvent = &r.DataEvent;
    tables_.DataFriend = &r.DataFriend;
    tables_.DataDeckOpen = &r.DataDeckOpen;
    tables_.DataInapp = &r.DataInapp;
    tables_.DataExpLevel = &r.DataExpLevel;
    // Points at the member set, so tables() must not be used after this object is gone.
    tables_.shippedTables = &shipped_;
    return faults.size() == before;
}
