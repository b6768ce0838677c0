/*
 * Tests loaded tables against the rules the game relies on and returns one text per fault, going
 * on after each fault so that a single run shows them all. Check passes the same DataTables and
 * one Faults collector to four group checks, then runs CheckInblock on each stage block table. A
 * null table pointer is reported as "not loaded" and the rules that need it are skipped. RowFaults
 * carries table, row and key, so that a rule names just its column and its message. The tables are
 * only read, never changed.
 */
#include "data/TableCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "data/BlockPointData.h"
#include "data/BlockPointTextData.h"
#include "data/CharColumns.h"
#include "data/CharData.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/CharKinds.h"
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

namespace {

// The highest count allowed in each of four box columns taken singly: 100 passes, 101 is a fault.
constexpr int32_t kMaxBoxDraws = 100;

// Every text key the game asks for by name; the character keys of "char_Info" are checked with it.
const char* const kTextKeys[] = {
    "BestScore_text",
    "CharName_Biscuit",
    "CharName_Brownie",
    "CharName_Candy",
    "CharName_Candy corn",
    "CharName_Chocolate ball",
    "CharName_Coin_queen",
    "CharName_Cookie",
    "CharName_CottonCandy",
    "CharName_Donut",
    "CharName_Eclair",
    "CharName_Eggtarte",
    "CharName_Icecream",
    "CharName_Lollipop",
    "CharName_Macaron",
    "CharName_Marshmallow",
    "CharName_MasterKey",
    "CharName_Pretzel",
    "CharName_Pudding",
    "CharName_Roll cake",
    "CharName_SmallBall",
    "CharName_cream puff",
    "CharName_milk tea",
    "Collection_TitleFound",
    "Data_Loading",
    "Gold_Received",
    "Ingame_TextEffect_Ball",
    "Ingame_TextEffect_BallPower",
    "Ingame_TextEffect_Blackhole",
    "Ingame_TextEffect_Coinbox",
    "Ingame_TextEffect_Freeze",
    "Ingame_TextEffect_GetRainbowbox",
    "Ingame_TextEffect_Goldbox",
    "Ingame_TextEffect_LockOpen",
    "Ingame_TextEffect_Silverbox",
    "Ingame_TextEffect_Skill",
    "Ingame_TextEffect_Slotblox",
    "Ingame_quit",
    "Intro_TouchScreen_Text",
    "JellyBean_Received",
    "ModeUI_Lock",
    "NotEnough_Coin",
    "NotEnough_JellyBean",
    "OptionCodeEvent_Cash",
    "OptionCodeEvent_Gold",
    "OptionCodeEvent_Text1",
    "OptionCodeEvent_Text2",
    "OptionCodeEvent_Text3",
    "OptionCodeEvent_Used",
    "OptionCodeEvent_Wrong",
    "OptionFacebook_Text1_1",
    "OptionFacebook_Text1_2",
    "OptionFacebook_Text2",
    "OptionFriend_AllGiven",
    "OptionFriend_Entered",
    "OptionFriend_Text1",
    "OptionFriend_Text2",
    "OptionFriend_Text3_1",
    "OptionFriend_Text3_2",
    "OptionFriend_Text3_3",
    "OptionFriend_Text3_4",
    "OptionFriend_Text4",
    "OptionFriend_Text5",
    "OptionFriend_Text6",
    "Option_LanguageQuestion",
    "Option_MenuText1",
    "Option_MenuText2",
    "Option_MenuText3",
    "Option_MenuText4",
    "Option_MenuText5",
    "Option_TutirialUI_Button1",
    "Option_TutirialUI_Button2",
    "Option_TutirialUI_Button3",
    "Option_TutirialUI_Button4",
    "Option_TutirialUI_Button5",
    "Party_Leave",
    "PopUp_ModeUnlock",
    "PopUp_ModeUnlock_Arrow",
    "PopUp_ModeUnlock_Sugar",
    "PopUp_ModeUnlock_Wafer",
    "PopUp_RankUp",
    "PopUp_UserLvUp",
    "PopUp_purchase",
    "Preview_Guaranteed",
    "SkillActText_NoSpace",
    "SkillActText_NoSpaceCandycorn",
    "StageName_Arrow",
    "StageName_Pipe",
    "StageName_Sugar",
    "StageName_Wafer",
    "StoreGatcha_Cash1",
    "StoreGatcha_Cash2",
    "StoreGatcha_Coin1",
    "StoreGatcha_Coin2",
    "Store_CoinBox_numbers",
    "Store_DessertBox_numbers",
    "Store_Exchange_JellyBean",
    "Store_JellyBean_Count",
    "Store_Packge1_Dessert",
    "Store_Packge1_EtcReward",
    "Store_Packge2_Dessert",
    "Store_Packge2_EtcReward",
    "Store_Packge3_Dessert",
    "Store_Packge3_EtcReward",
    "Store_Status_Label_Achieve",
    "Store_Status_Label_Event",
    "TotalRewards_text",
    "Total_text",
    "Turn_Lock_Text",
    "Tutoiral_Collection_Deck",
    "Tutoiral_Collection_Info",
    "Tutoiral_Collection_LvUp1",
    "Tutoiral_Collection_LvUp2",
    "Tutoiral_DessertSlot_2nd",
    "Tutoiral_DessertSlot_3rd",
    "Tutoiral_DessertSlot_4th",
    "Tutoiral_DrawBall",
    "Tutoiral_First",
    "Tutoiral_GameOver",
    "Tutoiral_GiveCash",
    "Tutoiral_Item_Coffee",
    "Tutoiral_Item_CoinBox",
    "Tutoiral_Item_DessertBox",
    "Tutoiral_Item_Honey",
    "Tutoiral_Item_Lock",
    "Tutoiral_Item_NewAppear",
    "Tutoiral_Item_Potion",
    "Tutoiral_Item_PowerBox",
    "Tutoiral_Item_Slotbox",
    "Tutoiral_Pipe1",
    "Tutoiral_Pipe2",
    "Tutoiral_SkillReady",
    "Tutoiral_SkillUse",
    "Tutoiral_TurnSelection1",
    "Tutoiral_TurnSelection2",
    "Tutoiral_TurnSkip",
    "UnlockCharacter_Received",
    "UserRewards_text",
};

// Compared exactly, case included. Of these, "Lock" alone allows a UserRewards other than 1.
const char* const kConditions[] = {"GetFirst", "Unlock", "Package",     "Cash",         "Friends",
                                   "Facebook", "Lock",   "Unlock_Cash", "Unlock_Dollar"};
// Used in both directions: a row's mode must be in this list, and every mode in it must have a
// row.
const char* const kModes[] = {"Pipe", "Sugar", "Arrow", "Wafer", "Random_2"};
// Names matter beyond the lookup: the prefixes "shop_goldbox" and "shop_cashbox" choose which
// price rules apply.
const char* const kBoxes[] = {"ingame_Silverbox", "ingame_Goldbox", "ingame_Rainbowbox", "shop_goldbox1",
                              "shop_goldbox2",    "shop_cashbox1",  "shop_cashbox2"};

template <class List>
bool Among(std::string_view s, const List& list) {
    // The string_view on the left makes == compare the characters; two plain pointers would
    // compare addresses.
    return std::any_of(std::begin(list), std::end(list), [&](const char* x) { return s == x; });
}

// True unless both cases occur: "ABC12", "abc", "123" and an empty text pass, "Abc" does not.
bool SingleCase(const std::string& s) {
    bool lower = false, upper = false;
    // Taken as unsigned char because islower and isupper are undefined for negative values, which
    // a plain char can have.
    for (unsigned char c : s) {
        lower |= std::islower(c) != 0;
        upper |= std::isupper(c) != 0;
    }
    return !(lower && upper);
}

// Folds case for the duplicate test, so "ab1" and "AB1" become the same key. It works on its own
// copy.
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Formats messages and appends them to a list it does not own. Several instances may write to one
// list, so messages stand in the order the checks ran.
class Faults {
  public:
    explicit Faults(std::vector<std::string>& out) : out_(out) {}
    void Table(const std::string& table, const std::string& what) { out_.push_back(table + ": " + what); }
    // Turns the zero-based index into a row number counted from 1 and leaves out an empty key or
    // column. Index 0 of stage_mode with key "Pipe" and column unlock starts the text with:
    // stage_mode row 1 ("Pipe") column unlock.
    void Row(const std::string& table, size_t index, const std::string& key, const std::string& column,
             const std::string& what) {
        std::string m = table + " row " + std::to_string(index + 1);
        if (!key.empty()) m += " (" + key + ")";
        if (!column.empty()) m += " column " + column;
        out_.push_back(m + ": " + what);
    }
    // A missing reader or an empty table; true when there is nothing to walk.
    template <class R>
    bool Missing(const std::string& table, const R* reader) {
        // Only a null pointer counts here. A loaded table without rows goes on to the caller,
        // which decides whether having no rows is a fault.
        if (reader) return false;
        Table(table, "not loaded");
        return true;
    }

