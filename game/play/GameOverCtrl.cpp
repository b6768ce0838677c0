/*
 * Shows the result of a game and walks the player through the rewards it earned. OnEnable fills
 * the scores and calls initUserLevel, which saves the final level and experience at once. The
 * nPreUser fields hold what the panel displays, and PlayAction compares them with the saved values
 * to play one step at a time until they agree. CheckUnlock then opens stage modes and finally
 * lifts TouchBlock. The nPreUser fields and the bonus gold must be set before the panel is
 * enabled, because OnEnable reads them straight away.
 */
#include "play/GameOverCtrl.h"

#include <algorithm>

#include "common/CashGoldRolling.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/PlayGSMgr.h"
#include "common/PopUp.h"
#include "common/SoundMgr.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "data/UserRewardData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/res/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UISlider.h"
#include "play/CharUnlockCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/LevelUpCtrl.h"
#include "play/ModeUnlockCtrl.h"
#include "save/UserData.h"

namespace {

void Play(SoundMgr::eSound id) {
    if (::SoundMgr* s = GameMgr::Instance()->SoundMgr()) s->PlaySfxSound(id);
}

void Show(eng::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetText(eng::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

// ---------------------------------------------------------------- shared look-ups

int32_t GameOverCtrl::TopLevel() {
    DataMgr* data = DataMgr::Instance();
    const UserRewardData* t = data ? data->DataUserReward.get() : nullptr;
    // Without a table the top level is 1, so the panel shows level 1 as the maximum.
    if (!t || t->rootData.UserRewardClass.ListUserRewardData.empty()) return 1;
    // Takes the last row as the highest level, so the table must be in rising order of level.
    return t->rootData.UserRewardClass.ListUserRewardData.back().user_level;
}

std::optional<int32_t> GameOverCtrl::NeedOf(int32_t level) {
    DataMgr* data = DataMgr::Instance();
    const UserRewardData* t = data ? data->DataUserReward.get() : nullptr;
    const UserRewardDataClass* row = t ? t->dicData.Find(level) : nullptr;
    if (!row) return std::nullopt;
    return row->ExpNeed_each;
}

// Unlocks at most one character for each call. If characters for levels 3 and 5 are both locked at
// level 5, one call returns the first found and the next call returns the other. A character
// already unlocked is skipped, so repeated calls come to an end.
std::optional<std::string> GameOverCtrl::UnlockCharacterFor(int32_t level) {
    DataMgr* data = DataMgr::Instance();
    const CharInfoData* t = data ? data->DataCharInfo.get() : nullptr;
    if (!t) return std::nullopt;
    UserData* user = UserData::Instance();
    for (const auto& [id, row] : t->dicData) {
        // Rows without a level of their own (0 or below, or 1) are never unlocked by a level.
        if (row->UserRewards < 2 || row->UserRewards > level) continue;
        if (!user->Get_LockCharacters(id)) continue;
        user->Change_Lock_To_Unlock(id);
        return row->CharName_Reference;
    }
    return std::nullopt;
}

std::string GameOverCtrl::Text(const std::string& key) {
    return LanguageMgr::Instance()->GetLanguage(key).value_or(key);
}

void GameOverCtrl::EnableObject(eng::GameObject* en, eng::GameObject* ko) {
    LanguageMgr::Instance()->EnableObject(en, ko);
}

std::string GameOverCtrl::Grouped(int64_t value) {
    return ComMethod::GetThousandCommaText(value);
}

// ---------------------------------------------------------------- opening

void GameOverCtrl::OnEnable() {
    GameMgr* g = GameMgr::Instance();
    // Stays up through the whole chain of rewards; CheckUnlock takes it down at the end.
    Show(TouchBlock.get(), true);
    Show(ObjectCamera.get(), true);
    SetText(GoldLabel.get(), "0");
    SetText(CurrentTurnLabel.get(), "0");
    StartCoroutine(SmokeLater());
    Play(SoundMgr::eSound::Result_Popup);
    for (eng::GameObject* mark :
         {TurnNewRecord.get(), TurnNewRecord_Ko.get(), TotalNewRecord.get(), TotalNewRecord_Ko.get()})
        Show(mark, false);
    EnableObject(Bouns_En.get(), Bouns_Ko.get());
    initUserLevel();
    EnableObject(objTotalScoreLabel_En.get(), objTotalScoreLabel_Ko.get());
    const std::string stage = UserData::StartStage();
    // The stored stage name is the fallback; the four stages below replace it with a translated
    // name.
    SetText(BottleModeLabel.get(), stage);
    for (const char* name : {"Pipe", "Sugar", "Arrow", "Wafer"})
        if (stage == name) SetText(BottleModeLabel.get(), Text(std::string("StageName_") + name));
    SetText(BottleModeBestLabel.get(), std::to_string(UserData::Instance()->GetCurrentModeBestScore()));
    // Compared with the best score kept from before this result, and an equal score is no record.
    if (g->GameLevel > g->nPreTurnBestScore) EnableObject(TurnNewRecord.get(), TurnNewRecord_Ko.get());
    if (NumberRolling) {
        NumberRolling->InitValue(0, 0);
        NumberRolling->MoveToTime(0, 0, g->GameLevel);
    }
    const int total = ComMethod::GetModeTotalScore();
    if (g->nPreTotalScore < total) EnableObject(TotalNewRecord.get(), TotalNewRecord_Ko.get());
    SetText(totalScoreLabel.get(), std::to_string(total));
    if (NumberRolling) {
        NumberRolling->InitValue(1, 0);
        NumberRolling->MoveToTime(1, 0, lnBounsGold_);
    }
    if (eng::GameObject* body = objGameResult.get()) {
        // The scale is read before it is zeroed, because it is the target the tween grows back to.
        const eng::Vector3 scale = body->transform()->localScale();
        body->transform()->set_localScale({0, 0, scale.z});
        eng::Tween::ScaleTo(body, scale, 0.5f).Ease(eng::Ease::OutElastic);
    }
}

eng::Routine GameOverCtrl::SmokeLater() {
    co_await eng::WaitForSeconds{0.15f};
    if (skelSmoke) skelSmoke->state().SetAnimation(0, "animation", false);
}

// ---------------------------------------------------------------- experience

void GameOverCtrl::SetBar(float exp, std::optional<int32_t> need) {
    if (!UserLevelSlider) return;
    // A need of 0, or a level past the table, shows a full bar.
    UserLevelSlider->set_value(need && *need > 0 ? exp / static_cast<float>(*need) : 1.f);
}

void GameOverCtrl::ShowLevelBlock(int32_t level, int32_t exp) {
    // At the top level there is no next need, so both experience labels and the slash give way to
    // the maximum mark and a full bar.
    const bool top = level >= TopLevel();
    SetText(UserLevelLabel.get(), std::to_string(level));
    Show(UserLevelCurrentExpLabel ? UserLevelCurrentExpLabel->gameObject() : nullptr, !top);
    Show(UserLevelNextExpLabel ? UserLevelNextExpLabel->gameObject() : nullptr, !top);
    Show(objUserSlush.get(), !top);
    Show(objUserMax.get(), top);
    if (top) SetBar(1, std::nullopt);
    (void)exp;
}

void GameOverCtrl::SetPreUserLevel() {
    const std::optional<int32_t> need = NeedOf(nPreUserLevel);
    SetText(UserLevelCurrentExpLabel.get(), std::to_string(nPreUserCurrentExp));
    SetText(UserLevelNextExpLabel.get(), std::to_string(need.value_or(0)));
    SetBar(static_cast<float>(nPreUserCurrentExp), need);
    // Called after SetBar, so that at the top level the full bar replaces the value just set.
    ShowLevelBlock(nPreUserLevel, nPreUserCurrentExp);
}

// Turns stored experience into levels and saves the result before anything is animated. From level
// 3 with 250 experience and needs of 100 and then 120, it saves level 5 with 30 left over.
void GameOverCtrl::initUserLevel() {
    SetPreUserLevel();
    const int32_t top = TopLevel();
    int32_t level = UserData::UserLevel();
    int32_t exp = UserData::CurrentLevelExp();
    if (level < top) {
        eng::PrefsBatch batch;
        // The loop also stops at a level with no row in the table. A need of 0 is passed without
        // using any experience.
        while (const std::optional<int32_t> need = NeedOf(level)) {
            if (exp < *need) break;
            exp -= *need;
            ++level;
            UserData::set_UserLevel(level);
            if (level == top) {
                // Experience beyond the top level is dropped.
                exp = 0;
                UserData::set_CurrentLevelExp(0);
                break;
            }
            UserData::set_CurrentLevelExp(exp);
        }
    }
    // Draws the old level again, since the animation has to start from it and not from the values
    // just saved.
    ShowLevelBlock(nPreUserLevel, nPreUserCurrentExp);
    PlayAction();
}

// Picks the next step of the chain. Shown level 3 against saved level 5 takes two level-ups, one
// for each call, and then an experience roll if any is left over. When shown and saved values
// agree, the chain moves on to the stage modes.
void GameOverCtrl::PlayAction() {
    const int32_t top = TopLevel();
    const int32_t savedLevel = UserData::UserLevel();
    const int32_t savedExp = UserData::CurrentLevelExp();
    if (nPreUserLevel >= top) {
        ShowLevelBlock(nPreUserLevel, nPreUserCurrentExp);
        // At the top level no experience roll will follow, so characters are checked here instead
        // of in PlayExpUp.
        if (CheckCharUnlock()) {
            ShowCharUnlock();
            return;
        }
    } else if (nPreUserLevel < savedLevel) {
        SetText(UserLevelNextExpLabel.get(), std::to_string(NeedOf(nPreUserLevel).value_or(0)));
        StartCoroutine(PlayLevelUp());
        eng::Debug::Log("level up");
        return;
    } else if (nPreUserLevel == savedLevel && savedExp != nPreUserCurrentExp) {
        StartCoroutine(PlayExpUp(nPreUserCurrentExp, savedExp, NeedOf(nPreUserLevel).value_or(0)));
        eng::Debug::Log("ExpUp");
        return;
    }
    CheckUnlock();
}

// Fills the bar to the need of the shown level, then moves the display up by exactly one level. It
// ends on the level-up panel and does not call PlayAction, so further levels wait for the next
// call.
eng::Routine GameOverCtrl::PlayLevelUp() {
    Play(SoundMgr::eSound::Result_ExpUp);
    const int32_t need = NeedOf(nPreUserLevel).value_or(0);
    if (NumberRolling)
        co_await NumberRolling->UpdateMoveToTime(2, nPreUserCurrentExp, need, UserLevelSlider.get(),
                                                 static_cast<float>(need));
    // Reset so that the next level-up or experience roll starts from an empty bar.
    nPreUserCurrentExp = 0;
    if (UserLevelSlider) UserLevelSlider->set_value(0);
    SetText(UserLevelCurrentExpLabel.get(), "0");
    ++nPreUserLevel;
    SetText(UserLevelLabel.get(), std::to_string(nPreUserLevel));
    SetText(UserLevelNextExpLabel.get(), std::to_string(NeedOf(nPreUserLevel).value_or(0)));
    if (levelupCtrl) {
        levelupCtrl->gameObject()->SetActive(true);
        levelupCtrl->setUI_LabelUserLevel(nPreUserLevel);
    }
    PlayGSMgr::Instance()->GameLevelAchievement(nPreUserLevel);
}

eng::Routine GameOverCtrl::PlayExpUp(int32_t from, int32_t to, int32_t need) {
    Play(SoundMgr::eSound::Result_ExpUp);
    // A gain of 1, such as 40 to 41, is written directly, because there is nothing between the two
    // numbers to roll through.
    if (to - from > 1) {
        if (NumberRolling)
            co_await NumberRolling->UpdateMoveToTime(2, from, to, UserLevelSlider.get(),
                                                     static_cast<float>(need));
        // The shown value must catch up with the saved one, or PlayAction would start this same
        // roll again.
        nPreUserCurrentExp = to;
    } else {
        SetText(UserLevelCurrentExpLabel.get(), Grouped(to));
        nPreUserCurrentExp = to;
        SetBar(static_cast<float>(to), need);
    }
    if (CheckCharUnlock())
        ShowCharUnlock();
    else
        PlayAction();
}

// ---------------------------------------------------------------- unlocks

bool GameOverCtrl::CheckCharUnlock() {
    // This check also performs the unlock, so a caller that gets true has to go on to
    // ShowCharUnlock, or the player is not told.
    std::optional<std::string> key = UnlockCharacterFor(nPreUserLevel);
    if (!key) return false;
    if (auto* pop = objCharUnlock ? objCharUnlock->GetComponent<CharUnlockCtrl>() : nullptr) {
        // Filled in while the pop-up is still waiting to be activated by ShowCharUnlock.
        pop->nUserLevel = nPreUserLevel;
        pop->strCharacterName = *key;
    }
    return true;
}

void GameOverCtrl::ShowCharUnlock() {
    // With no pop-up to show, the chain goes on directly. The character is already unlocked, so it
    // is not found a second time.
    if (!objCharUnlock) {
        PlayAction();
        return;
    }
    objCharUnlock->SetActive(true);
}

void GameOverCtrl::CheckUnlock() {
    ::cStageMode modes = UserData::StageMode();
    const int total = ComMethod::GetModeTotalScore();
    for (UserStageMode& mode : modes.listStageMode) {
        // A mode opens when the total score reaches its limit: a limit of 500 opens at exactly
        // 500.
        if (mode.stageLock != UserData::strLock || mode.nStageUnLockLevel > total) continue;
        mode.stageLock = "None";
        if (ModeUnlockCtrl) {
            // The pop-up gets its mode before it becomes active.
            ModeUnlockCtrl->initUI(mode);
            ModeUnlockCtrl->gameObject()->SetActive(true);
        }
        // The list was changed in a local variable, so it is written back and saved before this
        // call ends.
        UserData::set_StageMode(modes);
        UserData::Instance()->SaveData();
        // One mode is handled for each call. Without a pop-up the call repeats itself to open the
        // rest, and it ends because an opened mode no longer matches the lock.
        if (!ModeUnlockCtrl) CheckUnlock();
        return;
    }
    // Reached when no locked mode is within the score: the pop-up closes, touches are let through
    // and the tutorial gets its finish step.
    if (ModeUnlockCtrl) ModeUnlockCtrl->gameObject()->SetActive(false);
    Show(TouchBlock.get(), false);
    GameMgr::Instance()->isPlayTutorial(TutorialState::Finish);
}

// ---------------------------------------------------------------- buttons

void GameOverCtrl::SetActiveRestartButton(bool bEnable) {
    eng::GameObject* b = objRestartButton.get();
    if (!b) return;
    // The collider and the button are switched together, so the button's look and its touch area
    // agree.
    if (auto* box = b->GetComponent<eng::BoxCollider>()) box->set_enabled(bEnable);
    if (auto* button = b->GetComponent<eng::UIButton>()) button->set_isEnabled(bEnable);
}

void GameOverCtrl::GameOverRestart() {
    if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->ReStart();
    if (ObjectCamera) ObjectCamera->SetActive(false);
}

void GameOverCtrl::GoMainScene() {
    eng::SceneManager::LoadScene("Main");
}

void GameOverCtrl::CaptureButton() {
    eng::GameObject* root = eng::GameObject::Find(eng::UINames::kRoot);
    eng::GameObject* toast =
        eng::Resources::HasTemplate("UIMessagePopUp")
            ? eng::Resources::Instantiate("UIMessagePopUp", root ? root->transform() : nullptr)
            : nullptr;
    // Without the template there is no toast, and pressing the button has no effect.
    if (!toast) return;
    toast->set_name("UIMessagePopUp");
    toast->transform()->set_localPosition({});
    toast->transform()->set_localScale({1, 1, 1});
    // On the interface's layer, or the board camera draws it, under the whole interface.
    if (root)
        toast->VisitHierarchy(true, [layer = root->layer()](eng::GameObject* o) {
            o->set_layer(layer);
            return true;
        });
    if (auto* popUp = toast->GetComponent<PopUp>()) popUp->SetMessageLabel("Comming soon");
}
