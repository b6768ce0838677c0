#include "data/TableCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "data/CharColumns.h"
#include "data/DataMgr.h"

namespace {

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
    "OptionCodeEvent_Text1",
    "OptionCodeEvent_Text2",
    "OptionCodeEvent_Text3",
    "OptionFacebook_Text1_1",
    "OptionFacebook_Text1_2",
    "OptionFacebook_Text2",
    "OptionFriend_Text1",
    "OptionFriend_Text2",
    "OptionFriend_Text3_1",
    "OptionFriend_Text3_2",
    "OptionFriend_Text3_3",
    "OptionFriend_Text3_4",
    "OptionFriend_Text4",
    "OptionFriend_Text5",
    "OptionFriend_Text6",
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

const char* const kNameKeys[] = {
    "CharName_Chocolate ball", "CharName_Donut",       "CharName_Cookie",      "CharName_cream puff",
    "CharName_Icecream",       "CharName_milk tea",    "CharName_Lollipop",    "CharName_Eclair",
    "CharName_Candy corn",     "CharName_Marshmallow", "CharName_Brownie",     "CharName_Macaron",
    "CharName_Pudding",        "CharName_Biscuit",     "CharName_Candy",       "CharName_Roll cake",
    "CharName_Pretzel",        "CharName_Coin_queen",  "CharName_CottonCandy", "CharName_MasterKey",
    "CharName_Eggtarte",       "CharName_SmallBall",
};
const char* const kConditions[] = {"GetFirst", "Unlock", "Package",     "Cash",         "Friends",
                                   "Facebook", "Lock",   "Unlock_Cash", "Unlock_Dollar"};
const char* const kModes[] = {"Pipe", "Sugar", "Arrow", "Wafer"};
const char* const kBoxes[] = {"ingame_Silverbox", "ingame_Goldbox", "ingame_Rainbowbox", "shop_goldbox1",
                              "shop_goldbox2",    "shop_cashbox1",  "shop_cashbox2"};

template <class List>
bool Among(std::string_view s, const List& list) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* x) { return s == x; });
}

bool SingleCase(const std::string& s) {
    bool lower = false, upper = false;
    for (unsigned char c : s) {
        lower |= std::islower(c) != 0;
        upper |= std::isupper(c) != 0;
    }
    return !(lower && upper);
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class Faults {
  public:
    explicit Faults(std::vector<std::string>& out) : out_(out) {}
    void Table(const std::string& table, const std::string& what) { out_.push_back(table + ": " + what); }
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
        if (reader) return false;
        Table(table, "not loaded");
        return true;
    }

  private:
    std::vector<std::string>& out_;
};

std::string Q(const std::string& s) {
    return "\"" + s + "\"";
}

