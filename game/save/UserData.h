#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "save/InGameBoxDescribe.h"
#include "save/TutorialClass.h"
#include "save/UserDataClass.h"
#include "save/UserDeck.h"
#include "save/cCharList.h"
#include "save/cEvent.h"
#include "save/cOwedReward.h"
#include "save/cPurchaseLedger.h"
#include "save/cStageMode.h"
#include "save/cTabCharList.h"
#include "save/cTotalReward.h"
#include "save/cUserReward.h"

// The keeper of the player's state between launches. Every saved value is written through to the
// preference store at once and read back from it at every access. Each change also counts up the save
// revision in the same write; the cloud body carries it, so start-up can tell which copy is newer.
class UserData : public eng::Component {
  public:
    enum class ePlayerPref {
        JellyBean = 0,
        Coin = 1,
        MyID = 2,
        UserLevel = 3,
        CurrentLevelExp = 4,
        Language = 5,
        StartStage = 6,
        StartStageTurnLock = 7,
        StartStageTurn = 8,
        StartStageBestLevel = 9,
        StartStageTurnIDX = 10,
        cStageMode = 11,
        cUserReward = 12,
        cTotalReward = 13,
        cCharList = 14,
        cTabCharList = 15,
        cEvent = 16,
        Sfx = 17,
        Music = 18,
        Tutorial = 19,
        IngameBox = 20,
        Deck = 21,
        PurchaseLedger = 22,
        OwedReward = 23,
    };
    static constexpr int kPrefCount = 24;

    static constexpr const char* strGetFirst = "GetFirst";
    static constexpr const char* strLock = "Lock";
    static constexpr const char* strUnLock = "Unlock";
    static constexpr const char* strPackage = "Package";
    static constexpr const char* strStagePipe = "Pipe";
    static constexpr const char* strStageSugar = "Sugar";
    static constexpr const char* strStageArrow = "Arrow";
    static constexpr const char* strStageWafer = "Wafer";
    static constexpr const char* kSlotName = "mellowcrumb";
    // What a balance may read as; a stored value past it reads as the bound, so sums on it cannot overflow.
    static constexpr int64_t kMaxBalance = 1'000'000'000'000'000;
    // Far past any number of writes; the stored revision reads as at most this, so counting up never
    // overflows.
    static constexpr int64_t kMaxRevision = int64_t{1} << 53;

    static UserData* Instance();
    void Awake() override;

    static std::string GetStr(ePlayerPref pref);

    // --- the saved values ---
    static int64_t JellyBean();
    static void set_JellyBean(int64_t value);
    static int64_t Coin();
    static void set_Coin(int64_t value);
    static std::string MyID();
    static void set_MyID(const std::string& value);
    static int32_t UserLevel();
    static void set_UserLevel(int32_t value);
    static int32_t CurrentLevelExp();
    static void set_CurrentLevelExp(int32_t value);
    static std::string Language();
    static void set_Language(const std::string& value);
    static std::string StartStage();
    static void set_StartStage(const std::string& value);
    static std::string StartStageTurnLock();
    static void set_StartStageTurnLock(const std::string& value);
    static std::string StartStageTurn();
    static void set_StartStageTurn(const std::string& value);
    static std::string StartStageBestLevel();
    static void set_StartStageBestLevel(const std::string& value);
    static int32_t StartStageTurnIDX();
    static void set_StartStageTurnIDX(int32_t value);
    static ::cStageMode StageMode();
    static void set_StageMode(const ::cStageMode& value);
    static ::cUserReward UserReward();
    static void set_UserReward(const ::cUserReward& value);
    static ::cTotalReward TotalReward();
    static void set_TotalReward(const ::cTotalReward& value);
    static ::cCharList CharList();
    static void set_CharList(const ::cCharList& value);
    static ::cTabCharList TabCharList();
    static void set_TabCharList(const ::cTabCharList& value);
    static ::cEvent Event();
    static void set_Event(const ::cEvent& value);
    static bool SfxMute();
    static void set_SfxMute(bool value);
    static bool MusicMute();
    static void set_MusicMute(bool value);
    static TutorialClass Tutorial();
    static void set_Tutorial(const TutorialClass& value);
    static InGameBoxDescribe IngameBox();
    static void set_IngameBox(const InGameBoxDescribe& value);
    static UserDeck Deck();
    static void set_Deck(const UserDeck& value);
    static ::cPurchaseLedger PurchaseLedger();
    static void set_PurchaseLedger(const ::cPurchaseLedger& value);
    static ::cOwedReward OwedReward();
    static void set_OwedReward(const ::cOwedReward& value);

    // The mirror: made by LoadData (or by the first set that needs it), replaced whole by a restore.
    UserDataClass& data();
    void set_data(UserDataClass value);
    bool hasData() const { return data_ != nullptr; }

    void LoadData();
    void init() {}
    static bool isJellybean();

