// The check of a body read from the cloud, before anything of it reaches the store.
#include <algorithm>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "save/SaveTables.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "save/UserDataClass.h"
#include "save/UserDataCloud.h"

namespace {

using Why = std::optional<std::string>;

// A level past today's MaxLV (the tables can lower it) is brought down to it with a warning; `clamped` tells.
Why CheckCharacter(UserChar& c, bool& clamped) {
    // Has to come first: the lines below reach through CharData for the id and the name.
    if (!c.CharData) return "a character without its table row";
    const CharInfoDataClass* row = SaveTables::CharInfo(c.CharData->char_id);
    const std::string key = SavedRows::Text(c.CharData->CharName_Reference);
    // The id and the name reference must both agree with the table, so an id that now belongs to
    // another character is refused and not silently swapped.
    if (!row || SavedRows::Text(row->CharName_Reference) != key)
        return "unknown character " + std::to_string(c.CharData->char_id) + " " + key;
    // A table row with MaxLV below 1 is refused here too, since bringing a level down to it would
    // break the lower limit of 1.
    if (c.CharLevel < 1 || row->MaxLV < 1)
        return "character " + key + " at level " + std::to_string(c.CharLevel) + " outside the tables";
    if (c.CharLevel > row->MaxLV) {
        eng::Debug::LogWarning("OnSavedGame body: character " + key + " at level " +
                               std::to_string(c.CharLevel) + " is past its MaxLV " +
                               std::to_string(row->MaxLV) + "; set to it");
        // With MaxLV 50, a character at level 60 becomes 50. Both experience counters go to 0
        // because they were counted for the level just dropped. `clamped` is only ever set, so one
        // flag can gather the result of a whole list.
        c.CharLevel = row->MaxLV;
        c.CharCurrentExp = 0;
        c.CharCurrentNeedExp = 0;
        clamped = true;
    }
    return std::nullopt;
}

// Works on the caller's list in place and stops at the first refusal, so characters before the
// refused one may already have been lowered.
Why CheckCharacters(std::vector<UserChar>& list, bool& clamped) {
    for (auto& c : list)
        if (auto why = CheckCharacter(c, clamped)) return why;
    return std::nullopt;
}

Why CheckDeck(std::vector<TabUser>& deck, bool& clamped) {
    // A deck slot without a character is valid and is passed over.
    for (auto& slot : deck)
        if (slot.cUserChar)
            if (auto why = CheckCharacter(*slot.cUserChar, clamped)) return why;
    return std::nullopt;
}

// A text changed by the check goes back into the body in the store's form.
Why Reseal(const char* name, const std::string& plain, std::optional<std::string>& stored) {
    // An empty result is taken as failure, and `stored` is replaced only after that test, so it
    // keeps its old text when sealing fails.
    std::string sealed = eng::EncryptedPrefs::EncryptString(plain);
    if (sealed.empty()) return std::string(name) + " could not be enciphered again";
    stored = std::move(sealed);
    return std::nullopt;
}

template <class T>
Why CheckRecordText(const char* name, const std::string& plain, T& record) {
    // An absent text passes and leaves the record at its defaults. The required texts were already
    // refused when empty, before this runs.
    if (plain.empty()) return std::nullopt;
    if (!SaveJson::FromText(plain, record)) return std::string(name) + " is not its record";
    return std::nullopt;
}

template <class I>
Why CheckNumber(const char* name, const std::string& plain, I low, I high) {
    if (plain.empty()) return std::nullopt;
    std::optional<I> v;
    // The type of the limits picks the parser: balances are read as 64-bit numbers, levels and
    // counters as 32-bit ones.
    if constexpr (sizeof(I) == 8)
        v = SaveJson::ParseInt64(plain);
    else
        v = SaveJson::ParseInt32(plain);
    if (!v) return std::string(name) + " is not a number";
    // Both ends are allowed: with limits 0..1000000, the text 1000000 passes and 1000001 is
    // refused.
    if (*v < low || *v > high)
        return std::string(name) + " " + plain + " is outside " + std::to_string(low) + ".." +
               std::to_string(high);
    return std::nullopt;
}

// Built once, on the first call, from the column list itself, so a column added to UserDataClass
// gets through the parse filter with no edit here. Revision is not a column and is named by hand.
const std::set<std::string, std::less<>>& BodyMembers() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all = {"Revision"};
        UserDataClass::Columns([&](const char* name, auto) {
            all.insert(name);
            return true;
        });
        return all;
    }();
    return names;
}

// The texts a body cannot do without.
constexpr std::string_view kRequiredTexts[] = {
    "strUserMyID",   "strUserLevel", "strUserCurrentLevelExp", "strUserJellyBean", "strUserCoin",
    "strCStageMode", "strCharList",  "strTabCharList",
};

}  // namespace