void CheckCharacters(const DataTables& t, Faults& f) {
    const std::string tb = "char_Info";
    if (f.Missing(tb, t.DataCharInfo)) return;
    const auto& rows = t.DataCharInfo->rootData.CharInfoClass.ListCharInfoData;
    if (rows.empty()) f.Table(tb, "has no rows");
    const CharInfoDataClass* first = t.DataCharInfo->dicData.Find(1);
    if (!first || first->CharName_Reference != "CharName_Chocolate ball")
        f.Table(tb, "char_id 1 must be \"CharName_Chocolate ball\", the tutorial's character");
    const int32_t topLevel =
        t.DataUserReward && !t.DataUserReward->rootData.UserRewardClass.ListUserRewardData.empty()
            ? t.DataUserReward->rootData.UserRewardClass.ListUserRewardData.back().user_level
            : 0;
    bool getFirst = false;
    std::map<std::string, size_t> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CharInfoDataClass& r = rows[i];
        const std::string key = "char_id " + std::to_string(r.char_id);
        auto bad = [&](const char* column, const std::string& what) { f.Row(tb, i, key, column, what); };
        const std::string& name = r.CharName_Reference;
        if (!Among(name, kNameKeys))
            bad("CharName_Reference", Q(name) + " is not a character the game knows");
        else if (name == "CharName_SmallBall")
            bad("CharName_Reference", "\"CharName_SmallBall\" has no skill and cannot be offered");
        if (auto [it, fresh] = names.emplace(name, i); !fresh)
            bad("CharName_Reference", Q(name) + " repeats row " + std::to_string(it->second + 1));
        if (r.grade != "Tasty" && r.grade != "Savory" && r.grade != "Gorgeous")
            bad("grade", Q(r.grade) + " is not \"Tasty\", \"Savory\" or \"Gorgeous\"");
        if (r.MaxLV < 1) bad("MaxLV", "must be at least 1");
        if (r.LV_Type != "LV_Yes" && r.LV_Type != "LV_No")
            bad("LV_Type", Q(r.LV_Type) + " is not LV_Yes or LV_No");
        if (r.cooldown < 0) bad("cooldown", "must not be negative");
        const std::string& cond = r.Unlock_condition;
        if (!Among(cond, kConditions)) bad("Unlock_condition", Q(cond) + " is not a known condition");
        getFirst |= cond == "GetFirst";
        if (cond == "Lock") {
            if (r.UserRewards < 2) bad("UserRewards", "a \"Lock\" character unlocks at level 2 or above");
            if (topLevel > 0 && r.UserRewards > topLevel)
                bad("UserRewards", "above the top player level " + std::to_string(topLevel));
        } else if (r.UserRewards != 1) {
            bad("UserRewards", "must be 1 for a character not obtained by level");
        }
        // Boxes draw only characters below their top level, so these would never be obtained.
        if ((cond == "Lock" || cond == "Unlock") && r.MaxLV < 2)
            bad("MaxLV", "a character found in boxes needs MaxLV 2 or above");
        if (cond == "Cash" && r.Price_Cash <= 0) bad("Price_Cash", "a \"Cash\" character needs a price");
        if (r.Price_Cash < 0) bad("Price_Cash", "must not be negative");
        if (cond == "Package" && r.Price_Dollar <= 0)
            bad("Price_Dollar", "a \"Package\" character needs a price");
        if ((name == "CharName_Coin_queen" || name == "CharName_Candy corn" ||
             name == "CharName_CottonCandy") &&
            cond != "Package")
            bad("Unlock_condition", "must be \"Package\" (sold as a package)");
        if (name == "CharName_Pudding" && cond != "Friends")
            bad("Unlock_condition", "must be \"Friends\" (the friend-code reward)");
        if (name == "CharName_MasterKey" && cond != "Facebook")
            bad("Unlock_condition", "must be \"Facebook\" (the social-page reward)");
        if (name == "CharName_Pretzel" && r.cooldown != 0)
            bad("cooldown", "must be 0: the pretzel's rescue fires only at 0");
        if (t.DataCharInfoLang) {
            const std::pair<const char*, const std::string*> keys[] = {
                {"CharName_Reference", &r.CharName_Reference},
                {"SkillText_Reference", &r.SkillText_Reference},
                {"SkillActText", &r.SkillActText},
                {"LockMessege_Reference", &r.LockMessege_Reference},
                {"Story_Reference", &r.Story_Reference}};
            for (auto& [column, text] : keys)
                if (!t.DataCharInfoLang->dicData.ContainsKey(*text))
                    bad(column, "text key " + Q(*text) + " is not in char_Info_language");
        }
    }
    if (!getFirst) f.Table(tb, "no character is \"GetFirst\": a new player would own none");

    if (!f.Missing("char_skill", t.DataChar) &&
        t.DataChar->rootCharSkillData.CharSkillDataClass.ListCharSkillData.empty())
        f.Table("char_skill", "has no rows");

    int32_t maxLv = 0;
    for (const auto& r : rows)
        maxLv = std::max(maxLv, r.MaxLV);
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
            if (need[i].level != static_cast<int32_t>(i) + 1)
                f.Row("char_needLV", i, "level " + std::to_string(need[i].level), "level",
                      "levels must run 1, 2, 3 ... in file order");
            for (int c = 0; c < CharColumns::kCount; ++c)
                if (need[i].ColumnValue(c) <= 0)
                    f.Row("char_needLV", i, "level " + std::to_string(need[i].level),
                          CharColumns::ColumnName(c), "the copies needed must be above 0");
        }
        if (static_cast<int32_t>(need.size()) < maxLv)
            f.Table("char_needLV", "has no row for every level 1 to MaxLV " + std::to_string(maxLv));
    }
}