  private:
    // A reference, so the list must outlive this object.
    std::vector<std::string>& out_;
};

// Puts quotes around a value so that an empty or padded text is visible in a message; quotes
// inside it are not escaped.
std::string Q(const std::string& s) {
    return "\"" + s + "\"";
}

// How a row is named in messages: by its key column and value, a text key by its value alone.
template <class Row>
std::string KeyOf(const Row& row, int32_t Row::*key) {
    // The column name comes from the member pointer: a char_id of 7 gives "char_id 7".
    return std::string(table_row::ColumnName(key)) + " " + std::to_string(row.*key);
}
template <class Row>
std::string KeyOf(const Row& row, std::string Row::*key) {
    return Q(row.*key);
}

// The faults of one row, each naming its column by the member.
template <class Row>
class RowFaults {
  public:
    // Keeps its own copies of table and key, so temporaries may be passed, but only a reference to
    // the Faults collector.
    RowFaults(Faults& f, std::string table, size_t index, std::string key)
        : f_(f), table_(std::move(table)), index_(index), key_(std::move(key)) {}
    // Called like a function with a column member and a message. The type T lets text and number
    // columns share it, and the printed name follows the member, so it cannot drift from the row's
    // declaration.
    template <class T>
    void operator()(T Row::*column, const std::string& what) const {
        f_.Row(table_, index_, key_, table_row::ColumnName(column), what);
    }
    // Runs the test once per column from left to right through a fold over the comma operator,
    // giving one message for each negative value. The void() is the branch that does nothing and
    // matches the type of the call.
    template <class... T>
    void NonNegative(const Row& r, T Row::*... columns) const {
        ((r.*columns < 0 ? (*this)(columns, "must not be negative") : void()), ...);
    }

