/*
 * Draws the main screen from the save and the reward tables, then leads out of it. The total score
 * and the user level are both compared with the rows of a table and with the claims in the save,
 * to decide whether an alarm mark shows. The start buttons pass through StartGame, FinishAni and
 * FadeToPlay to the scene load; the mode button plays its own animation and ends in GoMode.
 * leaving_ ties these ways together: once one has begun, the others and the store button are
 * refused.
 */
#include "screens/Main.h"

#include <cstdlib>

#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/SoundMgr.h"
#include "data/DataMgr.h"
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIWidget.h"
#include "rewards/RewardScrollItem.h"
#include "save/UserData.h"
#include "screens/MainChar.h"
#include "screens/MainStage.h"
#include "screens/MainStartTurn.h"

namespace {
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetAlpha(eng::GameObject* go, float a) {
    if (!go) return;
    for (auto* w : go->GetComponents<eng::UIWidget>())
        w->set_alpha(a);
}
const UserRewardDataClass* UserRewardRow(int32_t level) {
    DataMgr* dm = DataMgr::Instance();
    return dm->DataUserReward ? dm->DataUserReward->dicData.Find(level) : nullptr;
}
int32_t TopLevel() {
    DataMgr* dm = DataMgr::Instance();
    // The last row is taken as the top, so the table has to be in rising order of level. Without
    // rows the top is 1, and the level bar is then drawn as full.
    if (!dm->DataUserReward || dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData.empty())
        return 1;
    return dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData.back().user_level;
}
int32_t NeedOf(int32_t level) {
    const UserRewardDataClass* row = UserRewardRow(level);
    if (!row) eng::Debug::LogError("user_reward has no row for level " + std::to_string(level));
    return row ? row->ExpNeed_each : 0;
}
// "Play" has loaded after a start button: one log line. Each engine listens once.
struct PlayLoad {
    bool listening = false;
    // Set just before the load and cleared by the next scene that finishes loading, whatever its
    // name.
    bool pending = false;
};

// A player who has not finished the tutorial plays it: only its scene has the object "Tutorial".
const char* GameScene() {
    // Where the tutorial scene is not registered, a new player gets "Play" as well.
    return !UserData::Tutorial().isTutorial() && eng::SceneManager::IsRegistered("Tutorial") ? "Tutorial"
                                                                                             : "Play";
}
}  // namespace

void Main::Awake() {
    Show(FadeInSprite, true);
}

void Main::Start() {
    Show(FadeInSprite, true);
    if (cashgoldMgr) cashgoldMgr->initCash(UserData::JellyBean());
    if (mainChar) mainChar->init();
    // The mode is stored first: the start button below reads the start turn in the mode's column.
    if (UserData::StartStage().empty()) UserData::set_StartStage(UserData::strStageSugar);
    // atoi turns an empty text into 0. If turn 1 asks for 10, a best level of 9 shows the plain
    // start button and 10 shows the one with the start turn.
    const int32_t best = std::atoi(UserData::StartStageBestLevel().c_str());
    const bool startTurnOpen = best >= UserData::Instance()->GetStageTurn(1);
    Show(objStartTurnStart, startTurnOpen);
    Show(objStart, !startTurnOpen);
    if (mainStage) mainStage->initStage();
    if (mainStartTurn) mainStartTurn->initLockUI();
    initTotal();
    initUserLevel();
    LanguageMgr::Instance()->EnableObject(objStore_en, objStore_ko);
    LanguageMgr::Instance()->EnableObject(objStart_en, objStart_ko);
    StartCoroutine(FadeIn());
    SoundMgr::Instance()->playBGIntro();
    UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
    // What a claim left owed when the game last stopped comes out now.
    RewardScrollItem::HandOutOwed(gameObject());
}

void Main::RefreshTabUI() {
    if (mainChar) mainChar->RefreshTabUI();
}

void Main::RedrawCurrency() {
    if (LabelCash) LabelCash->set_text(ComMethod::GetThousandCommaText(UserData::JellyBean()));
    if (LabelGold) LabelGold->set_text(ComMethod::GetThousandCommaText(ComMethod::GetTurnGold()));
}

eng::Routine Main::FadeIn() {
    if (FadeInSprite) eng::TweenAlpha::Begin(FadeInSprite, kFadeIn, 0);
    co_await eng::WaitForSeconds{kFadeIn};
    Show(FadeInSprite, false);
}