template <class Row>
void CheckTurnCurve(const std::string& tb, const std::vector<Row>& rows, float Row::*each, float Row::*sum,
                    const char* eachName, const char* sumName, Faults& f) {
    if (rows.empty()) f.Table(tb, "has no rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string key = "turn " + std::to_string(rows[i].turn);
        if (rows[i].turn != static_cast<int32_t>(i) + 1)
            f.Row(tb, i, key, "turn", "turns must run 1, 2, 3 ... in file order");
        if (rows[i].*each < 0) f.Row(tb, i, key, eachName, "must not be negative");
        if (i > 0 && rows[i].*sum < rows[i - 1].*sum) f.Row(tb, i, key, sumName, "must never decrease");
    }
}

void CheckPlay(const DataTables& t, Faults& f) {
    if (!f.Missing("point_block_text", t.DataPointBlockText)) {
        const auto& rows = t.DataPointBlockText->rootData.PointTextClass.ListPointTextData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string key = "blocknum " + std::to_string(rows[i].blocknum);
            if (i > 0 && rows[i].blocknum <= rows[i - 1].blocknum)
                f.Row("point_block_text", i, key, "blocknum", "thresholds must rise strictly");
            if (rows[i].blockgold < 0) f.Row("point_block_text", i, key, "blockgold", "must not be negative");
        }
    }
    if (!f.Missing("point_block", t.DataPointBlock))
        for (size_t i = 0; i < t.DataPointBlock->rootData.PointClass.ListPointData.size(); ++i) {
            const auto& r = t.DataPointBlock->rootData.PointClass.ListPointData[i];
            if (r.point_block < 0)
                f.Row("point_block", i, Q(r.blockname), "point_block", "must not be negative");
        }
    if (!f.Missing("Gold_Level", t.DataGoldLevel))
        CheckTurnCurve("Gold_Level", t.DataGoldLevel->rootData.GoldLevelClass.ListGoldLevelData,
                       &GoldLevelDataClass::turngold_private, &GoldLevelDataClass::turngold_sum,
                       "turngold_private", "turngold_sum", f);
    if (!f.Missing("Exp_Level", t.DataExpLevel))
        CheckTurnCurve("Exp_Level", t.DataExpLevel->rootData.ExpLevelClass.ListExpLevelData,
                       &ExpLevelDataClass::turnexp_private, &ExpLevelDataClass::turnexp_sum,
                       "turnexp_private", "turnexp_sum", f);
    if (!f.Missing("goldRatio", t.DataGoldRatio) && !(t.DataGoldRatio->fGoldRatio > 0))
        f.Row("goldRatio", 0, "", "blockgold_ratio", "must be above 0");

    if (!f.Missing("stage_mode", t.DataStage)) {
        const auto& rows = t.DataStage->rootData.StageModeClass.ListStageModeData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            if (!Among(r.stage_mode, kModes))
                f.Row("stage_mode", i, Q(r.stage_mode), "stage_mode", "is not Pipe, Sugar, Arrow or Wafer");
            if (t.shippedTables && !t.shippedTables->count(r.stagefilename))
                f.Row("stage_mode", i, Q(r.stage_mode), "stagefilename",
                      Q(r.stagefilename) + " is not shipped");
        }
        for (const char* m : kModes)
            if (!t.DataStage->dicData.ContainsKey(m))
                f.Table("stage_mode", std::string("has no row for ") + m);
        if (!rows.empty() && rows.front().unlock == "Lock")
            f.Row("stage_mode", 0, Q(rows.front().stage_mode), "unlock",
                  "the first mode is every new player's mode and must be open");
    }
    if (t.shippedTables && !t.shippedTables->count("inblock_Tuto")) f.Table("inblock_Tuto", "is not shipped");

    if (!f.Missing("start_level_turn", t.DataStartLevelTurn) &&
        !f.Missing("start_level_gold", t.DataStartLevelGold)) {
        const auto& turns = t.DataStartLevelTurn->rootData.StartTurnClass.ListStartTurnData;
        const auto& golds = t.DataStartLevelGold->rootData.StartGoldClass.ListStartGoldData;
        for (size_t i = 0; i < turns.size(); ++i) {
            const auto& r = turns[i];
            const std::string key = "IDX " + std::to_string(r.IDX);
            const StartGoldDataClass* g = t.DataStartLevelGold->dicData.Find(r.IDX);
            if (!g) f.Row("start_level_turn", i, key, "IDX", "has no row in start_level_gold");
            const std::pair<const char*, int32_t> cols[] = {
                {"Pipe", r.Pipe}, {"Sugar", r.Sugar}, {"Arrow", r.Arrow}, {"Wafer", r.Wafer}};
            const int32_t prices[] = {g ? g->Pipe : 0, g ? g->Sugar : 0, g ? g->Arrow : 0, g ? g->Wafer : 0};
            for (int c = 0; c < 4; ++c) {
                const auto [mode, turn] = cols[c];
                if (turn != -1 && turn < 1)
                    f.Row("start_level_turn", i, key, mode, "a start turn is 1 or more, or -1");
                if (r.IDX == 0 && turn != 1)
                    f.Row("start_level_turn", i, key, mode, "option 0 must start at turn 1");
                if (!g) continue;
                if (prices[c] != -1 && prices[c] < 0)
                    f.Row("start_level_gold", i, key, mode, "a price is 0 or more, or -1");
                if (r.IDX == 0 && prices[c] != 0)
                    f.Row("start_level_gold", i, key, mode, "option 0 must be free");
                if ((turn == -1) != (prices[c] == -1))
                    f.Row("start_level_gold", i, key, mode,
                          "not offered (-1) in one table but not in the other");
            }
        }
        for (size_t i = 0; i < golds.size(); ++i)
            if (!t.DataStartLevelTurn->dicData.ContainsKey(golds[i].IDX))
                f.Row("start_level_gold", i, "IDX " + std::to_string(golds[i].IDX), "IDX",
                      "has no row in start_level_turn");
        if (!t.DataStartLevelTurn->dicData.ContainsKey(0)) f.Table("start_level_turn", "has no option IDX 0");
        if (!t.DataStartLevelTurn->dicData.ContainsKey(1)) f.Table("start_level_turn", "has no option IDX 1");
    }
}