  private:
    Faults& f_;
    std::string table_;
    size_t index_;
    std::string key_;
};

// Checks the characters first and then the level tables, whose needed length comes from the
// highest MaxLV found. Without char_Info it returns at once, so char_skill, char_skill_up and
// char_needLV are not examined either.
void CheckCharacters(const DataTables& t, Faults& f) {
    using R = CharInfoDataClass;
    const std::string tb = "char_Info";
    if (f.Missing(tb, t.DataCharInfo)) return;
    const auto& rows = t.DataCharInfo->rootData.CharInfoClass.ListCharInfoData;
    if (rows.empty()) f.Table(tb, "has no rows");
    // Looked up by char_id and not by position, so the tutorial's character may stand in any row.
    const R* first = t.DataCharInfo->dicData.Find(1);
    if (!first || first->CharName_Reference != "CharName_Chocolate ball")
        f.Table(tb, "char_id 1 must be \"CharName_Chocolate ball\", the tutorial's character");
    // The user_level of the last player-level row, or 0 when there is none. CheckRewards demands
    // levels in rising file order, which makes the last one the highest; 0 switches the upper
    // limit below off.
    const int32_t topLevel =
        t.DataUserReward && !t.DataUserReward->rootData.UserRewardClass.ListUserRewardData.empty()
            ? t.DataUserReward->rootData.UserRewardClass.ListUserRewardData.back().user_level
            : 0;
    bool getFirst = false;
    // Maps each name to the index of the first row that uses it.
    std::map<std::string, size_t> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const R& r = rows[i];
        const RowFaults<R> bad(f, tb, i, KeyOf(r, &R::char_id));
        const std::string& name = r.CharName_Reference;
        // A null result means an unknown name, so the skill may be looked at only in the else
        // branch.
        const CharKind* kind = CharKinds::Find(name);
        if (!kind)
            bad(&R::CharName_Reference, Q(name) + " is not a character the game knows");
        else if (!kind->skill)
            bad(&R::CharName_Reference, Q(name) + " has no skill and cannot be offered");
        // emplace keeps the first entry, so every repeat is compared with the first row: the same
        // name at indexes 2 and 5 is reported on row 6 as repeating row 3.
        if (auto [it, fresh] = names.emplace(name, i); !fresh)
            bad(&R::CharName_Reference, Q(name) + " repeats row " + std::to_string(it->second + 1));
        if (r.grade != "Tasty" && r.grade != "Savory" && r.grade != "Gorgeous")
            bad(&R::grade, Q(r.grade) + " is not \"Tasty\", \"Savory\" or \"Gorgeous\"");
        if (r.MaxLV < 1) bad(&R::MaxLV, "must be at least 1");
        if (r.LV_Type != "LV_Yes" && r.LV_Type != "LV_No")
            bad(&R::LV_Type, Q(r.LV_Type) + " is not LV_Yes or LV_No");
        if (r.cooldown < 0) bad(&R::cooldown, "must not be negative");
        const std::string& cond = r.Unlock_condition;
        if (!Among(cond, kConditions)) bad(&R::Unlock_condition, Q(cond) + " is not a known condition");
        // One such row anywhere is enough; the verdict is given after the loop.
        getFirst |= cond == "GetFirst";
        // For "Lock", UserRewards is the player level that unlocks the character. With a top level
        // of 30, values 2 to 30 pass, while 1 and 31 are faults. With any other condition the
        // column has to be 1.
        if (cond == "Lock") {
            if (r.UserRewards < 2) bad(&R::UserRewards, "a \"Lock\" character unlocks at level 2 or above");
            if (topLevel > 0 && r.UserRewards > topLevel)
                bad(&R::UserRewards, "above the top player level " + std::to_string(topLevel));
        } else if (r.UserRewards != 1) {
            bad(&R::UserRewards, "must be 1 for a character not obtained by level");
        }
        // Boxes draw only characters below their top level, so these would never be obtained.
        if ((cond == "Lock" || cond == "Unlock") && r.MaxLV < 2)
            bad(&R::MaxLV, "a character found in boxes needs MaxLV 2 or above");
        // A "Cash" character at -5 gets two messages, one from this rule and one from the next; at
        // 0 it gets only this one.
        if (cond == "Cash" && r.Price_Cash <= 0) bad(&R::Price_Cash, "a \"Cash\" character needs a price");
        if (r.Price_Cash < 0) bad(&R::Price_Cash, "must not be negative");
        if (cond == "Package" && r.Price_Dollar <= 0)
            bad(&R::Price_Dollar, "a \"Package\" character needs a price");
        // These characters, like the two tested next, are bound to one way of getting them, so
        // their condition is fixed by name.
        if ((name == "CharName_Coin_queen" || name == "CharName_Candy corn" ||
             name == "CharName_CottonCandy") &&
            cond != "Package")
            bad(&R::Unlock_condition, "must be \"Package\" (sold as a package)");
        if (name == "CharName_Pudding" && cond != "Friends")
            bad(&R::Unlock_condition, "must be \"Friends\" (the friend-code reward)");
        if (name == "CharName_MasterKey" && cond != "Facebook")
            bad(&R::Unlock_condition, "must be \"Facebook\" (the social-page reward)");
        if (name == "CharName_Pretzel" && r.cooldown != 0)
            bad(&R::cooldown, "must be 0: the pretzel's rescue fires only at 0");
        // All five columns hold keys into the language table and are walked by member pointer, so
        // the message names the right one. When that table is absent the step is skipped, and
        // CheckCodes reports the absence.
        if (t.DataCharInfoLang)
            for (auto text : {&R::CharName_Reference, &R::SkillText_Reference, &R::SkillActText,
                              &R::LockMessege_Reference, &R::Story_Reference})
                if (!t.DataCharInfoLang->dicData.ContainsKey(r.*text))
                    bad(text, "text key " + Q(r.*text) + " is not in char_Info_language");
    }
    if (!getFirst) f.Table(tb, "no character is \"GetFirst\": a new player would own none");

