#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

class DataMgr;
class InBlockData;
class CharData;
class LevelData;
class BlockPointData;
class BlockPointTextData;
class HitTextData;
class GoldLevelData;
class GoldRatioData;
class HitEventData;
class StageData;
class StartLevelTurnData;
class StartLevelGoldData;
class CharInfoData;
class CharInfoLanguageData;
class CharNeedLVData;
class TotalRewardData;
class UserRewardData;
class RandomProbData;
class RandomGoldData;
class EventData;
class FriendData;
class DeckOpenData;
class InappData;
class ExpLevelData;

// The parsed tables to check; a null reader is reported as missing.
struct DataTables {
    const CharData* DataChar = nullptr;
    const LevelData* DataLevel = nullptr;
    const BlockPointData* DataPointBlock = nullptr;
    const BlockPointTextData* DataPointBlockText = nullptr;
    const HitTextData* DataHitText = nullptr;
    const GoldLevelData* DataGoldLevel = nullptr;
    const GoldRatioData* DataGoldRatio = nullptr;
    const HitEventData* DataHitEvent = nullptr;
    const StageData* DataStage = nullptr;
    const StartLevelTurnData* DataStartLevelTurn = nullptr;
    const StartLevelGoldData* DataStartLevelGold = nullptr;
    const CharInfoData* DataCharInfo = nullptr;
    const CharInfoLanguageData* DataCharInfoLang = nullptr;
    const CharNeedLVData* DataCharNeedLV = nullptr;
    const TotalRewardData* DataTotalReward = nullptr;
    const UserRewardData* DataUserReward = nullptr;
    const RandomProbData* DataRandomProb = nullptr;
    const RandomGoldData* DataRandomGold = nullptr;
    const EventData* DataEvent = nullptr;
    const FriendData* DataFriend = nullptr;
    const DeckOpenData* DataDeckOpen = nullptr;
    const InappData* DataInapp = nullptr;
    const ExpLevelData* DataExpLevel = nullptr;
    // Stage block tables by file name ("inblock_Pipe" ...).
    std::vector<std::pair<std::string, const InBlockData*>> inblocks;
    // When set, every stage mode's file and "inblock_Tuto" must be among these file names.
    const std::set<std::string>* shippedTables = nullptr;
};

// The constraints the game relies on, over parsed tables. Each fault is one message naming the table,
// the row (1-based, with its key) and the column.
class TableCheck {
  public:
    static std::vector<std::string> Check(const DataTables& tables);
    static void CheckInblock(const std::string& name, const InBlockData& table,
                             std::vector<std::string>& faults);
    // The 23 start-up tables of a manager.
    static DataTables StartTables(const DataMgr& mgr);
};