void CheckRewards(const DataTables& t, Faults& f) {
    auto nonNegative = [&](const std::string& tb, size_t i, const std::string& key,
                           std::initializer_list<std::pair<const char*, int32_t>> cols) {
        for (auto& [name, v] : cols)
            if (v < 0) f.Row(tb, i, key, name, "must not be negative");
    };
    if (!f.Missing("user_reward", t.DataUserReward)) {
        const auto& rows = t.DataUserReward->rootData.UserRewardClass.ListUserRewardData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string key = "user_level " + std::to_string(r.user_level);
            if (r.user_level != static_cast<int32_t>(i) + 1)
                f.Row("user_reward", i, key, "user_level", "levels must run 1, 2, 3 ... in file order");
            if (r.ExpNeed_each <= 0) f.Row("user_reward", i, key, "ExpNeed_each", "must be above 0");
            nonNegative("user_reward", i, key,
                        {{"gold", r.gold},
                         {"cash", r.cash},
                         {"silverbox", r.silverbox},
                         {"goldbox", r.goldbox},
                         {"rainbowbox", r.rainbowbox}});
        }
        if (rows.size() < 25)
            f.Table("user_reward", "needs levels 1 to at least 25 (the level achievements)");
    }
    if (!f.Missing("total_reward", t.DataTotalReward)) {
        const auto& rows = t.DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string key = "total " + std::to_string(r.total);
            if (i > 0 && r.total <= rows[i - 1].total)
                f.Row("total_reward", i, key, "total", "must rise strictly");
            nonNegative("total_reward", i, key,
                        {{"gold", r.gold},
                         {"cash", r.cash},
                         {"silverbox", r.silverbox},
                         {"goldbox", r.goldbox},
                         {"rainbowbox", r.rainbowbox}});
        }
    }
    if (!f.Missing("randombox_Prob", t.DataRandomProb)) {
        const auto& rows = t.DataRandomProb->rootData.RandomDataClass.ListRadomBoxData;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string key = Q(r.Box);
            if (!Among(r.Box, kBoxes)) f.Row("randombox_Prob", i, key, "Box", "is not a box the game opens");
            nonNegative("randombox_Prob", i, key,
                        {{"Reward_Count", r.Reward_Count},
                         {"Tasty", r.Tasty},
                         {"Savory", r.Savory},
                         {"Gorgeous", r.Gorgeous},
                         {"Gold", r.Gold},
                         {"Goldbox", r.Goldbox},
                         {"Cost_Gold", r.Cost_Gold},
                         {"Cost_Cash", r.Cost_Cash},
                         {"Need_SavoryCount", r.Need_SavoryCount},
                         {"Need_GorgeousCount", r.Need_GorgeousCount}});
            if (r.Reward_Count < 1)
                f.Row("randombox_Prob", i, key, "Reward_Count", "a box gives at least one draw");
            // Every draw is one reveal and one touch: a roll and its opening must end.
            for (const auto& [column, count] :
                 {std::pair{"Reward_Count", r.Reward_Count}, std::pair{"Goldbox", r.Goldbox},
                  std::pair{"Need_SavoryCount", r.Need_SavoryCount},
                  std::pair{"Need_GorgeousCount", r.Need_GorgeousCount}})
                if (count > kMaxBoxDraws)
                    f.Row("randombox_Prob", i, key, column,
                          "is over " + std::to_string(kMaxBoxDraws) + " draws");
            if (r.Tasty + r.Savory + r.Gorgeous + r.Gold <= 0)
                f.Row("randombox_Prob", i, key, "Gold", "the draw weights sum to 0: the box would be empty");
            if (r.Box.rfind("shop_cashbox", 0) == 0 && r.Cost_Cash <= 0)
                f.Row("randombox_Prob", i, key, "Cost_Cash", "a jellybean box needs a price");
            if (r.Box.rfind("shop_goldbox", 0) == 0) {
                if (r.Cost_Cash != 0)
                    f.Row("randombox_Prob", i, key, "Cost_Cash", "a coin box has no jellybean price");
                if (r.Cost_Gold <= 0)
                    f.Row("randombox_Prob", i, key, "Cost_Gold", "a coin box needs a price");
            }
        }
        for (const char* b : kBoxes)
            if (!t.DataRandomProb->dicData.ContainsKey(b))
                f.Table("randombox_Prob", std::string("has no row ") + b);
    }
    if (!f.Missing("randomgold_Prob", t.DataRandomGold)) {
        const auto& rows = t.DataRandomGold->rootData.RandomGoldDataClass.ListRadomGoldData;
        int64_t sum = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string key = "GoldResult " + std::to_string(rows[i].GoldResult);
            if (rows[i].GoldResult_Prob < 0)
                f.Row("randomgold_Prob", i, key, "GoldResult_Prob", "must not be negative");
            if (rows[i].GoldResult < 0)
                f.Row("randomgold_Prob", i, key, "GoldResult", "must not be negative");
            sum += std::max(0, rows[i].GoldResult_Prob);
        }
        if (sum <= 0) f.Table("randomgold_Prob", "the weights sum to 0: a coin draw would find no amount");
    }
    if (!f.Missing("Inapp", t.DataInapp)) {
        const auto& rows = t.DataInapp->rootData.InappClass.ListInappData;
        const char* first[] = {"jellybean_01", "jellybean_02", "jellybean_03", "jellybean_04",
                               "jellybean_05"};
        for (size_t i = 0; i < 5; ++i)
            if (i >= rows.size() || rows[i].ID != first[i])
                f.Table("Inapp", std::string("row ") + std::to_string(i + 1) + " must be " + first[i] +
                                     " (the store's jellybean slots)");
        for (const char* p : {"package_cotton", "package_candycorn", "package_coinqueen"})
            if (!t.DataInapp->dicData.ContainsKey(p)) f.Table("Inapp", std::string("has no row ") + p);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].JellyBean < 0) f.Row("Inapp", i, Q(rows[i].ID), "JellyBean", "must not be negative");
            if (rows[i].JellyBean == 0 && rows[i].ID.rfind("jellybean_", 0) == 0)
                f.Row("Inapp", i, Q(rows[i].ID), "JellyBean", "is 0: the bundle would sell nothing");
            if (rows[i].PriceUSD.empty()) f.Row("Inapp", i, Q(rows[i].ID), "PriceUSD", "is empty");
            if (rows[i].PriceKRW.empty()) f.Row("Inapp", i, Q(rows[i].ID), "PriceKRW", "is empty");
        }
    }
}