    // Missing must stand first: it reports a null pointer and, through &&, keeps the next operand
    // from following it.
    if (!f.Missing("char_skill", t.DataChar) &&
        t.DataChar->rootCharSkillData.CharSkillDataClass.ListCharSkillData.empty())
        f.Table("char_skill", "has no rows");

    // Stays 0 when there are no characters, and then no length of the level tables is too short.
    int32_t maxLv = 0;
    for (const auto& r : rows)
        maxLv = std::max(maxLv, r.MaxLV);
    // One row per level is needed: with a highest MaxLV of 10, 9 rows are a fault, while 12 rows
    // are accepted.
    if (!f.Missing("char_skill_up", t.DataLevel)) {
        const auto n =
            static_cast<int32_t>(t.DataLevel->rootlevelData.SkillLvelDataClass.ListSkillLevelData.size());
        if (n < maxLv)
            f.Table("char_skill_up", "has " + std::to_string(n) + " rows; levels up to MaxLV " +
                                         std::to_string(maxLv) + " need one each");
    }
    if (!f.Missing("char_needLV", t.DataCharNeedLV)) {
        const auto& need = t.DataCharNeedLV->rootData.CharNeedLVDataClass.ListCharNeedLV;
        for (size_t i = 0; i < need.size(); ++i) {
            const std::string key = KeyOf(need[i], &CharNeedLV::level);
            // Index 0 must hold level 1, index 1 level 2 and so on, which rules out gaps, repeats
            // and a wrong order in one test.
            if (need[i].level != static_cast<int32_t>(i) + 1)
                RowFaults<CharNeedLV>(f, "char_needLV", i, key)(&CharNeedLV::level,
                                                                "levels must run 1, 2, 3 ... in file order");
            // The character columns are walked by number, so there is no member pointer for
            // RowFaults; the column name is looked up and given to Row directly.
            for (int c = 0; c < CharColumns::kCount; ++c)
                if (need[i].ColumnValue(c) <= 0)
                    f.Row("char_needLV", i, key, CharColumns::ColumnName(c),
                          "the copies needed must be above 0");
        }
        // Together with the 1, 2, 3 order above, enough rows means that every level up to maxLv is
        // present.
        if (static_cast<int32_t>(need.size()) < maxLv)
            f.Table("char_needLV", "has no row for every level 1 to MaxLV " + std::to_string(maxLv));
    }
}

// The rules shared by the gold and experience curves. The caller picks the two columns by member
// pointer: each is a single turn's amount and sum the running total.
template <class Row>
void CheckTurnCurve(const std::string& tb, const std::vector<Row>& rows, float Row::*each, float Row::*sum,
                    Faults& f) {
    if (rows.empty()) f.Table(tb, "has no rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowFaults<Row> bad(f, tb, i, KeyOf(rows[i], &Row::turn));
        if (rows[i].turn != static_cast<int32_t>(i) + 1)
            bad(&Row::turn, "turns must run 1, 2, 3 ... in file order");
        // Zero is allowed: a turn may add nothing.
        if (rows[i].*each < 0) bad(each, "must not be negative");
        // Equal neighbours pass, so 5, 5, 7 is good and 5, 4 is a fault on the second row. The
        // sums are not added up again from the single amounts.
        if (i > 0 && rows[i].*sum < rows[i - 1].*sum) bad(sum, "must never decrease");
    }
}