// Runs from cheap to costly: size, parse, deciphering, then numbers, records, stages and
// characters. Everything happens on a local body, and `out` is assigned only at the very end, so a
// refused body leaves the caller's object untouched.
std::optional<std::string> UserDataCloud::CheckBody(const std::vector<uint8_t>& bytes, UserDataClass& out) {
    if (bytes.size() > kMaxBodyBytes)
        return "the body is " + std::to_string(bytes.size()) + " bytes, over " +
               std::to_string(kMaxBodyBytes);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Members this game never writes are skipped while parsing: kept, each would cost an ordered insert.
    SaveJson::Json j = SaveJson::Json::parse(
        text.begin(), text.end(),
        [](int depth, SaveJson::Json::parse_event_t event, SaveJson::Json& parsed) {
            // Depth 1 is the keys of the outermost object. Returning false drops the key with its
            // value; keys nested deeper are kept whatever they are called.
            if (depth == 1 && event == SaveJson::Json::parse_event_t::key)
                return BodyMembers().contains(parsed.get<std::string>());
            return true;
        },
        false);
    UserDataClass body;
    // The last parse argument turns exceptions off, so malformed text arrives here as a discarded
    // value. That test must stay ahead of FromJson.
    if (j.is_discarded() || !UserDataClass::FromJson(j, body))
        return std::string("the body is not a saved game");
    if (body.Revision > UserData::kMaxRevision)
        return "Revision " + std::to_string(body.Revision) + " is past " +
               std::to_string(UserData::kMaxRevision);

    // `stored` refers into the local body while `plain` is a separate deciphered copy, so
    // resealing a column later does not change what plainOf returns for it.
    struct Text {
        const char* name;
        const std::optional<std::string>& stored;
        bool required;
        std::string plain;
    };
    std::vector<Text> texts;
    UserDataClass::Columns([&](const char* name, auto column) {
        // Picks the enciphered text columns by their member type; the working lists and
        // UserStartCharListNum are left out of this pass.
        if constexpr (std::is_same_v<decltype(column), UserDataClass::StoredText UserDataClass::*>) {
            const bool required = std::ranges::find(kRequiredTexts, name) != std::end(kRequiredTexts);
            texts.push_back({name, body.*column, required, {}});
        }
        return true;
    });
    for (auto& t : texts) {
        // An optional text that is missing or empty keeps an empty `plain`, which the later checks
        // read as absent.
        if (!t.stored || t.stored->empty()) {
            if (t.required) return std::string("the body lacks ") + t.name;
            continue;
        }
        // Measured on the stored form, before any deciphering work is spent on it.
        if (t.stored->size() > kMaxStoredText) return std::string(t.name) + " is over its size limit";
        auto plain = eng::EncryptedPrefs::DecryptString(*t.stored);
        if (!plain) return std::string(t.name) + " does not decipher";
        t.plain = std::move(*plain);
        // A required text can be non-empty as stored and still decipher to nothing, so it is
        // tested a second time.
        if (t.required && t.plain.empty()) return std::string("the body lacks ") + t.name;
    }
    // Returns a reference into `texts`, so that vector must not grow after this point. A name
    // matching no column gives the shared empty string.
    auto plainOf = [&](std::string_view name) -> const std::string& {
        for (const auto& t : texts)
            if (name == t.name) return t.plain;
        static const std::string none;
        return none;
    };

    Why why;
    const int32_t topLevel = SaveTables::TopUserLevel().value_or(1);
    // Each step assigns `why` and the chain stops at the first one that holds a reason. The level
    // has no real upper limit here because one past the top is lowered below, not refused.
    if ((why = CheckNumber<int64_t>("strUserJellyBean", plainOf("strUserJellyBean"), 0,
                                    UserData::kMaxBalance)) ||
        (why = CheckNumber<int64_t>("strUserCoin", plainOf("strUserCoin"), 0, UserData::kMaxBalance)) ||
        (why = CheckNumber<int32_t>("strUserLevel", plainOf("strUserLevel"), 1,
                                    std::numeric_limits<int32_t>::max())) ||
        (why = CheckNumber<int32_t>("strUserCurrentLevelExp", plainOf("strUserCurrentLevelExp"), 0,
                                    1'000'000'000)) ||
        (why = CheckNumber<int32_t>("strStartStageBestLevel", plainOf("strStartStageBestLevel"), 0,
                                    1'000'000'000)) ||
        (why = CheckNumber<int32_t>("strStartStageTurnIDX", plainOf("strStartStageTurnIDX"), 0, 1'000'000)))
        return why;
    // With a top level of 100, a stored 120 is replaced in the body by a freshly sealed 100.
    if (const int32_t level = SaveJson::ParseInt32(plainOf("strUserLevel")).value_or(1); level > topLevel) {
        eng::Debug::LogWarning("OnSavedGame body: user level " + std::to_string(level) +
                               " is past the top level " + std::to_string(topLevel) + "; set to it");
        if ((why = Reseal("strUserLevel", std::to_string(topLevel), body.strUserLevel))) return why;
    }
    if (plainOf("strUserMyID").size() > kMaxIdText) return std::string("strUserMyID is over its size limit");
    if (plainOf("strUserLanguage").size() > kMaxIdText)
        return std::string("strUserLanguage is over its size limit");

    cStageMode stages;
    cUserReward userReward;
    cTotalReward totalReward;
    cCharList charList;
    cTabCharList decks;
    cEvent event;
    TutorialClass tutorial;
    InGameBoxDescribe boxes;
    UserDeck deckFlags;
    cPurchaseLedger ledger;
    cOwedReward owed;
    // The parsed records are locals. Stages, the character list and the decks are examined further
    // below; for the others, parsing is the whole check.
    if ((why = CheckRecordText("strCStageMode", plainOf("strCStageMode"), stages)) ||
        (why = CheckRecordText("strUserReward", plainOf("strUserReward"), userReward)) ||
        (why = CheckRecordText("strTotalReward", plainOf("strTotalReward"), totalReward)) ||
        (why = CheckRecordText("strCharList", plainOf("strCharList"), charList)) ||
        (why = CheckRecordText("strTabCharList", plainOf("strTabCharList"), decks)) ||
        (why = CheckRecordText("strEvent", plainOf("strEvent"), event)) ||
        (why = CheckRecordText("strTutorial", plainOf("strTutorial"), tutorial)) ||
        (why = CheckRecordText("strIngameBox", plainOf("strIngameBox"), boxes)) ||
        (why = CheckRecordText("strDeck", plainOf("strDeck"), deckFlags)) ||
        (why = CheckRecordText("strPurchaseLedger", plainOf("strPurchaseLedger"), ledger)) ||
        (why = CheckRecordText("strOwedReward", plainOf("strOwedReward"), owed)))
        return why;

    // Stages: every name one the tables know; the start stage one of them and not locked.
    const auto rows = SaveTables::StageRows();
    auto known = [&](const std::string& name) {
        for (const auto& r : rows)
            if (r.stage_mode == name) return true;
        return false;
    };
    for (const auto& mode : stages.listStageMode) {
        if (!known(mode.StageName.value_or("")))
            return "unknown stage \"" + mode.StageName.value_or("") + "\"";
        if (mode.StageBestLevel < 0) return "stage " + *mode.StageName + " has a best level below 0";
    }
    const std::string& start = plainOf("strUserStartStage");
    if (!start.empty()) {
        // The name comes from the body and may be long, so only its first 64 bytes go into the
        // reason.
        if (!known(start)) return "unknown start stage \"" + start.substr(0, kMaxIdText) + "\"";
        for (const auto& mode : stages.listStageMode)
            if (mode.StageName == start && mode.stageLock == UserData::strLock)
                return "the start stage " + start + " is locked";
        // Checked only together with a start stage, because which turns are allowed depends on
        // that stage. An empty turn passes.
        const std::string& turn = plainOf("strStartStageTurn");
        const auto t = SaveJson::ParseInt32(turn);
        if (!turn.empty() && (!t || !SaveTables::IsStartTurn(start, *t)))
            return "start turn " + turn.substr(0, kMaxIdText) + " is outside the start turns of " + start;
    }
    const std::string& lock = plainOf("strUserStartStageTurnLock");
    if (!lock.empty() && lock != UserData::strLock && lock != UserData::strUnLock)
        return "strUserStartStageTurnLock is neither Lock nor Unlock";

    // The list and the decks are records parsed out of sealed texts, so a lowered level must be
    // written back into those texts. The working copies are plain members of the body, already
    // changed in place, and need no such step.
    bool listClamped = false, decksClamped = false, workingClamped = false;
    if ((why = CheckCharacters(charList.ListChar, listClamped)) ||
        (why = CheckDeck(decks.TabUserChar1, decksClamped)) ||
        (why = CheckDeck(decks.TabUserChar2, decksClamped)) ||
        (why = CheckDeck(decks.TabUserChar3, decksClamped)) ||
        (why = CheckCharacters(body.Charlist, workingClamped)) ||
        (why = CheckDeck(body.TabUserChar1, workingClamped)) ||
        (why = CheckDeck(body.TabUserChar2, workingClamped)) ||
        (why = CheckDeck(body.TabUserChar3, workingClamped)))
        return why;
    // Sealed again only when a level was lowered; otherwise the body keeps the very text it
    // arrived with.
    if ((listClamped && (why = Reseal("strCharList", SaveJson::ToText(charList), body.strCharList))) ||
        (decksClamped && (why = Reseal("strTabCharList", SaveJson::ToText(decks), body.strTabCharList))))
        return why;
    // Reached only when every check has passed, with the lowered levels already in the body.
    out = std::move(body);
    return std::nullopt;
}
