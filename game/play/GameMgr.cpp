/*
 * Holds the play scene's managers and brings a game from scene load to the start of play. Awake
 * loads the stage table, finds the managers, initialises some of them and dresses the background.
 * initFirst resets the game's state, creates the starting balls and the mode, then starts a chain
 * of two animations whose end calls GameStart on the mode. Update and the touch and fire methods
 * pass straight to the current mode. A manager that is not found stays null, so its uses are
 * guarded.
 */
#include "play/GameMgr.h"

#include <charconv>

#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/PoolMgr.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "common/TutorialTarget.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "play/AdsCtrl.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameModeArrow.h"
#include "play/GameModeNormal.h"
#include "play/PlaySave.h"
#include "play/PlayTables.h"
#include "play/UIMgr.h"
#include "rewards/PrizeBox_Base.h"
#include "save/SaveTables.h"

namespace {
template <class T>
T* FindManager(std::string_view name) {
    // Gives null both when no object has the name and when the object lacks the component.
    eng::GameObject* obj = eng::GameObject::Find(name);
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

GameMgr* GameMgr::Instance() {
    return eng::SingletonInstance<GameMgr>(PlayNames::kGameMgr.data(), false);
}

void GameMgr::set_DataMgr(::DataMgr* m) {
    dataMgr_ = m;
}
void GameMgr::set_GameMode(GameModeBase* m) {
    gameMode_ = m;
}
void GameMgr::set_BlockMgr(::BlockMgr* m) {
    blockMgr_ = m;
}
void GameMgr::set_BallMgr(::BallMgr* m) {
    ballMgr_ = m;
}
void GameMgr::set_CharMgr(::CharMgr* m) {
    charMgr_ = m;
}
void GameMgr::set_PoolMgr(::PoolMgr* m) {
    poolMgr_ = m;
}
void GameMgr::set_UIMgr(::UIMgr* m) {
    uiMgr_ = m;
}
void GameMgr::set_AniMgr(::AniMgr* m) {
    aniMgr_ = m;
}
void GameMgr::set_SoundMgr(::SoundMgr* m) {
    soundMgr_ = m;
}
void GameMgr::set_CalcBlock(::CalcBlock* m) {
    calcBlock_ = m;
}

// Null tells the caller there is no template to use, whether the UI manager is absent or its
// prefab is empty.
const eng::Prefab* GameMgr::SkillActTemplate() const {
    const ::UIMgr* ui = UIMgr();
    return ui && !ui->objSkillActText.empty() ? &ui->objSkillActText : nullptr;
}

// Empty references and balls without a BallCtrl add nothing; without a ball manager the sum is 0.
int32_t GameMgr::VolleyBallPower() const {
    int32_t sum = 0;
    if (const ::BallMgr* bm = BallMgr())
        for (const auto& ball : bm->ListBall())
            if (ball)
                if (auto* c = ball->GetComponent<BallCtrl>()) sum += c->BallPower;
    return sum;
}

std::optional<int> GameMgr::ParseStartTurn(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one integer of at least 1: "12" gives 12, while "", "12a", "+5", "0"
    // and a number too large for an int give no value.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

void GameMgr::Awake() {
    eng::Time::set_vSyncCount(0);
    eng::Time::set_targetFrameRate(60);
    // The tutorial scene has its own table, whatever stage is saved.
    PlayTables::LoadStageTable(
        eng::SceneManager::GetActiveScene().name() == "Tutorial" ? "Tuto" : PlaySave::StartStage());
    set_BlockMgr(FindManager<::BlockMgr>(PlayNames::kBlockMgr));
    set_BallMgr(FindManager<::BallMgr>(PlayNames::kBallMgr));
    set_CharMgr(FindManager<::CharMgr>(PlayNames::kCharMgr));
    set_PoolMgr(FindManager<::PoolMgr>(PlayNames::kPoolMgr));
    set_UIMgr(FindManager<::UIMgr>(PlayNames::kUIMgr));
    set_AniMgr(::AniMgr::InScene());
    set_SoundMgr(FindManager<::SoundMgr>(PlayNames::kSoundMgr));
    set_CalcBlock(FindManager<::CalcBlock>(PlayNames::kCalcBlock));
    set_DataMgr(::DataMgr::Instance());
    set_GameMode(FindManager<GameModeBase>(PlayNames::kGameMode));
    // Every manager is registered before the first of these calls, so code they run can already
    // reach the others through GameMgr.
    if (PoolMgr()) PoolMgr()->InitPool();
    if (CharMgr()) CharMgr()->SettingChar();
    if (CalcBlock()) CalcBlock()->init();
    listPrizeGold.clear();
    listPrizeSilver.clear();
    listPrizeRainbow.clear();
    // The stage music takes over from the main screen's; any other music goes on.
    if (eng::AudioController::CurrentMusic() == "MainMusic") {
        eng::AudioController::StopAll();
        eng::AudioController::StopMusic();
        if (SoundMgr()) SoundMgr()->playBGSound();
    }
    SetBackGround();
}

void GameMgr::Update() {
    if (GameMode()) GameMode()->GameUpdate();
}

// Looks up the saved stage in a small table and applies its skeleton, sprite and line colour. A
// stage that is not in the table keeps the look the scene already has, but its animation is still
// restarted below.
void GameMgr::SetBackGround() {
    ::UIMgr* ui = UIMgr();
    if (!ui) return;
    struct Look {
        const char* stage;
        const eng::SkeletonDataAsset* skeleton;
        const std::string* sprite;
        eng::Color line;
    };
    const eng::Color white = eng::Color::white();
    const Look looks[] = {
        {"Pipe", &ui->skelDataPipe, &ui->sprPipeBG, white},
        {"Sugar", &ui->skelDataSugar, &ui->sprSugarBG, white},
        {"Arrow", &ui->skelDataArrow, &ui->sprArrowBG, {197 / 255.f, 91 / 255.f, 59 / 255.f, 1}},
        {"Wafer", &ui->skelDataWafer, &ui->sprWaferBG, {83 / 255.f, 154 / 255.f, 197 / 255.f, 1}},
    };
    std::string stage = PlaySave::StartStage();
    for (const Look& look : looks) {
        if (stage != look.stage) continue;
        if (ui->objBG_Ani)
            if (auto* skel = ui->objBG_Ani->GetComponent<eng::SkeletonAnimation>())
                skel->set_skeletonDataAsset(*look.skeleton);
        if (ui->objBG_Spr)
            if (auto* spr = ui->objBG_Spr->GetComponent<eng::SpriteRenderer>()) spr->set_sprite(*look.sprite);
        if (ui->spriteBottomLine) ui->spriteBottomLine->set_color(look.line);
    }
    // Comes after the loop because the skeleton must be rebuilt from the asset just assigned; the
    // looping animation is set on the rebuilt state.
    if (ui->objBG_Ani)
        if (auto* skel = ui->objBG_Ani->GetComponent<eng::SkeletonAnimation>()) {
            skel->Initialize(true);
            skel->state().SetAnimation(0, "animation", true);
        }
}

// Sets up a new game; the order matters. initStartTurn must run before initBall, which reads
// StartGameLevel, and the launch ball must exist before initBall, which is given its position. The
// mode is created before PlayWalkAni, because that chain ends by calling GameStart on it and can
// run through at once when the animations are missing.
void GameMgr::initFirst() {
    if (AniMgr() && AniMgr()->WitchAni) AniMgr()->WitchAni->gameObject()->SetActive(false);
    if (GameMode()) GameMode()->TouchNotPossible();
    DestroyRewardBox();
    if (UIMgr() && UIMgr()->ObjAdsPopUp)
        if (auto* ads = UIMgr()->ObjAdsPopUp->GetComponent<AdsCtrl>()) ads->set_bOnce(false);
    // One cleared flag for each sugar combo the UI manager reports; the list is empty without a UI
    // manager.
    bSugarCombo.assign(UIMgr() ? UIMgr()->SugarComboCount() : 0, false);
    UseTurnGold();
    PlaySave::SaveData();
    initBallTouchFunc();
    initStartTurn();
    initGoldProperty();
    set_PlusBallCount(0);
    set_DownBallCount(0);
    BlackHoleBaseCtrl::nDisableBallCount = 0;
    initFirstBall_Create_setPos();
    if (ObjFirstDownBall()) initBall(ObjFirstDownBall()->transform()->position());
    objUIBallTarget = eng::GameObject::Find(PlayNames::kUIBallImage);
    // A new game starts without the power boxes the last one queued.
    PowerBlockBaseCtrl::ClearListPower();
    ListOneBlockSkill = {&PowerBlockBaseCtrl::ListPower};
    ListAllBlockSkill.clear();
    if (AniMgr()) ObjGameOver = AniMgr()->GameOver.get();
    if (ObjGameOver) ObjGameOver->SetActive(false);
    if (UIMgr()) set_ObjSkillBlock(UIMgr()->objSkillTouchBlock.get());
    SetNomalMode();
    initBestScore();
    if (BallMgr()) BallMgr()->initFirst();
    // A missing or unreadable best level counts as 0.
    nPreTurnBestScore = ParseStartTurn(PlaySave::StartStageBestLevel()).value_or(0);
    nPreTotalScore = ComMethod::GetModeTotalScore();
    PlayWalkAni();
}

void GameMgr::UseTurnGold() {
    PlaySave::UseTurnGold();
}

// Removes prize boxes in two passes: those below the holder object, then those still referenced by
// the three lists. The lists are emptied as well, so no reference to a destroyed box stays in
// them.
void GameMgr::DestroyRewardBox() {
    if (eng::GameObject* holder = eng::GameObject::Find(PlayNames::kPrizeReward))
        for (PrizeBox_Base* box : holder->GetComponentsInChildren<PrizeBox_Base>(true))
            if (box->gameObject() != holder) eng::Destroy(box->gameObject());
    for (auto* list : {&listPrizeSilver, &listPrizeGold, &listPrizeRainbow}) {
        for (auto& box : *list)
            if (box) eng::Destroy(box->gameObject());
        list->clear();
    }
}

void GameMgr::initBallTouchFunc() {
    // An empty handler keeps the list from being empty; handlers that are already registered stay
    // as they are.
    if (delBallTouchHandler.empty()) delBallTouchHandler.push_back([] {});
}

// Sets StartGameLevel from the saved turn, falling back to 1 when the text does not parse or the
// stage's table does not offer that turn. The value decides how many balls initBall makes.
void GameMgr::initStartTurn() {
    std::string saved = PlaySave::StartStageTurn();
    std::optional<int> turn = ParseStartTurn(saved);
    // A damaged saved turn must not stop the game: it starts from the first turn. A turn the tables do not
    // offer would make one ball per turn up front, without bound.
    if (!turn) {
        eng::Debug::LogWarning("Start turn \"" + saved + "\" is not a turn number; starting at turn 1");
    } else if (!SaveTables::IsStartTurn(PlaySave::StartStage(), *turn)) {
        eng::Debug::LogWarning("Start turn " + saved +
                               " is past the start turns of start_level_turn; starting at turn 1");
        turn.reset();
    }
    StartGameLevel = turn.value_or(1);
    // GameLevel begins one below the start turn: an accepted turn of 51 gives StartGameLevel 51
    // and GameLevel 50.
    GameLevel = StartGameLevel - 1;
    eng::Debug::Log("Start Stage = " + std::to_string(StartGameLevel));
}

void GameMgr::initGoldProperty() {
    set_fGetGold(0);
    if (UIMgr()) UIMgr()->SetGetGoldLabel();
    set_GoldNum(0);
}

void GameMgr::initFirstBall_Create_setPos() {
    vecFirstBallPositon = {0, fBallPosY, 0};
    if (!BallMgr()) return;
    // The launch ball is set first, so that registering does not hide it.
    eng::GameObject* ball = ComMethod::CreatePrefab(std::string(PlayNames::kBall), vecFirstBallPositon);
    if (!ball) return;
    set_ObjFirstDownBall(ball);
    BallMgr()->CreateBall(ball, 1);
    if (eng::GameObject* all = eng::GameObject::Find(PlayNames::kAllBall))
        ball->transform()->SetParent(all->transform());
    // The name is the size of the list after CreateBall, the same naming by place that MakeBall
    // uses.
    ball->set_name(std::to_string(BallMgr()->ListBall().size()));
}

void GameMgr::initBall(eng::Vector3 position) {
    // The loop starts at 1 because the launch ball already counts as one: start turn 5 makes 4
    // more, 5 in all. Start turn 1 makes none.
    if (BallMgr() && StartGameLevel > 1)
        for (int i = 1; i < StartGameLevel; ++i)
            BallMgr()->MakeBall(position);
    set_PlusBallCount(0);
}

// Replaces the mode component on the holder with the one the saved stage needs, GameModeArrow for
// "Arrow" and GameModeNormal otherwise. Without a holder the current mode stays in place.
void GameMgr::SetNomalMode() {
    eng::GameObject* holder = eng::GameObject::Find(PlayNames::kGameMode);
    if (!holder) return;
    for (GameModeNormal* old : holder->GetComponents<GameModeNormal>())
        eng::Destroy(old);
    GameModeBase* mode = PlaySave::StartStage() == "Arrow" ? holder->AddComponent<GameModeArrow>()
                                                           : holder->AddComponent<GameModeNormal>();
    GMNormal = mode;
    // The mode's own values are set before it becomes the current mode, the reverse of the order
    // in ChangeGameMode.
    mode->initLocalValue();
    set_GameMode(mode);
}

void GameMgr::initBestScore() {
    if (UIMgr()) UIMgr()->SetBestScore(ParseStartTurn(PlaySave::StartStageBestLevel()).value_or(0));
}

// First link of the start chain: walk, EndPlayWalkAni, PlayStartAni, EndPlayStartAni, GameStart. A
// missing animation skips to the next link, so the game starts even without it.
void GameMgr::PlayWalkAni() {
    if (UIMgr()) UIMgr()->NotTouchReturnBtn();
    eng::SkeletonAnimation* witch = AniMgr() ? AniMgr()->WitchAni.get() : nullptr;
    if (!witch) {
        EndPlayWalkAni();
        return;
    }
    witch->gameObject()->SetActive(true);
    // Has to precede SetAnimation, since a forced rebuild replaces the animation state and would
    // drop an entry set earlier.
    witch->Initialize(true);
    // Played without looping: Complete is raised at the end of each cycle, so a loop would run the
    // rest of the chain again and again.
    auto entry = witch->state().SetAnimation(0, "walk", false);
    eng::Ref<GameMgr> self(this);
    entry->Complete.Add([self](eng::TrackEntry&) {
        // The callback may outlive this object, so it holds a Ref and tests it instead of using a
        // bare this.
        if (self) self->EndPlayWalkAni();
    });
}

void GameMgr::EndPlayWalkAni() {
    // The witch idles in a loop from here on, while the start animation plays.
    if (AniMgr() && AniMgr()->WitchAni) AniMgr()->WitchAni->state().SetAnimation(0, "wait", true);
    PlayStartAni();
}

void GameMgr::PlayStartAni() {
    eng::SkeletonAnimation* ani = AniMgr() ? AniMgr()->GameStartAni.get() : nullptr;
    // Played before the check below, so the sound is heard even when there is no start animation.
    if (SoundMgr()) SoundMgr()->PlaySfxSound(SoundMgr::eSound::IngameStart);
    if (!ani) {
        EndPlayStartAni();
        return;
    }
    ani->gameObject()->SetActive(true);
    auto entry = ani->state().SetAnimation(0, "animation", false);
    eng::Ref<GameMgr> self(this);
    entry->Complete.Add([self](eng::TrackEntry&) {
        if (self) self->EndPlayStartAni();
    });
}

// Last link of the chain: hides the start animation and hands control to the mode chosen in
// SetNomalMode.
void GameMgr::EndPlayStartAni() {
    if (AniMgr() && AniMgr()->GameStartAni) AniMgr()->GameStartAni->gameObject()->SetActive(false);
    if (GameMode()) GameMode()->GameStart();
}

// Switches to a mode that already exists and records its kind in eModeName. A null mode is
// allowed: the kind becomes None, and the forwarding methods below then do nothing.
void GameMgr::ChangeGameMode(GameModeBase* mode) {
    eModeName = mode ? mode->ModeKind() : ModeName::None;
    set_GameMode(mode);
    if (mode) mode->initLocalValue();
}

TutorialTarget* GameMgr::SceneTutorial() {
    // Once the flag is set, the stored result is final, even if it is null; until then each call
    // searches the scene again.
    if (tutorialLooked_) return tutorial_.get();
    tutorial_ = TutorialTarget::InScene();
    // The scene's objects are all there once its first game has begun.
    tutorialLooked_ = GameLevel >= 1;
    return tutorial_.get();
}

// Not a pure test: when the given state is the tutorial's current step, it also opens the pop-up
// before returning true. A finished tutorial is ruled out first, which spares the scene search.
bool GameMgr::isPlayTutorial(TutorialState state) {
    if (PlaySave::TutorialDone()) return false;
    TutorialTarget* tutorial = TutorialTarget::InScene();
    if (!tutorial) return false;
    eng::Debug::Log("tutorial.nTutorialCount " + std::to_string(static_cast<int>(tutorial->Step())) +
                    " a_nCount =" + std::to_string(static_cast<int>(state)));
    if (state != tutorial->Step()) return false;
    tutorial->SetPopUp();
    return true;
}

void GameMgr::TouchRoutine() {
    if (GameMode()) GameMode()->TouchPossible();
}
void GameMgr::TouchPossible() {
    if (GameMode()) GameMode()->TouchPossible();
}
void GameMgr::TouchNotPossible() {
    if (GameMode()) GameMode()->TouchNotPossible();
}
void GameMgr::SkillRoutine() {
    // Passes false, so this call lifts the skill touch block.
    if (GameMode()) GameMode()->SkillTouchBlock(false);
}
void GameMgr::FireBall() {
    if (GameMode()) GameMode()->FireBall();
}
void GameMgr::DownCollisionCountCheck(eng::GameObject* ball) {
    if (GameMode()) GameMode()->DownCollisionCountCheck(ball);
}