// Checks scores, turn curves, stage modes and start options in separate blocks, so that a missing
// table skips only the rules that need it.
void CheckPlay(const DataTables& t, Faults& f) {
    if (!f.Missing("point_block_text", t.DataPointBlockText)) {
        using R = PointTextDataClass;
        const auto& rows = t.DataPointBlockText->rootData.PointTextClass.ListPointTextData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "point_block_text", i, KeyOf(rows[i], &R::blocknum));
            // Each threshold must be above the one before: with 3, 5, 5 the third row is reported.
            // The first row has nothing to be compared with.
            if (i > 0 && rows[i].blocknum <= rows[i - 1].blocknum)
                bad(&R::blocknum, "thresholds must rise strictly");
            bad.NonNegative(rows[i], &R::blockgold);
        }
    }
    // Point rows are independent of each other, so only their sign is checked, not their order.
    if (!f.Missing("point_block", t.DataPointBlock)) {
        using R = PointDataClass;
        const auto& rows = t.DataPointBlock->rootData.PointClass.ListPointData;
        for (size_t i = 0; i < rows.size(); ++i)
            RowFaults<R>(f, "point_block", i, KeyOf(rows[i], &R::blockname))
                .NonNegative(rows[i], &R::point_block);
    }
    if (!f.Missing("Gold_Level", t.DataGoldLevel))
        CheckTurnCurve("Gold_Level", t.DataGoldLevel->rootData.GoldLevelClass.ListGoldLevelData,
                       &GoldLevelDataClass::turngold_private, &GoldLevelDataClass::turngold_sum, f);
    if (!f.Missing("Exp_Level", t.DataExpLevel))
        CheckTurnCurve("Exp_Level", t.DataExpLevel->rootData.ExpLevelClass.ListExpLevelData,
                       &ExpLevelDataClass::turnexp_private, &ExpLevelDataClass::turnexp_sum, f);
    // The ratio is a single value on the reader, so there is no row to walk: the fault is given as
    // row 1 with no key.
    if (!f.Missing("goldRatio", t.DataGoldRatio) && !(t.DataGoldRatio->fGoldRatio > 0))
        RowFaults<GoldRatioDataClass>(f, "goldRatio", 0, "")(&GoldRatioDataClass::blockgold_ratio,
                                                             "must be above 0");

    if (!f.Missing("stage_mode", t.DataStage)) {
        using R = StageModeDataClass;
        // Kept in file order, since the position of the first mode has a meaning below.
        const auto& rows = t.DataStage->rootData.StageModeClass.ListStageModeData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const RowFaults<R> bad(f, "stage_mode", i, KeyOf(r, &R::stage_mode));
            if (!Among(r.stage_mode, kModes))
                bad(&R::stage_mode, "is not Pipe, Sugar, Arrow, Wafer or Random_2");
            // Without a list of shipped files the rule is skipped, because nothing can then be
            // said about what is present.
            if (t.shippedTables && !t.shippedTables->count(r.stagefilename))
                bad(&R::stagefilename, Q(r.stagefilename) + " is not shipped");
        }
        // The loop above finds rows with an unknown mode; this one finds known modes without a
        // row.
        for (const char* m : kModes)
            if (!t.DataStage->dicData.ContainsKey(m))
                f.Table("stage_mode", std::string("has no row for ") + m);
        // front() needs at least one row, so the test for an empty list has to come first.
        if (!rows.empty() && rows.front().unlock == "Lock")
            RowFaults<R>(f, "stage_mode", 0, KeyOf(rows.front(), &R::stage_mode))(
                &R::unlock, "the first mode is every new player's mode and must be open");
    }
    // Kept outside the stage_mode block because the tutorial's table is needed even if no stage
    // row names it.
    if (t.shippedTables && !t.shippedTables->count("inblock_Tuto")) f.Table("inblock_Tuto", "is not shipped");

    // Both tables are needed at once, as the rules compare them in pairs. If the turn table is
    // missing, the gold table is not asked about.
    if (!f.Missing("start_level_turn", t.DataStartLevelTurn) &&
        !f.Missing("start_level_gold", t.DataStartLevelGold)) {
        using T = StartTurnDataClass;
        using G = StartGoldDataClass;
        const auto& turns = t.DataStartLevelTurn->rootData.StartTurnClass.ListStartTurnData;
        const auto& golds = t.DataStartLevelGold->rootData.StartGoldClass.ListStartGoldData;
        // The mode columns, the same in both tables.
        const std::pair<int32_t T::*, int32_t G::*> modes[] = {
            {&T::Pipe, &G::Pipe}, {&T::Sugar, &G::Sugar}, {&T::Arrow, &G::Arrow}, {&T::Wafer, &G::Wafer}};
        // Walks the turn options and finds the matching price row for each; prices without a turn
        // row are caught by a second loop.
        for (size_t i = 0; i < turns.size(); ++i) {
            const auto& r = turns[i];
            const std::string key = KeyOf(r, &T::IDX);
            const RowFaults<T> badTurn(f, "start_level_turn", i, key);
            const RowFaults<G> badGold(f, "start_level_gold", i, key);
            // Matched by IDX, so the two files may list their options in different orders.
            const G* g = t.DataStartLevelGold->dicData.Find(r.IDX);
            if (!g) badTurn(&T::IDX, "has no row in start_level_gold");
            for (const auto& [turnColumn, goldColumn] : modes) {
                const int32_t turn = r.*turnColumn;
                // For example, 1 and -1 pass, while 0 and -2 are faults.
                if (turn != -1 && turn < 1) badTurn(turnColumn, "a start turn is 1 or more, or -1");
                // Option 0 is the plain start at turn 1 in all four mode columns, so even -1 is
                // refused for it.
                if (r.IDX == 0 && turn != 1) badTurn(turnColumn, "option 0 must start at turn 1");
                // The turn rules above have already run; the rest needs a price row.
                if (!g) continue;
                const int32_t price = g->*goldColumn;
                // 0 is a valid price, unlike a turn, so the limits of the two tables differ by
                // one.
                if (price != -1 && price < 0) badGold(goldColumn, "a price is 0 or more, or -1");
                if (r.IDX == 0 && price != 0) badGold(goldColumn, "option 0 must be free");
                // True when exactly one side is -1. Turn 10 with price -1 is a fault; turn -1 with
                // price -1 is an option left out on both sides.
                if ((turn == -1) != (price == -1))
                    badGold(goldColumn, "not offered (-1) in one table but not in the other");
            }
        }
        // The opposite direction: a price row whose option has no start turn.
        for (size_t i = 0; i < golds.size(); ++i)
            if (!t.DataStartLevelTurn->dicData.ContainsKey(golds[i].IDX))
                RowFaults<G>(f, "start_level_gold", i, KeyOf(golds[i], &G::IDX))(
                    &G::IDX, "has no row in start_level_turn");
        // Options 0 and 1 are both required, whatever other options the table has.
        if (!t.DataStartLevelTurn->dicData.ContainsKey(0)) f.Table("start_level_turn", "has no option IDX 0");
        if (!t.DataStartLevelTurn->dicData.ContainsKey(1)) f.Table("start_level_turn", "has no option IDX 1");
    }
}

// The reward columns that user_reward and total_reward share.
template <class Row>
void CheckRewardColumns(const RowFaults<Row>& bad, const Row& r) {
    // Works for any row type that has these five members; a type lacking one of them would not
    // compile.
    bad.NonNegative(r, &Row::gold, &Row::cash, &Row::silverbox, &Row::goldbox, &Row::rainbowbox);
}