void CheckCodes(const DataTables& t, Faults& f) {
    if (!f.Missing("friend_code", t.DataFriend)) {
        const auto& rows = t.DataFriend->rootData.FriendCodeClass.ListFriendCodeData;
        if (rows.empty()) f.Table("friend_code", "has no rows: a new player would get no code");
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string key = "num " + std::to_string(rows[i].num);
            if (rows[i].num != static_cast<int32_t>(i))
                f.Row("friend_code", i, key, "num", "must run 0, 1, 2 ...");
            if (rows[i].idcode.empty()) f.Row("friend_code", i, key, "idcode", "is empty");
            if (!SingleCase(rows[i].idcode))
                f.Row("friend_code", i, key, "idcode", "mixes cases: an entry could never match it");
            if (auto [it, fresh] = seen.emplace(Upper(rows[i].idcode), i); !fresh)
                f.Row("friend_code", i, key, "idcode", "repeats row " + std::to_string(it->second + 1));
        }
    }
    if (!f.Missing("event_code", t.DataEvent)) {
        const auto& rows = t.DataEvent->rootData.EventClass.ListEventData;
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string key = "NUMBER " + std::to_string(r.NUMBER);
            if (r.code.empty()) f.Row("event_code", i, key, "code", "is empty");
            if (!SingleCase(r.code))
                f.Row("event_code", i, key, "code", "mixes cases: an entry could never match it");
            if (auto [it, fresh] = seen.emplace(Upper(r.code), i); !fresh)
                f.Row("event_code", i, key, "code", "repeats row " + std::to_string(it->second + 1));
            const std::pair<const char*, int32_t> rewards[] = {{"gold", r.gold},
                                                               {"cash", r.cash},
                                                               {"silverbox", r.silverbox},
                                                               {"goldbox", r.goldbox},
                                                               {"rainbowbox", r.rainbowbox}};
            bool any = false;
            for (auto& [name, v] : rewards) {
                if (v < -1) f.Row("event_code", i, key, name, "a reward is 0 or more, or -1 for none");
                any |= v != -1;
            }
            if (!any) f.Row("event_code", i, key, "gold", "the code gives nothing");
        }
    }
    if (!f.Missing("DeckOpen", t.DataDeckOpen)) {
        const auto& rows = t.DataDeckOpen->rootData.DeckOpenClass.ListDeckOpenData;
        if (rows.size() < 3) f.Table("DeckOpen", "needs the rows of slots 2, 3 and 4 first");
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string key = "user_level " + std::to_string(rows[i].user_level);
            if (i < 3 && rows[i].deck != static_cast<int32_t>(i) + 2)
                f.Row("DeckOpen", i, key, "deck", "the first three rows open slots 2, 3 and 4 in order");
            if (rows[i].deck < 1 || rows[i].deck > 4) f.Row("DeckOpen", i, key, "deck", "a slot is 1 to 4");
            if (i > 0 && rows[i].user_level <= rows[i - 1].user_level)
                f.Row("DeckOpen", i, key, "user_level", "must rise strictly");
        }
    }
    if (!f.Missing("char_Info_language", t.DataCharInfoLang)) {
        const auto& rows = t.DataCharInfoLang->rootData.CharInfoLangClass.ListCharInfoLangData;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].EN.empty()) f.Row("char_Info_language", i, Q(rows[i].ID), "EN", "is empty");
            if (rows[i].KO.empty()) f.Row("char_Info_language", i, Q(rows[i].ID), "KO", "is empty");
        }
        for (const char* k : kTextKeys)
            if (!t.DataCharInfoLang->dicData.ContainsKey(k))
                f.Table("char_Info_language", std::string("has no row for the text key \"") + k + "\"");
    }
}

}  // namespace

