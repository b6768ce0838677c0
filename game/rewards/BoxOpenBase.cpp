/*
 * Opens a prize box: grants all its contents at once, then shows them one by one. StoreBox draws
 * the results, writes coins, characters and decks in one batch and keeps before-and-after copies
 * in listChar; what follows only plays back what is already stored. SetBoxAnimation starts the box
 * and calls ActiveGetReward, which takes the next result off a list or, when none is left, closes
 * the opener. A result ends in ShowTouch, and the touch area's click leads back to
 * SetBoxAnimation. opening_ is held from the draw to the close, so that a second opening can't mix
 * with the first.
 */
#include "rewards/BoxOpenBase.h"

#include "common/AniMgr.h"
#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/LanguageMgr.h"
#include "common/LevelBarNames.h"
#include "common/MessageNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "rewards/CharLevelUpCtrl.h"
#include "rewards/PrizeBox_Base.h"
#include "save/SaveTables.h"
#include "save/UserData.h"

namespace {

// Kept in the engine's local storage, so the count belongs to the running engine and not to one
// opener.
struct Openings {
    int32_t boxes = 0;
};

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

eng::UILabel* LabelOf(eng::GameObject* go) {
    return go ? go->GetComponent<eng::UILabel>() : nullptr;
}

void SetText(eng::GameObject* go, const std::string& text) {
    if (eng::UILabel* l = LabelOf(go)) l->set_text(text);
}

// A missing component or path gives null, which SetText and LabelOf accept, so callers can chain
// them without tests.
eng::GameObject* Child(eng::Component* c, std::string_view path) {
    if (!c) return nullptr;
    eng::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

const CharInfoDataClass* RowOf(const UserChar& c) {
    if (!c.CharData) return nullptr;
    // The table's row comes first; the character's own data is used only when the table has none.
    // That pointer leads into `c`, so the result must not outlive it.
    if (const CharInfoDataClass* row = SaveTables::CharInfo(c.CharData->char_id)) return row;
    return &*c.CharData;
}

eng::Color Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

struct GradeLook {
    const char* bar;
    SoundMgr::eSound sound;
    eng::Color color;
};

GradeLook LookOf(const std::string& grade) {
    if (grade == "Gorgeous")
        return {"ch_level_bar_pink", SoundMgr::eSound::ReceiveGatcha_Gorgeous, Rgb(232, 91, 214)};
    if (grade == "Savory")
        return {"ch_level_bar_blue", SoundMgr::eSound::ReceiveGatcha_Savory, Rgb(44, 164, 194)};
    // Any other grade, the empty string included, gets this look.
    return {"ch_level_bar", SoundMgr::eSound::ReceiveGatcha_Tasty, Rgb(166, 142, 255)};
}

std::string Signed(int64_t v) {
    // to_string already writes the minus sign, so only the plus is added: 3 gives "+3", -3 gives
    // "-3".
    return (v >= 0 ? "+" : "") + std::to_string(v);
}

}  // namespace

int32_t BoxOpenBase::BoxesOpened() {
    return eng::Engine::Exists() ? eng::Engine::Get().Local<Openings>().boxes : 0;
}

int32_t BoxOpenBase::NeedAt(const UserChar& c, int32_t level) {
    const CharInfoDataClass* row = RowOf(c);
    // 0 means there is no need to count towards: either no row was found or the table gives none.
    // Callers must test for it before dividing.
    return row ? SaveTables::CharNeedLV(row->CharName_Reference, level) : 0;
}

// The return value tells whether the event was one of this class's own.
bool BoxOpenBase::OnAnimationEvent(const std::string& name) {
    if (name == "OpenBigBox") {
        OpenBigBox();
        return true;
    }
    return false;
}

bool BoxOpenBase::Busy(const char* what) {
    if (!opening_) return false;
    eng::Debug::Log(std::string(what) + " ignored: a box is already opening");
    return true;
}

void BoxOpenBase::ResetBox() {
    if (skelBox) {
        Show(skelBox->gameObject(), true);
        skelBox->state().ClearTrack(0);
        Show(skelBox->gameObject(), false);
    }
    if (skel_GetChar) Show(skel_GetChar->gameObject(), false);
    Show(objGold.get(), false);
}

void BoxOpenBase::OpenBigBox() {
    // Must come before ResetBox, or a second call would hide the box and the result of the opening
    // in progress.
    if (Busy("OpenBigBox")) return;
    ResetBox();
    if (!StoreBox()) return;
    TouchSetting();
    // Shows the first result as well. The candy follows because HideResults, run on the way, would
    // switch it off again.
    SetBoxAnimation();
    CandyAnimation();
}

bool BoxOpenBase::StoreBox() {
    if (!prizebox) {
        eng::Debug::LogError("Box opener " + gameObject()->name() + " has no box");
        return false;
    }
    // Set before anything is drawn or paid; each way out from here on must clear it, or Busy would
    // refuse every later opening.
    opening_ = true;
    resultsLeft_ = prizebox->GetBoxStore();
    if (labelResultsLeft) labelResultsLeft->set_text(std::to_string(resultsLeft_));
    std::vector<std::string> grant;
    {
        // A price, the coins, the copies, the owned flags and the decks: one write.
        eng::PrefsBatch batch;
        // When the extra step refuses, the function leaves before Commit and empties the lists
        // that the display reads, so nothing of this draw is shown later.
        if (!StoreExtra(grant)) {
            opening_ = false;
            listChar.clear();
            prizebox->listGetGold.clear();
            return false;
        }
        // Runs after StoreExtra, so the balance it remembers for the rolling number already
        // includes any coins changed there.
        SaveGold(grant);
        SaveChar(grant);
        batch.Commit();
    }
    UserData::Instance()->SaveData();
    // Counted only after the grant has gone through; a refused opening doesn't add to it.
    ++eng::Engine::Get().Local<Openings>().boxes;
    std::string line = "Grant " + prizebox->strBoxName + ":";
    // Builds a line such as "Grant <box>: coins +80, <name> +3".
    for (size_t i = 0; i < grant.size(); ++i)
        line += (i ? ", " : " ") + grant[i];
    if (grant.empty()) line += " nothing";
    eng::Debug::Write(eng::LogLevel::Info, line);
    return true;
}

void BoxOpenBase::SaveGold(std::vector<std::string>& grant) {
    // The balance before the grant is where the rolling number starts. With 500 coins and results
    // of 50 and 30, the store goes to 580 at once while the display goes 500, 550, 580.
    nPreGold = UserData::Coin();
    if (NumberRolling) NumberRolling->InitValue(1, nPreGold);
    // Summed in 64 bits, so several large 32-bit amounts can't overflow.
    int64_t sum = 0;
    for (int32_t g : prizebox->listGetGold)
        sum += g;
    if (sum != 0) {
        UserData::Instance()->SetCoin(sum);
        grant.push_back("coins " + Signed(sum));
    }
}

void BoxOpenBase::SaveChar(std::vector<std::string>& grant) {
    listChar.clear();
    UserData* user = UserData::Instance();
    for (auto* list :
         {&prizebox->listGetCharTasty, &prizebox->listGetCharSavory, &prizebox->listGetCharGorgeous})
        for (const PrizeBox_Base::stGetChar& e : *list) {
            // Done before the first copy is taken, so that both copies describe the character as
            // owned.
            if (user->isUnLockCharacters(e.CharID)) user->Change_UnLock_To_Get(e.CharID);
            // Taken before the level-up: the difference between `pre` and `after` is what the
            // level bar plays later.
            std::optional<UserChar> pre = user->Get_GetCharacters(e.CharID);
            if (!pre) continue;
            user->LevelUpGetChar(e.CharID, e.GetCount);
            std::optional<UserChar> after = user->Get_GetCharacters(e.CharID);
            if (!after) continue;
            listChar.push_back({e.GetCount, *pre, *after});
            grant.push_back((pre->CharData ? pre->CharData->CharName_Reference : std::to_string(e.CharID)) +
                            " " + Signed(e.GetCount));
        }
    // Every deck slot holding an owned character takes its new level at once.
    cTabCharList decks = UserData::TabCharList();
    // Read after the level-ups, so it holds the new levels. The slots are changed in the local
    // `decks`, which is handed back at the end.
    const cCharList collection = UserData::CharList();
    for (auto* deck : {&decks.TabUserChar1, &decks.TabUserChar2, &decks.TabUserChar3})
        for (TabUser& slot : *deck) {
            if (!slot.cUserChar) continue;
            for (const UserChar& c : collection.ListChar)
                if (c.char_id() == slot.cUserChar->char_id() && c.strCharType == UserChar::stGet) {
                    slot.cUserChar->CharData = c.CharData;
                    slot.cUserChar->CharLevel = c.CharLevel;
                    slot.cUserChar->CharCurrentNeedExp = c.CharCurrentNeedExp;
                    slot.cUserChar->CharCurrentExp = c.CharCurrentExp;
                }
        }
    UserData::set_TabCharList(decks);
}

void BoxOpenBase::TouchSetting() {
    Show(objTouchBG.get(), false);
    auto* button = objTouchBG ? objTouchBG->GetComponent<eng::UIButton>() : nullptr;
    if (!button) return;
    // Without this, each opening would add its handlers to those of the last one, and one tap
    // would skip several results.
    eng::EventDelegate::Clear(button->onClick);
    eng::EventDelegate::Add(
        button->onClick,
        eng::EventDelegate(this, std::string(MessageNames::kSetBoxAnimation), [this] { SetBoxAnimation(); }));
    // A prize opener gets no candy on taps. For the others it is added second, since the first
    // handler hides it.
    if (PrizeOpener()) return;
    eng::EventDelegate::Add(button->onClick,
                            eng::EventDelegate(this, "CandyAnimation", [this] { CandyAnimation(); }));
}

void BoxOpenBase::PlayBox(const std::string& open, const std::string& stop) {
    // No taps from here until the result has finished and calls ShowTouch.
    Show(objTouchBG.get(), false);
    if (!skelBox) return;
    Show(skelBox->gameObject(), true);
    // The asset has to be in place before Initialize, which rebuilds the skeleton from it.
    skelBox->set_skeletonDataAsset(skelBoxAsset);
    skelBox->Initialize(true);
    skelBox->state().ClearTracks();
    // The opening plays once; the resting animation is queued behind it on the same track and
    // loops.
    skelBox->state().SetAnimation(0, open, false);
    skelBox->state().AddAnimation(0, stop, true, 0);
}

void BoxOpenBase::SetBoxAnimation() {
    if (PrizeOpener())
        PlayBox(strBoxAniPrize, strBoxStopAni);
    else
        PlayBox(strBoxAnimation, strBoxStopAnimation);
    ActiveGetReward();
}

void BoxOpenBase::CandyAnimation() {
    if (!skelCandy) return;
    Show(skelCandy->gameObject(), true);
    auto entry = skelCandy->state().SetAnimation(0, "candy_pop", false);
    // The handler holds this reference and tests it, as the skeleton may be destroyed before the
    // animation ends.
    eng::Ref<eng::SkeletonAnimation> candy = skelCandy;
    entry->Complete += [candy](eng::TrackEntry&) {
        if (candy) candy->gameObject()->SetActive(false);
    };
}

bool BoxOpenBase::ShowNextResult(bool goldFirst) {
    const bool gold = prizebox && !prizebox->listGetGold.empty();
    // Characters come before coins, unless the caller asks for gold first and there is some.
    if (!listChar.empty() && !(goldFirst && gold))
        ShowGetCharReward();
    else if (gold)
        ShowGetReward();
    else
        return false;
    return true;
}

void BoxOpenBase::ActiveGetReward() {
    // False means both lists are used up, and only then is the opener closed.
    if (ShowNextResult()) return;
    HideResults();
    ResetBox();
    gameObject()->SetActive(false);
    RefreshCurrency();
    // Cleared last, when the display is fully reset and a new box may be opened.
    opening_ = false;
}

void BoxOpenBase::RefreshCurrency() {
    if (!cashgoldMgr) return;
    cashgoldMgr->initCash(UserData::JellyBean());
    cashgoldMgr->initGoldUI();
}

void BoxOpenBase::ClearBoxSkeleton() {
    if (skelBox) skelBox->state().ClearTracks();
}

// Each result starts from this blank state and switches on only its own parts, so a coin result
// never shows the level bar of the character before it.
void BoxOpenBase::HideResults() {
    Show(objGold.get(), false);
    Show(objTouchBG.get(), false);
    if (skel_GetChar) Show(skel_GetChar->gameObject(), false);
    if (objCharLevel) Show(objCharLevel->gameObject(), false);
    Show(obj_slash.get(), false);
    Show(objLabelCurrentExp.get(), false);
    Show(objLabelNextExp.get(), false);
    Show(objMax.get(), false);
    if (skelCandy) Show(skelCandy->gameObject(), false);
    if (labelCharName) Show(labelCharName->gameObject(), false);
}

void BoxOpenBase::PlaySmoke() {
    if (!skelBoxSmoke) return;
    Show(skelBoxSmoke->gameObject(), true);
    auto entry = skelBoxSmoke->state().SetAnimation(0, "box_open_eff", false);
    eng::Ref<eng::SkeletonAnimation> smoke = skelBoxSmoke;
    entry->Complete += [smoke](eng::TrackEntry&) {
        if (smoke) smoke->gameObject()->SetActive(false);
    };
}

void BoxOpenBase::ShowTouch() {
    Show(objTouchBG.get(), true);
}

void BoxOpenBase::ShowGetCharReward() {
    // Copied before the erase, which would leave a reference dangling.
    const PreAfterChar entry = listChar.front();
    listChar.erase(listChar.begin());
    if (labelResultsLeft) labelResultsLeft->set_text(std::to_string(--resultsLeft_));
    HideResults();
    PlaySmoke();
    if (skel_GetChar && labelGetCount) labelGetCount->set_text(std::to_string(entry.nGetCount));
    const CharInfoDataClass* row = RowOf(entry.AfterChar);
    const GradeLook look = LookOf(row ? row->grade : std::string());
    if (objCharLevel) {
        Show(objCharLevel->gameObject(), true);
        if (eng::GameObject* img = Child(objCharLevel.get(), LevelBarNames::kCharLevelImage))
            if (auto* s = img->GetComponent<eng::UISprite>()) s->set_spriteName(look.bar);
        if (eng::UILabel* l = LabelOf(Child(objCharLevel.get(), LevelBarNames::kCharLevelLabel)))
            l->set_color(look.color);
    }
    SoundMgr::Instance()->PlaySfxSound(look.sound);
    if (labelCharName && row) {
        Show(labelCharName->gameObject(), true);
        LanguageMgr::Instance()->GetLanguage(row->CharName_Reference, labelCharName.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
    }
    if (skel_GetChar) {
        if (aniMgr && row)
            skel_GetChar->set_skeletonDataAsset(aniMgr->GetCharAniDataAsset(row->CharName_Reference));
        skel_GetChar->Initialize(true);
        skel_GetChar->state().SetAnimation(0, "wait", true);
        Show(skel_GetChar->gameObject(), true);
    }
    // PreCharacter is what the bar shows now, CurrentCharacter where it has to end.
    // CharLevel_ExpUp moves the first towards the second.
    PreCharacter = entry.preChar;
    CurrentCharacter = entry.AfterChar;
    const int32_t need = NeedAt(PreCharacter, PreCharacter.CharLevel);
    ShowLevel(PreCharacter.CharLevel, PreCharacter.CharCurrentExp, need);
    CharLevel_ExpUp();
}

// A need of 0 (a level past the table) shows a full bar.
void BoxOpenBase::ShowLevel(int32_t level, int32_t exp, int32_t need) {
    if (objCharLevel) {
        SetText(Child(objCharLevel.get(), LevelBarNames::kCharLevelLabel), std::to_string(level));
        // 3 of 12 gives a value of 0.25. The cast comes before the division, which would otherwise
        // give 0 for any unfinished level.
        objCharLevel->set_value(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.f);
    }
    // Slot 0 of the rolling number is the experience, slot 1 the coins.
    if (NumberRolling) NumberRolling->InitValue(0, exp);
    SetText(objLabelCurrentExp.get(), std::to_string(exp));
    SetText(objLabelNextExp.get(), std::to_string(need));
    Show(objLabelCurrentExp.get(), true);
    Show(objLabelNextExp.get(), true);
    Show(obj_slash.get(), true);
    Show(objMax.get(), false);
}

void BoxOpenBase::ShowTop(int32_t level) {
    if (objCharLevel) {
        SetText(Child(objCharLevel.get(), LevelBarNames::kCharLevelLabel), std::to_string(level));
        objCharLevel->set_value(1.f);
    }
    Show(obj_slash.get(), false);
    Show(objLabelCurrentExp.get(), false);
    Show(objLabelNextExp.get(), false);
    Show(objMax.get(), true);
}

void BoxOpenBase::CharLevel_ExpUp() {
    // Does one step per call and is called again after each. From level 2 with 3 points to level 4
    // with 1: the bar fills, level 3 starts at 0, fills again, level 4 starts at 0, rolls to 1,
    // and then the touch area opens.
    if (PreCharacter.CharLevel < CurrentCharacter.CharLevel) {
        const int32_t need = NeedAt(PreCharacter, PreCharacter.CharLevel);
        if (need <= 0) {
            // Nothing to roll towards: show where the character stands.
            PreCharacter = CurrentCharacter;
            ShowTop(CurrentCharacter.CharLevel);
            ShowTouch();
            return;
        }
        ShowLevel(PreCharacter.CharLevel, PreCharacter.CharCurrentExp, need);
        StartCoroutine(PlayCharLevelUp(need));
        return;
    }
    if (PreCharacter.CharLevel == CurrentCharacter.CharLevel &&
        PreCharacter.CharCurrentExp != CurrentCharacter.CharCurrentExp) {
        const int32_t need = NeedAt(CurrentCharacter, CurrentCharacter.CharLevel);
        ShowLevel(PreCharacter.CharLevel, PreCharacter.CharCurrentExp, need);
        StartCoroutine(PlayCharExpUp(need));
        return;
    }
    // Nothing is left to roll, so the player may go on to the next result.
    ShowTouch();
}

eng::Routine BoxOpenBase::PlayCharLevelUp(int32_t need) {
    if (NumberRolling) {
        NumberRolling->m_During = kLevelRollSeconds;
        // Rolls to the full need and not to the final experience, so the bar is seen to fill
        // before the level changes.
        co_await NumberRolling->UpdateMoveToTime(0, PreCharacter.CharCurrentExp, need, objCharLevel,
                                                 static_cast<float>(need));
    }
    const int32_t from = PreCharacter.CharLevel;
    // One level at a time, starting from 0 points; any further levels are played by later calls.
    PreCharacter.CharLevel = from + 1;
    PreCharacter.CharCurrentExp = 0;
    if (charlevelUpPopUp) {
        charlevelUpPopUp->initUI(PreCharacter.char_id(), from, from + 1);
        charlevelUpPopUp->gameObject()->SetActive(true);
    }
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Result_RankUp);
    // At the highest level the bar changes to its full state with the maximum sign in place of the
    // numbers.
    if (PreCharacter.CharLevel >= SaveTables::CharMaxLevel(PreCharacter)) {
        ShowTop(PreCharacter.CharLevel);
    } else {
        ShowLevel(PreCharacter.CharLevel, 0, NeedAt(PreCharacter, PreCharacter.CharLevel));
    }
    // Without a level-up pop-up nobody would press its OK: go on at once.
    if (!charlevelUpPopUp) CharLevel_ExpUp();
}

eng::Routine BoxOpenBase::PlayCharExpUp(int32_t need) {
    if (NumberRolling)
        co_await NumberRolling->UpdateMoveToTime(0, PreCharacter.CharCurrentExp,
                                                 CurrentCharacter.CharCurrentExp, objCharLevel,
                                                 static_cast<float>(need));
    // Makes the two copies equal, so the call below ends in ShowTouch; otherwise it would start
    // the same roll again.
    PreCharacter.CharCurrentExp = CurrentCharacter.CharCurrentExp;
    CharLevel_ExpUp();
}

void BoxOpenBase::ShowGetReward() {
    const int32_t amount = prizebox->listGetGold.front();
    prizebox->listGetGold.erase(prizebox->listGetGold.begin());
    if (labelResultsLeft) labelResultsLeft->set_text(std::to_string(--resultsLeft_));
    HideResults();
    PlaySmoke();
    Show(objGold.get(), true);
    if (labelGold) labelGold->set_text(std::to_string(amount));
    // Only the display moves here; SaveGold has already added the coins.
    nAfterGold = nPreGold + amount;
    // Two rolls at once would both write the same number.
    if (CorGold.running()) StopCoroutine(CorGold);
    CorGold = StartCoroutine(RollGold());
}

eng::Routine BoxOpenBase::RollGold() {
    if (NumberRolling) co_await NumberRolling->UpdateMoveToTime(1, nPreGold, nAfterGold);
    // The next coin result starts where this one ended. The touch area opens only now, so a tap
    // can't cut the roll short.
    nPreGold = nAfterGold;
    ShowTouch();
}