// Covers player levels, total rewards, box contents, coin draws and store products. Each table
// stands in its own block and is judged alone.
void CheckRewards(const DataTables& t, Faults& f) {
    if (!f.Missing("user_reward", t.DataUserReward)) {
        using R = UserRewardDataClass;
        const auto& rows = t.DataUserReward->rootData.UserRewardClass.ListUserRewardData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const RowFaults<R> bad(f, "user_reward", i, KeyOf(r, &R::user_level));
            // Level 1 belongs to index 0. CheckCharacters takes the last row as the top level,
            // which holds only while this order does.
            if (r.user_level != static_cast<int32_t>(i) + 1)
                bad(&R::user_level, "levels must run 1, 2, 3 ... in file order");
            // Zero is refused too, as a level that needs no experience would be passed at once.
            if (r.ExpNeed_each <= 0) bad(&R::ExpNeed_each, "must be above 0");
            CheckRewardColumns(bad, r);
        }
        // Counted in rows, which equals the highest level once the order rule above holds: 24 rows
        // fail, 25 pass.
        if (rows.size() < 25)
            f.Table("user_reward", "needs levels 1 to at least 25 (the level achievements)");
    }
    if (!f.Missing("total_reward", t.DataTotalReward)) {
        using R = TotalRewardDataClass;
        const auto& rows = t.DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "total_reward", i, KeyOf(rows[i], &R::total));
            // Two rows with the same total are a fault as well, so each total has one reward row.
            if (i > 0 && rows[i].total <= rows[i - 1].total) bad(&R::total, "must rise strictly");
            CheckRewardColumns(bad, rows[i]);
        }
    }
    if (!f.Missing("randombox_Prob", t.DataRandomProb)) {
        using R = RadomBoxData;
        const auto& rows = t.DataRandomProb->rootData.RandomDataClass.ListRadomBoxData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const RowFaults<R> bad(f, "randombox_Prob", i, KeyOf(r, &R::Box));
            if (!Among(r.Box, kBoxes)) bad(&R::Box, "is not a box the game opens");
            bad.NonNegative(r, &R::Reward_Count, &R::Tasty, &R::Savory, &R::Gorgeous, &R::Gold, &R::Goldbox,
                            &R::Cost_Gold, &R::Cost_Cash, &R::Need_SavoryCount, &R::Need_GorgeousCount);
            // A count of 0 fails only here, while -1 fails here and in the sign test above, giving
            // two messages.
            if (r.Reward_Count < 1) bad(&R::Reward_Count, "a box gives at least one draw");
            // Every draw is one reveal and one touch: a roll and its opening must end.
            for (auto column : {&R::Reward_Count, &R::Goldbox, &R::Need_SavoryCount, &R::Need_GorgeousCount})
                if (r.*column > kMaxBoxDraws)
                    bad(column, "is over " + std::to_string(kMaxBoxDraws) + " draws");
            // One draw picks among these four by weight, so a single positive one is enough: 0, 0,
            // 0 and 5 passes. Goldbox is a count and takes no part in the sum.
            if (r.Tasty + r.Savory + r.Gorgeous + r.Gold <= 0)
                bad(&R::Gold, "the draw weights sum to 0: the box would be empty");
            // rfind with position 0 can match only at the start, which makes it a prefix test
            // covering "shop_cashbox1" and "shop_cashbox2".
            if (r.Box.rfind("shop_cashbox", 0) == 0 && r.Cost_Cash <= 0)
                bad(&R::Cost_Cash, "a jellybean box needs a price");
            // Coin boxes must have a coin price and no jellybean price at all, not even a valid
            // one.
            if (r.Box.rfind("shop_goldbox", 0) == 0) {
                if (r.Cost_Cash != 0) bad(&R::Cost_Cash, "a coin box has no jellybean price");
                if (r.Cost_Gold <= 0) bad(&R::Cost_Gold, "a coin box needs a price");
            }
        }
        // The counterpart of the name test above: a box that the game opens but that has no row.
        for (const char* b : kBoxes)
            if (!t.DataRandomProb->dicData.ContainsKey(b))
                f.Table("randombox_Prob", std::string("has no row ") + b);
    }
    if (!f.Missing("randomgold_Prob", t.DataRandomGold)) {
        using R = RadomGoldData;
        const auto& rows = t.DataRandomGold->rootData.RandomGoldDataClass.ListRadomGoldData;
        // 64 bits wide, so that many large 32-bit weights can be added without overflow.
        int64_t sum = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            RowFaults<R>(f, "randomgold_Prob", i, KeyOf(rows[i], &R::GoldResult))
                .NonNegative(rows[i], &R::GoldResult_Prob, &R::GoldResult);
            // A negative weight is reported already and counts as 0 here, so it cannot cancel a
            // good one: -5 and 5 add up to 5.
            sum += std::max(0, rows[i].GoldResult_Prob);
        }
        if (sum <= 0) f.Table("randomgold_Prob", "the weights sum to 0: a coin draw would find no amount");
    }
    if (!f.Missing("Inapp", t.DataInapp)) {
        using R = InappData::InAppDataClass;
        const auto& rows = t.DataInapp->rootData.InappClass.ListInappData;
        // These five are bound to positions and not just to their presence: the ID in row 1 has to
        // be jellybean_01, and so on.
        const char* first[] = {"jellybean_01", "jellybean_02", "jellybean_03", "jellybean_04",
                               "jellybean_05"};
        // The size is tested before the row is touched, so a short list gives one message per
        // absent slot. With 3 rows, slots 4 and 5 are both reported.
        for (size_t i = 0; i < 5; ++i)
            if (i >= rows.size() || rows[i].ID != first[i])
                f.Table("Inapp", std::string("row ") + std::to_string(i + 1) + " must be " + first[i] +
                                     " (the store's jellybean slots)");
        // Packages are looked up by ID, so they may stand in any row.
        for (const char* p : {"package_cotton", "package_candycorn", "package_coinqueen"})
            if (!t.DataInapp->dicData.ContainsKey(p)) f.Table("Inapp", std::string("has no row ") + p);
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "Inapp", i, KeyOf(rows[i], &R::ID));
            bad.NonNegative(rows[i], &R::JellyBean);
            // Only IDs starting with "jellybean_" must contain jellybeans; a package may have 0.
            if (rows[i].JellyBean == 0 && rows[i].ID.rfind("jellybean_", 0) == 0)
                bad(&R::JellyBean, "is 0: the bundle would sell nothing");
            // The prices are texts for display, so only an empty one can be judged; their format
            // is not checked.
            for (auto price : {&R::PriceUSD, &R::PriceKRW})
                if ((rows[i].*price).empty()) bad(price, "is empty");
        }
    }
}