    static int64_t SaveRevision();
    // The cloud body: every saved value the store holds now, with its revision.
    static UserDataClass BodyFromStore();
    // True when any value of a profile is stored.
    static bool HasProfile();
    // The stored names of the profile's values, in the order a new player is given them.
    static std::vector<std::string> ProfileKeys();
    // Sets every profile value that is missing to its new-player default, in one write; logs and answers
    // the keys it set. A store without any profile value is left alone (that is a new player).
    static std::vector<std::string> RepairProfile();
    // The saved values found unreadable (a text that does not decipher, a number or record that does not
    // parse), by key name, until a read of the cloud slot settles them; kept across runs. When one is found
    // it is warned about and the store file is copied aside; it reads as its default meanwhile.
    static std::vector<std::string> ReadAsNew();
    // Reads every saved value once, so that each unreadable one is found.
    static void FindUnreadable();
    // After a read of the slot: each value read as new here takes the slot's copy (a record that gates a
    // grant keeps what either copy shows as paid); one that no copy mends starts again at its new-player
    // value. `body` is the checked body, or null when the slot had none to use.
    static void SettleReadAsNew(const UserDataClass* body);
    // Puts a stored text back unchanged under the hashed name of `a_Name`; none deletes the key.
    static void SavePlayPref(const std::string& a_Name, const std::optional<std::string>& a_strData);
    void SetSfxMute(bool flag);
    void SetMusicMute(bool flag);
    bool GetSfxMute() const { return SfxMute(); }
    bool GetMusicMute() const { return MusicMute(); }

    // --- player state ---
    void SetCoin(int64_t amount);
    void SetJellyBean(int64_t amount);
    void SetUserLevel(int32_t a_GetLevelExp);
    struct LevelProgress {
        int32_t level = 1;
        int32_t exp = 0;
        // What `level` needs; at `top`, what the level below it needed.
        int32_t need = 0;
    };
    // Spends the stored experience on levels while it covers `needOf(level)` (a need of 0 stops), up to
    // `top`, where the rest stays. Level and experience are stored in one write.
    static LevelProgress RaiseLevels(int32_t top, const std::function<int32_t(int32_t)>& needOf);
    void SetUserBestScore(int32_t a_BestScore);
    int32_t GetCurrentModeBestScore() const;
    int32_t GetTotalScore() const;
    void Turn_1_UserData();
    int32_t GetStageTurn(int32_t a_IDX) const;
    int32_t GetStageGold(int32_t a_IDX) const;
    static void CreateUserData();
    static void CreateStartStage();
    // Adds every stage mode of the table that the stored list lacks, locked with best turn 0, in one write:
    // a player from before a new mode meets it.
    static void AddMissingStageModes();
    static void CreateCharList();
    static void CreateCharItem(const CharInfoDataClass& a_data, const std::string& a_strCharType);
    static void CreateTabCharList();
    static void CreateEvent();
    static void SetLanguage();

    // The cloud save; the body is taken when the slot has opened, on a later frame.
    void SaveData();
    // Writes a restored mirror's texts back into the store in one write, with the mirror's revision. A text
    // the mirror lacks keeps its stored value.
    static void SaveUserData();

    // --- the character collection ---
    std::optional<UserChar> Get_GetCharacters(int32_t char_id) const;
    std::optional<UserChar> Get_UnlockCharacters(int32_t char_id) const;
    std::optional<UserChar> Get_LockCharacters(int32_t char_id) const;
    // Entries of the working list; valid until the working list changes.
    UserChar* Get_UI_GetCharacters(int32_t char_id);
    UserChar* Get_UI_UnlockCharacters(int32_t char_id);
    UserChar* Get_UI_LockCharacters(int32_t char_id);
    bool isGetCharacters(int32_t char_id) const;
    bool isGetCharacters(const std::string& key) const;
    bool isUnLockCharacters(int32_t char_id) const;
    bool isUnLockCharacters(const std::string& key) const;
    bool isUnLockCharacters(int32_t char_id, const std::vector<UserChar>& list) const;
    bool isLockCharacters(int32_t char_id) const;
    bool isLockCharacters(int32_t char_id, const std::vector<UserChar>& list) const;
    bool isUserData_GetCharacters(int32_t char_id);
    bool isUserData_UnLockCharacters(int32_t char_id);
    bool isUserData_LockCharacters(int32_t char_id);
    int32_t FindCharID(const std::string& key) const;
    bool Change_UnLock_To_Get(int32_t char_id);
    void Change_Lock_To_Get(int32_t char_id);
    void Change_Lock_To_Unlock(int32_t char_id);
    void LevelUpGetChar(int32_t a_CharID, int32_t a_nGetCount);
    void CalcCharData(UserChar& uchar, int32_t a_nCount) const;

    // --- event and friend codes ---
    void AddEventList();
    static UserMyEvent CreateUserMyEvent(const EventDataClass& row);
    std::optional<UserMyEvent> GetUserMyEvent(const std::string& code) const;
    // The entry of that code in `record`, to be marked there and the record stored back; null for none.
    static UserMyEvent* GetUserMyEvent(::cEvent& record, const std::string& code);
    static void SetMyID();
    bool isFriendCode(const std::string& a_strCode) const;
    bool isThreeFriend(const std::string& code) const;
    void SetThreeFriend(const std::string& code);
    int32_t GetThreeFriend() const;

  private:
    static std::optional<std::string> UserDataClass::*MirrorField(ePlayerPref pref);
    static void set_SaveRevision(int64_t value);
    // Stores `plain` enciphered under the key and copies the stored text into the mirror.
    static void StoreText(ePlayerPref pref, const std::string& plain);
    static std::optional<std::string> ReadText(ePlayerPref pref);
    static void NoteUnreadable(ePlayerPref pref, const std::string& what);
    static int64_t ReadInt64(ePlayerPref pref, int64_t fallback);
    // A balance, bounded to -kMaxBalance..kMaxBalance (a warning names a value past it).
    static int64_t ReadBalance(ePlayerPref pref);
    static int32_t ReadInt32(ePlayerPref pref, int32_t fallback);
    template <class T>
    static T ReadRecord(ePlayerPref pref);
    template <class T>
    static void StoreRecord(ePlayerPref pref, const T& record);

    std::unique_ptr<UserDataClass> data_;
};
