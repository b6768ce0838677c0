#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BlockPointData;
class BlockPointTextData;
class CharData;
class CharInfoData;
class CharInfoLanguageData;
class CharNeedLVData;
class DeckOpenData;
class EventData;
class ExpLevelData;
class FriendData;
class GoldLevelData;
class GoldRatioData;
class HitEventData;
class HitTextData;
class InBlockData;
class InappData;
class LevelData;
class RandomGoldData;
class RandomProbData;
class StageData;
class StartLevelGoldData;
class StartLevelTurnData;
class TotalRewardData;
class UserRewardData;

// Holds one reader per data table; lives in "Login" and survives scene loads.
class DataMgr : public eng::Component {
  public:
    eng::Ref<InBlockData> DataInblock;
    eng::Ref<CharData> DataChar;
    eng::Ref<LevelData> DataLevel;
    eng::Ref<BlockPointData> DataPointBlock;
    eng::Ref<BlockPointTextData> DataPointBlockText;
    eng::Ref<HitTextData> DataHitText;
    eng::Ref<GoldLevelData> DataGoldLevel;
    eng::Ref<GoldRatioData> DataGoldRatio;
    eng::Ref<HitEventData> DataHitEvent;
    eng::Ref<StageData> DataStage;
    eng::Ref<StartLevelTurnData> DataStartLevelTurn;
    eng::Ref<StartLevelGoldData> DataStartLevelGold;
    eng::Ref<CharInfoData> DataCharInfo;
    eng::Ref<CharInfoLanguageData> DataCharInfoLang;
    eng::Ref<CharNeedLVData> DataCharNeedLV;
    eng::Ref<TotalRewardData> DataTotalReward;
    eng::Ref<UserRewardData> DataUserReward;
    eng::Ref<RandomProbData> DataRandomProb;
    eng::Ref<RandomGoldData> DataRandomGold;
    eng::Ref<EventData> DataEvent;
    eng::Ref<FriendData> DataFriend;
    eng::Ref<DeckOpenData> DataDeckOpen;
    eng::Ref<InappData> DataInapp;
    eng::Ref<ExpLevelData> DataExpLevel;

    // Atlas and font names that the scene assigns: coloured and darkened character pictures; the bold
    // Korean, normal and bold English fonts (fontKeep is not read).
    // The reward lists' item atlases: a claimed row's items draw grey.
    std::string atlasColor, atlasBlack = "Black";
    std::string fontKeep = "Keep", fontCartoon = "Cartoon", fontKBIZ_B = "KBIZ_B", fontRiffic = "Riffic";

    // The existing DataMgr, else a new object "DataMgr" with one that has no readers.
    static DataMgr* Instance();
    // The "DataMgr" object of the start-up scene: the manager with its 24 readers on the same object.
    static DataMgr* CreateWithReaders();

    void Awake() override;

    // Loads the 23 start-up tables in their fixed order and checks them. False when one is missing,
    // does not decipher, has the wrong shape, repeats a key or breaks a constraint: the error (naming
    // the table and the row) is kept in LoadError(), every reader is left empty, and the engine is
    // told to stop (Engine::Fail), so that start-up goes no further and a headless run exits non-zero.
    bool LoadData();
    const std::string& LoadError() const { return loadError_; }

    // The character's column of the "char_needLV" row of that level; 0 for a null key, a key without
    // a column or a level without a row.
    int32_t GetCharNeedLV(const std::optional<std::string>& charKey, int32_t level) const;
    // The character's column of the "char_skill_up" row at that 1-based position; 0 as above.
    float GetCharSkillUpData(const std::optional<std::string>& charKey, int32_t level) const;
    static std::string GetSprName(const std::optional<std::string>& charKey);

  private:
    void ClearReaders();
    std::string loadError_;
};