// A code column: not empty, one case, and unique whatever the case.
template <class Row>
void CheckCode(const RowFaults<Row>& bad, std::string Row::*column, const Row& r, size_t i,
               std::map<std::string, size_t>& seen) {
    const std::string& code = r.*column;
    if (code.empty()) bad(column, "is empty");
    // "SALE10" and "sale10" pass, "Sale10" does not.
    if (!SingleCase(code)) bad(column, "mixes cases: an entry could never match it");
    // The caller keeps the map across rows. With "abc" in row 1 and "ABC" in row 3, row 3 is
    // reported as repeating row 1.
    if (auto [it, fresh] = seen.emplace(Upper(code), i); !fresh)
        bad(column, "repeats row " + std::to_string(it->second + 1));
}

// Checks friend codes, event codes, deck slots and texts. The two code tables share CheckCode for
// the rules on the code text itself.
void CheckCodes(const DataTables& t, Faults& f) {
    if (!f.Missing("friend_code", t.DataFriend)) {
        using R = FriendCodeDataClass;
        const auto& rows = t.DataFriend->rootData.FriendCodeClass.ListFriendCodeData;
        if (rows.empty()) f.Table("friend_code", "has no rows: a new player would get no code");
        // Each table has its own map, so a friend code may equal an event code without a fault.
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "friend_code", i, KeyOf(rows[i], &R::num));
            // Counted from 0 here, unlike the levels and turns, which start at 1.
            if (rows[i].num != static_cast<int32_t>(i)) bad(&R::num, "must run 0, 1, 2 ...");
            CheckCode(bad, &R::idcode, rows[i], i, seen);
        }
    }
    if (!f.Missing("event_code", t.DataEvent)) {
        using R = EventDataClass;
        const auto& rows = t.DataEvent->rootData.EventClass.ListEventData;
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const RowFaults<R> bad(f, "event_code", i, KeyOf(r, &R::NUMBER));
            CheckCode(bad, &R::code, r, i, seen);
            // Collects over the five rewards whether at least one differs from -1.
            bool any = false;
            for (auto reward : {&R::gold, &R::cash, &R::silverbox, &R::goldbox, &R::rainbowbox}) {
                // -1 is the mark for no reward, so only values below it are wrong: -2 is a fault.
                if (r.*reward < -1) bad(reward, "a reward is 0 or more, or -1 for none");
                any |= r.*reward != -1;
            }
            // The fault concerns all five columns together; gold is named because a message has
            // room for one column.
            if (!any) bad(&R::gold, "the code gives nothing");
        }
    }
    if (!f.Missing("DeckOpen", t.DataDeckOpen)) {
        using R = DeckOpenDataClass;
        const auto& rows = t.DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData;
        // With fewer than three rows the loop still checks those that exist, so this message may
        // come with others.
        if (rows.size() < 3) f.Table("DeckOpen", "needs the rows of slots 2, 3 and 4 first");
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "DeckOpen", i, KeyOf(rows[i], &R::user_level));
            // Index 0 opens slot 2, index 1 slot 3 and index 2 slot 4. Later rows are held only to
            // the range below.
            if (i < 3 && rows[i].deck != static_cast<int32_t>(i) + 2)
                bad(&R::deck, "the first three rows open slots 2, 3 and 4 in order");
            if (rows[i].deck < 1 || rows[i].deck > 4) bad(&R::deck, "a slot is 1 to 4");
            // Every row needs a higher player level than the one before, so two slots cannot open
            // at the same level.
            if (i > 0 && rows[i].user_level <= rows[i - 1].user_level)
                bad(&R::user_level, "must rise strictly");
        }
    }
    if (!f.Missing("char_Info_language", t.DataCharInfoLang)) {
        using R = CharInfoLangDataClass;
        const auto& rows = t.DataCharInfoLang->rootData.CharInfoLangClass.ListCharInfoLangData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowFaults<R> bad(f, "char_Info_language", i, KeyOf(rows[i], &R::ID));
            // Both languages must be filled; a text present in only one of them is reported for
            // the other.
            for (auto text : {&R::EN, &R::KO})
                if ((rows[i].*text).empty()) bad(text, "is empty");
        }
        // Finds keys that code asks for but the table lacks. Rows that are not in the list are no
        // fault, since the character rows use keys of their own.
        for (const char* k : kTextKeys)
            if (!t.DataCharInfoLang->dicData.ContainsKey(k))
                f.Table("char_Info_language", std::string("has no row for the text key \"") + k + "\"");
    }
}

}  // namespace