void TableCheck::CheckInblock(const std::string& name, const InBlockData& table,
                              std::vector<std::string>& out) {
    Faults f(out);
    const auto& rows = table.rootdata.BlockDataClass.ListBlockData;
    if (rows.empty()) f.Table(name, "has no rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const BlockData& r = rows[i];
        const std::string key = "turn " + std::to_string(i + 1);
        auto bad = [&](const char* column, const char* what) { f.Row(name, i, key, column, what); };
        const auto count = r.CountWeights();
        const auto mult = r.MultipleWeights();
        const auto over = r.LengthWeights();
        const auto one = r.CategoryWeights();
        const auto prize = r.PrizeWeights();
        const auto skill = r.SkillWeights();
        auto sum = [&](const auto& group, const char* first) {
            int64_t s = 0;
            for (int32_t w : group) {
                if (w < 0) bad(first, "a weight in this group is negative");
                s += w;
            }
            return s;
        };
        if (sum(count, "sum1blocks_0") <= 0) bad("sum1blocks_0", "the block-count weights sum to 0");
        if (sum(mult, "multiple_x1") <= 0) bad("multiple_x1", "the multiplier weights sum to 0");
        sum(over, "over2blocks_nothing");
        if (r.over2blocks_nothing <= 0) bad("over2blocks_nothing", "must be above 0");
        if (sum(one, "prob1block_sugar") <= 0) bad("prob1block_sugar", "the block-kind weights sum to 0");
        if (sum(prize, "prob1block_prize_silver") <= 0 && r.prob1block_prize > 0)
            bad("prob1block_prize", "prize blocks are drawn but the prize-box weights sum to 0");
        if (sum(skill, "prob1block_skill_low") <= 0 && r.prob1block_skill > 0)
            bad("prob1block_skill", "skill blocks are drawn but the skill-box weights sum to 0");
        // A chameleon changes only in a stage that no mode has, and balls cannot break it.
        if (r.prob1block_chameleon != 0)
            bad("prob1block_chameleon", "must be 0: it would be an unbreakable block");
    }
}

std::vector<std::string> TableCheck::Check(const DataTables& t) {
    std::vector<std::string> out;
    Faults f(out);
    CheckCharacters(t, f);
    CheckPlay(t, f);
    CheckRewards(t, f);
    CheckCodes(t, f);
    for (auto& [name, table] : t.inblocks) {
        if (table)
            CheckInblock(name, *table, out);
        else
            f.Table(name, "not loaded");
    }
    return out;
}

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