void Main::initTotal() {
    nTotalScore_ = 0;
    // The total is the sum of the best levels of the modes: 12, 7 and 0 give 19.
    for (const UserStageMode& m : UserData::StageMode().listStageMode)
        nTotalScore_ += m.StageBestLevel;
    if (TotalScoreLabel) TotalScoreLabel->set_text(std::to_string(nTotalScore_));
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataTotalReward) return;
    const auto& rows = dm->DataTotalReward->rootData.TotalRewardClass.ListTotalRewardData;
    // The first row above the total is the next goal, which needs rows in rising order. With rows
    // at 10, 20 and 30, a total of 19 shows 20. Past the last row the label keeps the text it had.
    for (const TotalRewardDataClass& row : rows)
        if (row.total > nTotalScore_) {
            if (GoalScroeLabel) GoalScroeLabel->set_text(std::to_string(row.total));
            break;
        }
    const cTotalReward claimed = UserData::TotalReward();
    // One reached row without a claim is enough to show the mark, and the search stops there. With
    // 10 claimed and 20 not, a total of 25 hides the mark at the first row and shows it at the
    // second. If no row is reached, the mark is not touched.
    for (const TotalRewardDataClass& row : rows) {
        if (row.total > nTotalScore_) continue;
        bool got = false;
        for (const UserGetTotalReward& g : claimed.listGetTotalReward)
            got = got || g.Total == row.total;
        if (!got) {
            Show(TotalLevelAlram, true);
            break;
        }
        Show(TotalLevelAlram, false);
    }
}

void Main::initUserLevel() {
    // RaiseLevels gets the top level and the lookup of a level's need, so the rows themselves are
    // read only in this file.
    const int32_t top = TopLevel();
    // Stored before anything is drawn.
    const auto [level, exp, need] = UserData::RaiseLevels(top, NeedOf);
    const bool atTop = level >= top;
    // Below the top, 30 of 120 points give 0.25. A need of 0 gives an empty bar instead of a
    // division by zero.
    if (UserLevelSlider) UserLevelSlider->set_value(atTop ? 1.f : need > 0 ? float(exp) / float(need) : 0.f);
    if (UserLevelCurrentExpLabel) UserLevelCurrentExpLabel->set_text(std::to_string(exp));
    if (UserLevelNextExpLabel) UserLevelNextExpLabel->set_text(std::to_string(need));
    if (UserLevelLabel) UserLevelLabel->set_text(std::to_string(level));
    if (UserLevelCurrentExpLabel) Show(UserLevelCurrentExpLabel->gameObject(), !atTop);
    if (UserLevelNextExpLabel) Show(UserLevelNextExpLabel->gameObject(), !atTop);
    Show(objUserSlush, !atTop);
    Show(objUserMax, atTop);

    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataUserReward) return;
    const cUserReward claimed = UserData::UserReward();
    for (const UserRewardDataClass& row : dm->DataUserReward->rootData.UserRewardClass.ListUserRewardData) {
        // Level 1 is passed over, so it can never raise the mark.
        if (row.user_level == 1 || row.user_level > level) continue;
        bool got = false;
        for (const UserGetUserReward& g : claimed.listGetUserReward)
            got = got || g.Level == row.user_level;
        // Each reached row draws over the one before, and the first unclaimed one ends the loop.
        // At level 4 with 2 claimed and 3 not, the box ends as "user_rewards_2" with the mark on.
        // With 2, 3 and 4 claimed it ends as "user_rewards_1" with the mark off.
        if (SprUserLevelRewardBox)
            SprUserLevelRewardBox->set_spriteName(got ? "user_rewards_1" : "user_rewards_2");
        Show(UserLevelAlram, !got);
        if (!got) break;
    }
}

void Main::initGold(int64_t value) {
    if (cashgoldMgr) cashgoldMgr->initGold(value);
}

void Main::PlayJellyBeanAni() {
    Show(objJellyBeanAni, true);
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    CashGoldMgr* last = objGoldCashReward ? objGoldCashReward->GetComponent<CashGoldMgr>() : nullptr;
    // Label 0 rolls the jellybeans and label 1 the gold, so each roll first checks that its label
    // is there. Without a CashGoldMgr the roll starts from 0.
    if (RollingCashGold && !RollingCashGold->m_Label.empty())
        RollingCashGold->MoveToTime(0, last ? last->lnPreUserCash() : 0, UserData::JellyBean());
}

void Main::PlayGoldAni() {
    Show(objGoldAni, true);
    if (objGoldAni)
        if (auto* anim = objGoldAni->GetComponent<eng::Animator>()) anim->SetTrigger("Reward_Gold");
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Reward_Flying);
    CashGoldMgr* last = objGoldCashReward ? objGoldCashReward->GetComponent<CashGoldMgr>() : nullptr;
    if (RollingCashGold && RollingCashGold->m_Label.size() > 1)
        RollingCashGold->MoveToTime(1, last ? last->lnPreUserGold() : 0, ComMethod::GetTurnGold());
}

void Main::GoPlayScene() {
    StartGame(skelGameStart_StartTurn);
}