// Checks one stage block table row by row, mainly that every weighted pick has something to pick
// from. Faults are appended to out, so it serves both a whole run from Check and a single table.
void TableCheck::CheckInblock(const std::string& name, const InBlockData& table,
                              std::vector<std::string>& out) {
    using R = BlockData;
    Faults f(out);
    const auto& rows = table.rootdata.BlockDataClass.ListBlockData;
    if (rows.empty()) f.Table(name, "has no rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const R& r = rows[i];
        // Rows are named by position, because row k serves turn k: index 4 is shown as turn 5.
        const RowFaults<R> bad(f, name, i, "turn " + std::to_string(i + 1));
        // The sum of a weight group; a negative weight is named by the group's first column.
        auto sum = [&](const std::vector<int32_t>& group, int32_t R::*first) {
            // 64 bits wide because two large 32-bit weights can already exceed the range of
            // int32_t.
            int64_t s = 0;
            for (int32_t w : group) {
                // Every negative weight gives its own message, and all of them name the group's
                // first column, as the list carries values without names.
                if (w < 0) bad(first, "a weight in this group is negative");
                s += w;
            }
            return s;
        };
        if (sum(r.CountWeights(), &R::sum1blocks_0) <= 0)
            bad(&R::sum1blocks_0, "the block-count weights sum to 0");
        if (sum(r.MultipleWeights(), &R::multiple_x1) <= 0)
            bad(&R::multiple_x1, "the multiplier weights sum to 0");
        // Called only for its test of negative weights. The stricter rule on the next line already
        // makes the total positive when no weight is negative.
        sum(r.LengthWeights(), &R::over2blocks_nothing);
        if (r.over2blocks_nothing <= 0) bad(&R::over2blocks_nothing, "must be above 0");
        if (sum(r.CategoryWeights(), &R::prob1block_sugar) <= 0)
            bad(&R::prob1block_sugar, "the block-kind weights sum to 0");
        // The sum must stay on the left of &&: it also reports negative weights, and that has to
        // happen even when prize blocks are never drawn. An all-zero group is a fault only if
        // prob1block_prize is above 0.
        if (sum(r.PrizeWeights(), &R::prob1block_prize_silver) <= 0 && r.prob1block_prize > 0)
            bad(&R::prob1block_prize, "prize blocks are drawn but the prize-box weights sum to 0");
        // The same pattern for skill boxes, with the sum first for the same reason.
        if (sum(r.SkillWeights(), &R::prob1block_skill_low) <= 0 && r.prob1block_skill > 0)
            bad(&R::prob1block_skill, "skill blocks are drawn but the skill-box weights sum to 0");
        // Chameleons change only in the "Random_2" stage; anywhere else balls could never break one.
        if (r.prob1block_chameleon != 0 && name != "inblock_Random_2")
            bad(&R::prob1block_chameleon,
                "must be 0 outside inblock_Random_2: it would be an unbreakable block");
    }
}

// Runs all checks and returns their messages; an empty list means that no rule was broken. The
// order of the calls sets only the order of the messages, as no check uses the result of another.
std::vector<std::string> TableCheck::Check(const DataTables& t) {
    std::vector<std::string> out;
    Faults f(out);
    CheckCharacters(t, f);
    CheckPlay(t, f);
    CheckRewards(t, f);
    CheckCodes(t, f);
    for (auto& [name, table] : t.inblocks) {
        // An entry can be present under its name with no table behind it; it is then reported and
        // not followed.
        if (table)
            CheckInblock(name, *table, out);
        else
            f.Table(name, "not loaded");
    }
    return out;
}

// Collects the start-up table pointers of a DataMgr so that Check can run on them. The pointers
// are borrowed and hold only while the manager keeps those tables. The stage block tables and the
// list of shipped files are not filled in here.
DataTables TableCheck::StartTables(const DataMgr& m) {
    DataTables t;
    t.DataChar = m.DataChar.get();
    t.DataLevel = m.DataLevel.get();
    t.DataPointBlock = m.DataPointBlock.get();
    t.DataPointBlockText = m.DataPointBlockText.get();
    t.DataHitText = m.DataHitText.get();
    t.DataGoldLevel = m.DataGoldLevel.get();
    t.DataGoldRatio = m.DataGoldRatio.get();
    t.DataHitEvent = m.DataHitEvent.get();
    t.DataStage = m.DataStage.get();
    t.DataStartLevelTurn = m.DataStartLevelTurn.get();
    t.DataStartLevelGold = m.DataStartLevelGold.get();
    t.DataCharInfo = m.DataCharInfo.get();
    t.DataCharInfoLang = m.DataCharInfoLang.get();
    t.DataCharNeedLV = m.DataCharNeedLV.get();
    t.DataTotalReward = m.DataTotalReward.get();
    t.DataUserReward = m.DataUserReward.get();
    t.DataRandomProb = m.DataRandomProb.get();
    t.DataRandomGold = m.DataRandomGold.get();
    t.DataEvent = m.DataEvent.get();
    t.DataFriend = m.DataFriend.get();
    t.DataDeckOpen = m.DataDeckOpen.get();
    t.DataInapp = m.DataInapp.get();
    t.DataExpLevel = m.DataExpLevel.get();
    return t;
}
