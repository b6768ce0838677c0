/*
 * Pins the JSON text of each saved record with two tables of cases. A write case builds a record
 * in code and compares its text with a literal, then reads that text back. A read case starts from
 * a text, often partial or malformed, and expects either the text written after reading it or a
 * refusal. Again hides the record type behind one function type, so a single loop can run cases
 * for all the records. Texts are compared as strings, so key order and number format count as much
 * as the values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "save/InGameBoxDescribe.h"
#include "save/SaveJson.h"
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

// The stored texts of the saved records, to the byte: stores and cloud bodies written by earlier builds
// must read the same, and a record written now must be what those builds would have written.
namespace {

// Every column gets a value of its own, so a column that is dropped or swapped with another
// changes the text. A change here has to be made in kRow too, which the larger expected texts are
// built from.
CharInfoDataClass Row() {
    CharInfoDataClass r;
    r.char_id = 3;
    r.CharName_Reference = "CharName_Donut";
    r.SkillText_Reference = "SkillText_Donut";
    r.SkillActText = "act";
    r.cooldown = 4;
    r.grade = "A";
    r.MaxLV = 20;
    r.LV_Type = "B";
    r.Unlock_condition = "Cash";
    r.UserRewards = 5;
    r.Price_Cash = 300;
    // 1.5 is exact in binary, so no rounding digits from the float can get into the expected text.
    r.Price_Dollar = 1.5f;
    r.LockMessege_Reference = "Lock_Donut";
    r.Story_Reference = "Story_Donut";
    r.Sprite_Name = "doughnut";
    return r;
}

// Without the row, CharData stays empty and is saved as null, while the other four fields are the
// same either way.
UserChar Char(bool withRow) {
    UserChar c;
    c.strCharType = "Get";
    if (withRow) c.CharData = Row();
    c.CharCurrentExp = 7;
    c.CharCurrentNeedExp = 40;
    c.CharLevel = 2;
    return c;
}

// Mixes -1, 0 and positive numbers, so the cases show that a negative value keeps its sign and
// that a zero is still written.
EventDataClass EventRow() {
    EventDataClass e;
    e.NUMBER = 1;
    e.code = "SWEET";
    e.gold = -1;
    e.cash = 50;
    e.silverbox = -1;
    e.goldbox = -1;
    e.rainbowbox = -1;
    e.unlock_id = 0;
    e.character_id = 9;
    e.character = -1;
    return e;
}

// An unfilled slot keeps its position and has no character, which is saved as an explicit null and
// not left out.
TabUser Slot(int32_t pos, bool filled) {
    TabUser t;
    t.nTabPos = pos;
    if (filled) t.cUserChar = Char(true);
    return t;
}

// Row() as saved.
const std::string kRow =
    R"({"char_id":3,"CharName_Reference":"CharName_Donut","SkillText_Reference":"SkillText_Donut",)"
    R"("SkillActText":"act","cooldown":4,"grade":"A","MaxLV":20,"LV_Type":"B","Unlock_condition":"Cash",)"
    R"("UserRewards":5,"Price_Cash":300,"Price_Dollar":1.5,"LockMessege_Reference":"Lock_Donut",)"
    R"("Story_Reference":"Story_Donut","Sprite_Name":"doughnut"})";
// Char(true) as saved.
const std::string kChar = R"({"strCharType":"Get","CharData":)" + kRow +
                          R"(,"CharCurrentExp":7,"CharCurrentNeedExp":40,"CharLevel":2})";
// A row read from an object without its columns.
const std::string kBlankRow =
    R"({"char_id":0,"CharName_Reference":"","SkillText_Reference":"","SkillActText":"","cooldown":0,)"
    R"("grade":"","MaxLV":0,"LV_Type":"","Unlock_condition":"","UserRewards":0,"Price_Cash":0,)"
    R"("Price_Dollar":0.0,"LockMessege_Reference":"","Story_Reference":"","Sprite_Name":""})";
// Stands for an event whose eventcode is absent or null in the text. An event entry is written
// with a full object of defaults in that case, unlike a character's CharData, which stays null.
const std::string kBlankEvent =
    R"({"NUMBER":0,"code":"","gold":0,"cash":0,"silverbox":0,"goldbox":0,"rainbowbox":0,"unlock_id":0,)"
    R"("character_id":0,"character":0})";
// The texts of a body that holds none.
const std::string kNoTexts =
    R"("strTutorial":null,"strIngameBox":null,"strDeck":null,"strUserMyID":null,"strUserLevel":null,)"
    R"("strUserCurrentLevelExp":null,"strUserJellyBean":null,"strUserCoin":null,"strUserLanguage":null,)"
    R"("strUserStartStage":null,"strUserStartStageTurnLock":null,"strStartStageTurn":null,)"
    R"("strCStageMode":null,"strStartStageBestLevel":null,"strStartStageTurnIDX":null,)"
    R"("strUserReward":null,"strTotalReward":null,"strCharList":null,"strTabCharList":null,)"
    R"("strEvent":null,"strPurchaseLedger":null,"strOwedReward":null)";

// A text read and written again: nullopt where the read refuses it.
using ReadAgain = std::function<std::optional<std::string>(const std::string&)>;

// Turns a record type into a plain function from text to text. The type is used only inside the
// lambda, so the functions for different records share the ReadAgain type and fit in one vector.
template <class T>
ReadAgain Again() {
    return [](const std::string& text) -> std::optional<std::string> {
        // A new record for each call means that fields absent from the text show the type's own
        // defaults and nothing is left over from an earlier case.
        T record;
        if (!SaveJson::FromText(text, record)) return std::nullopt;
        return SaveJson::ToText(record);
    };
}

// The case holds a function that builds the record, not the record itself, because the records
// have no common type. The expected text is a hand-written literal, so a mistake made alike in
// writing and reading still shows.
struct WriteCase {
    const char* name;
    ReadAgain again;
    std::function<std::string()> write;
    std::string text;
};

std::vector<WriteCase> WriteCases() {
    return {
        {"Tutorial", Again<TutorialClass>(),
         [] {
             // bTutoTurn is left alone to show that a false flag is written out and not omitted.
             TutorialClass t;
             t.bTutorial = true;
             t.bTutoCollection = true;
             return SaveJson::ToText(t);
         },
         R"({"bTutorial":true,"bTutoTurn":false,"bTutoCollection":true})"},
        {"Deck", Again<UserDeck>(),
         [] {
             UserDeck d;
             d.nDeck_3 = true;
             d.nDeck_4 = true;
             return SaveJson::ToText(d);
         },
         R"({"nDeck_2":false,"nDeck_3":true,"nDeck_4":true})"},
        {"IngameBox", Again<InGameBoxDescribe>(),
         [] {
             // Three flags out of nine are set, the second, seventh and ninth in the text, so a
             // flag written under its neighbour's name is noticed. AllBox stays false, as each
             // flag is written as it is held.
             InGameBoxDescribe b;
             b.bPrizeBox = true;
             b.bBlackHole = true;
             b.bSlotBox = true;
             return SaveJson::ToText(b);
         },
         R"({"AllBox":false,"bPrizeBox":true,"bSkilBox":false,"bPowerBox":false,)"
         R"("bCoinBox":false,"bHoneyBox":false,"bBlackHole":true,"bLockBox":false,)"
         R"("bSlotBox":true})"},
        {"cStageMode", Again<cStageMode>(),
         [] {
             cStageMode m;
             // The values follow the order of the fields: 3 is nStageUnLockLevel and 17 is
             // StageBestLevel. Swapping those two integers would still compile, and only the text
             // would tell.
             m.listStageMode.push_back({"Arrow", "Lock", 3, 17});
             // A stage without a name is saved with null, not with an empty string, and a negative
             // best level is kept as it is.
             m.listStageMode.push_back({std::nullopt, "UnLock", 0, -2});
             return SaveJson::ToText(m);
         },
         R"({"listStageMode":[{"StageName":"Arrow","stageLock":"Lock","nStageUnLockLevel":3,)"
         R"("StageBestLevel":17},{"StageName":null,"stageLock":"UnLock",)"
         R"("nStageUnLockLevel":0,"StageBestLevel":-2}]})"},
        {"UserReward", Again<cUserReward>(),
         [] {
             cUserReward r;
             // The outer braces are the list and each inner pair is one entry, so this makes two
             // rewards, each saved as an object with a single key.
             r.listGetUserReward = {{2}, {5}};
             return SaveJson::ToText(r);
         },
         R"({"listGetUserReward":[{"Level":2},{"Level":5}]})"},
        {"TotalReward", Again<cTotalReward>(),
         [] {
             cTotalReward r;
             r.listGetTotalReward = {{100}};
             return SaveJson::ToText(r);
         },
         R"({"listGetTotalReward":[{"Total":100}]})"},
        {"CharList", Again<cCharList>(),
         [] {
             cCharList l;
             // Only CharData differs between the two entries, so the second shows that a missing
             // row becomes null without disturbing the fields after it.
             l.ListChar = {Char(true), Char(false)};
             return SaveJson::ToText(l);
         },
         std::string(R"({"ListChar":[)") + kChar +
             R"(,{"strCharType":"Get","CharData":null,"CharCurrentExp":7,)"
             R"("CharCurrentNeedExp":40,"CharLevel":2}]})"},
        {"TabCharList", Again<cTabCharList>(),
         [] {
             cTabCharList d;
             // The second list is left empty and must appear as [], not as null.
             d.UserStartCharListNum = 2;
             d.TabUserChar1 = {Slot(0, true), Slot(1, false)};
             // nTabPos is saved as given and is not the index in its list: this slot comes first
             // in its list and has position 2.
             d.TabUserChar3 = {Slot(2, true)};
             return SaveJson::ToText(d);
         },
         std::string(R"({"UserStartCharListNum":2,"TabUserChar1":[{"nTabPos":0,"cUserChar":)") + kChar +
             R"(},{"nTabPos":1,"cUserChar":null}],"TabUserChar2":[],)"
             R"("TabUserChar3":[{"nTabPos":2,"cUserChar":)" +
             kChar + R"(}]})"},
        {"Event", Again<cEvent>(),
         [] {
             cEvent e;
             e.FacebookLike = true;
             // The finished flag belongs to the entry around the event, so it is saved beside the
             // eventcode object and not inside it.
             e.UserEventCode.push_back({true, EventRow()});
             e.bFriendCode = true;
             // There are three places for friend codes, and an unused one is written as null. That
             // keeps CD34 in the third place, where dropping the gap would move it to the second.
             e.strThreeFriend = {"AB12", std::nullopt, "CD34"};
             return SaveJson::ToText(e);
         },
         R"({"FacebookLike":true,"UserEventCode":[{"bFinish":true,"eventcode":{"NUMBER":1,)"
         R"("code":"SWEET","gold":-1,"cash":50,"silverbox":-1,"goldbox":-1,"rainbowbox":-1,)"
         R"("unlock_id":0,"character_id":9,"character":-1}}],"bFriendCode":true,)"
         R"("strThreeFriend":["AB12",null,"CD34"]})"},
        {"PurchaseLedger", Again<cPurchaseLedger>(),
         [] {
             cPurchaseLedger l;
             // Transactions and achievements go to separate lists, and each list keeps the order
             // in which its entries were added.
             l.Add("t1");
             l.Add("t2");
             l.AddAchievement("a1");
             return SaveJson::ToText(l);
         },
         R"({"listTransaction":["t1","t2"],"listAchievement":["a1"]})"},
        {"OwedReward", Again<cOwedReward>(),
         [] {
             cOwedReward o;
             // Each item is a name with its count, and the saved list keeps the order given here.
             o.listItem = {{"Coin", 100}, {"SilverBox", 2}};
             return SaveJson::ToText(o);
         },
         R"({"listItem":[{"strItemName":"Coin","nItemCount":100},{"strItemName":"SilverBox",)"
         R"("nItemCount":2}]})"},
        {"body", Again<UserDataClass>(),
         [] {
             UserDataClass b;
             // An unset text and an empty one are different: the texts not named here are saved as
             // null, while strUserCoin is saved as "". Merging the two would change stored bodies.
             b.strTutorial = "t";
             b.strUserCoin = "";
             b.strOwedReward = "o";
             // The lists in the body are real JSON arrays and not texts within the text, so the
             // character appears exactly as it does in a CharList.
             b.Charlist = {Char(true)};
             b.UserStartCharListNum = 1;
             b.TabUserChar2 = {Slot(0, false)};
             b.Revision = 42;
             return SaveJson::ToText(b);
         },
         std::string(R"({"strTutorial":"t","strIngameBox":null,"strDeck":null,"strUserMyID":null,)"
                     R"("strUserLevel":null,"strUserCurrentLevelExp":null,"strUserJellyBean":null,)"
                     R"("strUserCoin":"","strUserLanguage":null,"strUserStartStage":null,)"
                     R"("strUserStartStageTurnLock":null,"strStartStageTurn":null,"strCStageMode":null,)"
                     R"("strStartStageBestLevel":null,"strStartStageTurnIDX":null,"strUserReward":null,)"
                     R"("strTotalReward":null,"strCharList":null,"strTabCharList":null,"strEvent":null,)"
                     R"("strPurchaseLedger":null,"strOwedReward":"o","Charlist":[)") +
             kChar +
             R"(],"UserStartCharListNum":1,"TabUserChar1":[],"TabUserChar2":[{"nTabPos":0,)"
             R"("cUserChar":null}],"TabUserChar3":[],"Revision":42})"},
    };
}

// Each written text also reads back to itself.
TEST(SavedRecordTextTest, RecordsWriteTheirStoredText) {
    for (const auto& c : WriteCases()) {
        // All the cases run in one test, so a failure is only recognisable by the name given here.
        SCOPED_TRACE(c.name);
        const std::string text = c.write();
        EXPECT_EQ(text, c.text);
        // The text just produced is read again, not the expected one, so this check still means
        // something when the one above has failed. A refused read gives nullopt, which never
        // equals a string, so it fails here as well.
        EXPECT_EQ(c.again(text), text);
    }
}

// The text read and the text expected usually differ, as writing fills in absent fields and drops
// unknown ones. The difference between them is what the case documents.
struct ReadCase {
    const char* name;
    ReadAgain again;
    std::string text;
    // nullopt means that the read must refuse the text, which is not the same as giving a record
    // full of defaults.
    std::optional<std::string> written;
};

// A key that is absent leaves its default and an unknown key is skipped and not written back. Null
// depends on the field: a list becomes empty, a plain string becomes "", and a nullable field
// stays null, but a flag or a number refuses it. A value of the wrong type, however deep, refuses
// the whole text: {"nDeck_2":true,"nDeck_3":"yes"} does not keep the good first flag. A list of
// friend codes shorter than three is filled up with nulls, and one of four is refused.
std::vector<ReadCase> ReadCases() {
    // Numbers are never bent to fit. An integer field refuses 2.5, true and "3", and a 32-bit one
    // also refuses 3000000000, past its maximum of 2147483647, while the minimum -2147483648 is
    // accepted. Price_Dollar takes the integer 2 and writes 2.0, but refuses 1e300, which is
    // beyond the range of a float. Revision refuses -1, although UserStartCharListNum accepts it.
    // The revision 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes back
    // intact only if it is never converted to one.
    return {
        {"Tutorial", Again<TutorialClass>(), R"({})",
         R"({"bTutorial":false,"bTutoTurn":false,"bTutoCollection":false})"},
        {"Tutorial", Again<TutorialClass>(), R"({"bTutoTurn":true,"unknown":[1,2]})",
         R"({"bTutorial":false,"bTutoTurn":true,"bTutoCollection":false})"},
        {"Tutorial", Again<TutorialClass>(), R"({"bTutorial":1})", std::nullopt},
        {"Tutorial", Again<TutorialClass>(), R"([])", std::nullopt},
        {"Tutorial", Again<TutorialClass>(), R"({"bTutorial":null})", std::nullopt},
        {"Deck", Again<UserDeck>(), R"({"nDeck_2":true,"nDeck_3":"yes"})", std::nullopt},
        {"IngameBox", Again<InGameBoxDescribe>(), R"({"AllBox":true})",
         R"({"AllBox":true,"bPrizeBox":false,"bSkilBox":false,"bPowerBox":false,)"
         R"("bCoinBox":false,"bHoneyBox":false,"bBlackHole":false,"bLockBox":false,)"
         R"("bSlotBox":false})"},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":null})", R"({"listStageMode":[]})"},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":{}})", std::nullopt},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[{"StageName":null,"stageLock":"Lock"}]})",
         R"({"listStageMode":[{"StageName":null,"stageLock":"Lock","nStageUnLockLevel":0,)"
         R"("StageBestLevel":0}]})"},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[{"nStageUnLockLevel":3000000000}]})",
         std::nullopt},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[{"StageBestLevel":-2147483648}]})",
         R"({"listStageMode":[{"StageName":null,"stageLock":null,"nStageUnLockLevel":0,)"
         R"("StageBestLevel":-2147483648}]})"},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[{"nStageUnLockLevel":2.5}]})", std::nullopt},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[{"StageName":5}]})", std::nullopt},
        {"cStageMode", Again<cStageMode>(), R"({"listStageMode":[7]})", std::nullopt},
        {"UserReward", Again<cUserReward>(), R"({"listGetUserReward":[{"Level":4},{}]})",
         R"({"listGetUserReward":[{"Level":4},{"Level":0}]})"},
        {"TotalReward", Again<cTotalReward>(), R"({"listGetTotalReward":[{"Total":true}]})", std::nullopt},
        {"CharList", Again<cCharList>(), R"({})", R"({"ListChar":[]})"},
        {"CharList", Again<cCharList>(), R"({"ListChar":[{"strCharType":null,"CharData":null}]})",
         R"({"ListChar":[{"strCharType":"","CharData":null,"CharCurrentExp":0,)"
         R"("CharCurrentNeedExp":0,"CharLevel":0}]})"},
        {"CharList", Again<cCharList>(), R"({"ListChar":[{"CharData":{"char_id":3,"Price_Dollar":2}}]})",
         R"({"ListChar":[{"strCharType":"","CharData":{"char_id":3,"CharName_Reference":"",)"
         R"("SkillText_Reference":"","SkillActText":"","cooldown":0,"grade":"","MaxLV":0,)"
         R"("LV_Type":"","Unlock_condition":"","UserRewards":0,"Price_Cash":0,)"
         R"("Price_Dollar":2.0,"LockMessege_Reference":"","Story_Reference":"",)"
         R"("Sprite_Name":""},"CharCurrentExp":0,"CharCurrentNeedExp":0,"CharLevel":0}]})"},
        {"CharList", Again<cCharList>(), R"({"ListChar":[{"CharData":{"Sprite_Name":null,"extra":1}}]})",
         std::string(R"({"ListChar":[{"strCharType":"","CharData":)") + kBlankRow +
             R"(,"CharCurrentExp":0,"CharCurrentNeedExp":0,"CharLevel":0}]})"},
        {"CharList", Again<cCharList>(), R"({"ListChar":[{"CharData":{"char_id":"3"}}]})", std::nullopt},
        {"CharList", Again<cCharList>(), R"({"ListChar":[{"CharData":[]}]})", std::nullopt},
        {"CharList", Again<cCharList>(),
         R"({"ListChar":[{"CharLevel":1,"CharData":{"Price_Dollar":1e300}}]})", std::nullopt},
        {"TabCharList", Again<cTabCharList>(), R"({"TabUserChar1":[{"nTabPos":1}],"TabUserChar2":null})",
         R"({"UserStartCharListNum":0,"TabUserChar1":[{"nTabPos":1,"cUserChar":null}],)"
         R"("TabUserChar2":[],"TabUserChar3":[]})"},
        {"TabCharList", Again<cTabCharList>(), R"({"TabUserChar3":[{"cUserChar":{}}]})",
         R"({"UserStartCharListNum":0,"TabUserChar1":[],"TabUserChar2":[],)"
         R"("TabUserChar3":[{"nTabPos":0,"cUserChar":{"strCharType":"","CharData":null,)"
         R"("CharCurrentExp":0,"CharCurrentNeedExp":0,"CharLevel":0}}]})"},
        {"TabCharList", Again<cTabCharList>(), R"({"TabUserChar1":[{"cUserChar":5}]})", std::nullopt},
        {"TabCharList", Again<cTabCharList>(),
         R"({"UserStartCharListNum":-1,"TabUserChar2":[{"cUserChar":null,"nTabPos":3}]})",
         R"({"UserStartCharListNum":-1,"TabUserChar1":[],"TabUserChar2":[{"nTabPos":3,)"
         R"("cUserChar":null}],"TabUserChar3":[]})"},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":["A"]})",
         R"({"FacebookLike":false,"UserEventCode":[],"bFriendCode":false,)"
         R"("strThreeFriend":["A",null,null]})"},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":null})",
         R"({"FacebookLike":false,"UserEventCode":[],"bFriendCode":false,)"
         R"("strThreeFriend":[null,null,null]})"},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":[]})",
         R"({"FacebookLike":false,"UserEventCode":[],"bFriendCode":false,)"
         R"("strThreeFriend":[null,null,null]})"},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":["A","B","C","D"]})", std::nullopt},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":[null,5]})", std::nullopt},
        {"Event", Again<cEvent>(), R"({"strThreeFriend":"A"})", std::nullopt},
        {"Event", Again<cEvent>(), R"({"UserEventCode":[{"bFinish":true}]})",
         std::string(R"({"FacebookLike":false,"UserEventCode":[{"bFinish":true,"eventcode":)") + kBlankEvent +
             R"(}],"bFriendCode":false,"strThreeFriend":[null,null,null]})"},
        {"Event", Again<cEvent>(), R"({"UserEventCode":[{"eventcode":null}]})",
         std::string(R"({"FacebookLike":false,"UserEventCode":[{"bFinish":false,"eventcode":)") +
             kBlankEvent + R"(}],"bFriendCode":false,"strThreeFriend":[null,null,null]})"},
        {"Event", Again<cEvent>(), R"({"UserEventCode":[{"eventcode":{"code":"X","gold":7,"more":null}}]})",
         R"({"FacebookLike":false,"UserEventCode":[{"bFinish":false,"eventcode":{"NUMBER":0,)"
         R"("code":"X","gold":7,"cash":0,"silverbox":0,"goldbox":0,"rainbowbox":0,)"
         R"("unlock_id":0,"character_id":0,"character":0}}],"bFriendCode":false,)"
         R"("strThreeFriend":[null,null,null]})"},
        {"Event", Again<cEvent>(), R"({"UserEventCode":[{"eventcode":{"code":5}}]})", std::nullopt},
        {"Event", Again<cEvent>(), R"({"UserEventCode":[{"eventcode":"X"}]})", std::nullopt},
        {"Event", Again<cEvent>(), R"({"UserEventCode":null,"FacebookLike":false,"bFriendCode":0})",
         std::nullopt},
        {"body", Again<UserDataClass>(), R"({})",
         std::string(R"({)") + kNoTexts +
             R"(,"Charlist":[],"UserStartCharListNum":0,"TabUserChar1":[],"TabUserChar2":[],)"
             R"("TabUserChar3":[],"Revision":0})"},
        {"body", Again<UserDataClass>(), R"({"Revision":-1})", std::nullopt},
        {"body", Again<UserDataClass>(), R"({"Revision":"3"})", std::nullopt},
        {"body", Again<UserDataClass>(), R"({"Revision":null})", std::nullopt},
        {"body", Again<UserDataClass>(), R"({"Revision":9007199254740993})",
         std::string(R"({)") + kNoTexts +
             R"(,"Charlist":[],"UserStartCharListNum":0,"TabUserChar1":[],"TabUserChar2":[],)"
             R"("TabUserChar3":[],"Revision":9007199254740993})"},
        {"body", Again<UserDataClass>(), R"({"strTutorial":5})", std::nullopt},
        {"body", Again<UserDataClass>(),
         R"({"strEvent":null,"Charlist":null,"UserStartCharListNum":4,"other":"x"})",
         std::string(R"({)") + kNoTexts +
             R"(,"Charlist":[],"UserStartCharListNum":4,"TabUserChar1":[],"TabUserChar2":[],)"
             R"("TabUserChar3":[],"Revision":0})"},
        {"body", Again<UserDataClass>(), R"({"Charlist":[{"CharData":{"MaxLV":1.5}}]})", std::nullopt},
        {"body", Again<UserDataClass>(),
         R"({"TabUserChar1":[{"cUserChar":{"CharData":{"grade":null}}}],"Revision":0})",
         std::string(R"({)") + kNoTexts +
             R"(,"Charlist":[],"UserStartCharListNum":0,"TabUserChar1":[{"nTabPos":0,)"
             R"("cUserChar":{"strCharType":"","CharData":)" +
             kBlankRow +
             R"(,"CharCurrentExp":0,"CharCurrentNeedExp":0,"CharLevel":0}}],"TabUserChar2":[],)"
             R"("TabUserChar3":[],"Revision":0})"},
    };
}

TEST(SavedRecordTextTest, StoredTextsReadAsTheyAlwaysHave) {
    for (const auto& c : ReadCases()) {
        // Many cases share a name, so the input text is added to tell them apart.
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        // Both sides are optional, and two empty ones are equal, so an expected refusal passes. A
        // text that is refused when it should be read fails, and so does one that is read when it
        // should be refused.
        EXPECT_EQ(c.again(c.text), c.written);
    }
}

}  // namespace