void Main::GoPlayScene_None() {
    StartGame(skelGameStart_None);
}

// A second tap while the start animation or the fade runs would stack handlers and load twice.
void Main::StartGame(eng::SkeletonAnimation* skel) {
    if (leaving_) return;
    // Stays true on this way, since it ends in another scene; only GoMode clears it.
    leaving_ = true;
    Show(objStartTouchBlock, true);
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Gamestart);
    // Without a skeleton no animation end would ever come, so the fade starts at once.
    if (!skel) {
        FinishAni();
        return;
    }
    Show(skel->gameObject(), true);
    auto entry = skel->state().SetAnimation(0, "animation", false);
    // The handler runs later, when this screen may be gone. It therefore keeps a Ref and asks it
    // again, instead of using a bare pointer.
    eng::Ref<Main> self = this;
    entry->Complete += [self](eng::TrackEntry&) {
        if (Main* m = self.get()) m->FinishAni();
    };
}

void Main::FinishAni() {
    StartCoroutine(FadeToPlay());
}

eng::Routine Main::FadeToPlay() {
    Show(SprFade, true);
    // Starts from clear, so the cover is full after kFadeOut and hides the change of scene.
    SetAlpha(SprFade, 0);
    if (SprFade) eng::TweenAlpha::Begin(SprFade, kFadeOut, 1);
    co_await eng::WaitForSeconds{kFadeOut};
    SoundMgr::Instance()->ButtonSceneSwitch();
    PlayLoad& load = eng::Engine::Get().Local<PlayLoad>();
    // The listener outlives this screen and is not removed, so adding it at each start would log
    // the line several times. For the same reason it captures nothing and fetches the record anew.
    if (!load.listening) {
        load.listening = true;
        eng::SceneManager::AddLoadedListener([](const std::string& name) {
            PlayLoad& now = eng::Engine::Get().Local<PlayLoad>();
            if (now.pending && name == "Play") eng::Debug::Log("Loading complete");
            // Cleared for other scenes too: after a load of "Tutorial", a later "Play" from
            // elsewhere must not log the line.
            now.pending = false;
        });
    }
    load.pending = true;
    eng::SceneManager::LoadSceneAsync(GameScene());
}

void Main::GoGameModeScene() {
    if (leaving_) return;
    leaving_ = true;
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_ModeSelection);
    auto* skel = objModeBottle ? objModeBottle->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skel) {
        GoMode();
        return;
    }
    // On this play of the animation only: a handler on the whole skeleton would pile up with each tap.
    auto entry = skel->state().SetAnimation(0, "on_2", false);
    eng::Ref<Main> self = this;
    entry->Complete += [self](eng::TrackEntry&) {
        if (Main* m = self.get()) m->GoMode();
    };
}

void Main::GoMode() {
    // Without the scene the player stays here, so leaving_ has to be cleared, or the start, mode
    // and store buttons would stay dead.
    if (!eng::SceneManager::IsRegistered("Stage")) {
        // The mode list comes later; until then the bottle only plays.
        leaving_ = false;
        return;
    }
    eng::SceneManager::LoadScene("Stage");
}

void Main::LoadIfThere(const std::string& scene) {
    if (eng::SceneManager::IsRegistered(scene)) eng::SceneManager::LoadScene(scene);
}

void Main::GoBakeryScene() {
    // The flag is only read, not set: LoadIfThere does nothing for a scene that is not registered,
    // and a set flag would then lock the buttons.
    if (leaving_) return;
    LoadIfThere("Store");
}

void Main::MainSetting() {
    Show(objOptionButton, true);
}

void Main::ActiveStartTurnPopUp() {
    if (!mainStartTurn) return;
    Show(mainStartTurn->objStartTurnPopUp, true);
    mainStartTurn->init_StartLevelPopUp();
}

void Main::StartTurnPopUpCloseButton() {
    if (!mainStartTurn) return;
    Show(mainStartTurn->objStartTurnPopUp, false);
    mainStartTurn->initGoldUI();
    mainStartTurn->initLockUI();
}

void Main::StartTurnPopUpOkButton() {
    if (!mainStartTurn) return;
    // Closing has already drawn the lock state, before SetStartTurnAndIDX runs, so it is drawn
    // once more afterwards to follow the choice.
    StartTurnPopUpCloseButton();
    mainStartTurn->SetStartTurnAndIDX();
    mainStartTurn->initLockUI();
}

void Main::ActiveTotalRewardPopUp() {
    // A pop-up that is already open is left as it is.
    if (TotalRewardPopUp && !TotalRewardPopUp->activeSelf()) TotalRewardPopUp->SetActive(true);
}

void Main::ActiveUserRewardPopUp() {
    if (UserRewardPopUp && !UserRewardPopUp->activeSelf()) UserRewardPopUp->SetActive(true);
}
