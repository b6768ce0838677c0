// The end of a game: the tutorial steps after a row move, the payout, the in-game options and the
// chameleon turn with touch back.
#include <cmath>

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/CharMgr.h"
#include "characters/CoinQueenSkill.h"
#include "characters/PretzelSkill.h"
#include "common/PlayGSMgr.h"
#include "common/TutorialTarget.h"
#include "data/DataMgr.h"
#include "data/ExpLevelData.h"
#include "data/GoldLevelData.h"
#include "data/GoldRatioData.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/BoxCollider.h"
#include "play/AdsCtrl.h"
#include "play/GameModeBase.h"
#include "play/GameOverCtrl.h"
#include "play/PlayOptionCtrl.h"
#include "play/UIMgr.h"
#include "save/UserData.h"

namespace {

// The summed value of a turn: the table's row, or the last row extended by its per-turn value.
template <class Row>
float SumOf(const std::vector<Row>& rows, const TableDict<int32_t, Row>& dic, int32_t turn, float Row::*sum,
            float Row::*each) {
    // A turn listed in the table uses its own sum; the formula below serves turns past the end.
    if (const Row* row = dic.Find(turn)) return row->*sum;
    if (rows.empty()) return 0;
    const Row& last = rows.back();
    // If the last row is turn 100 with sum 500 and a per-turn value of 10, turn 103 gives 500 + 10
    // * 3 = 530.
    const int32_t past = turn - last.turn;
    return last.*sum + last.*each * static_cast<float>(past);
}

bool ButtonOn(eng::GameObject* obj) {
    auto* box = obj ? obj->GetComponent<eng::BoxCollider>() : nullptr;
    return box && box->enabled();
}

// Null when the panel is not set or has no GameOverCtrl; callers have to test it.
GameOverCtrl* ResultsPanel() {
    eng::GameObject* panel = GameMgr::Instance()->ObjGameOver.get();
    return panel ? panel->GetComponent<GameOverCtrl>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- tutorial steps

bool GameModeBase::isTutorialPlay() {
    eng::Debug::Log("Logic isTutorialPlay");
    // The only way to return false. Until the tutorial is finished each path below returns true,
    // having either started a step or opened the gates itself.
    if (UserData::Tutorial().isTutorial()) return false;
    GameMgr& g = gm();
    using TS = TutorialState;
    const std::pair<TS, const char*> steps[] = {
        {TS::intro, "intro"}, {TS::Skip, "Skip"}, {TS::GameOver, "GameOver"}};
    // Tried in this order, and the first step that reports it has started ends the check, so at
    // most one of them shows per row move.
    for (const auto& [step, name] : steps)
        if (g.isPlayTutorial(step)) {
            eng::Debug::Log(std::string("Logic isPlayTutorial ") + name);
            return true;
        }
    if (InTutorialStep(TS::Skillready)) {
        eng::Debug::Log("Logic isPlayTutorial Skillready");
        bool ready = false;
        if (_CharMgr)
            for (Character* c : _CharMgr->GetCharacter())
                if (c->skill && c->skill->SkillTurn == 0) ready = true;
        // One ready skill is enough. The step's result is not needed here, since the turn is left
        // to the tutorial either way.
        if (ready) {
            g.isPlayTutorial(TS::Skillready);
            eng::Debug::Log("Logic Skillready -------------  Skillready popup");
            return true;
        }
        eng::Debug::Log("Logic Skillready ------------- not Skillready ");
    } else {
        const TutorialTarget* t = TutorialTarget::InScene();
        eng::Debug::Log("Logic isPlayTutorial " + std::to_string(t ? static_cast<int>(t->Step()) : 0));
    }
    // No step took over, so the player gets the aim, the skill buttons and the return button back
    // here; GameOverCheck will not do it after a true.
    g.TouchRoutine();
    g.SkillRoutine();
    if (_UIMgr) _UIMgr->TouchReturnBtn();
    return true;
}

// ---------------------------------------------------------------- first sightings

bool GameModeBase::isFirstShowBox() {
    // A working copy: the flag is set in it and the whole record is then stored, so leaving early
    // changes nothing.
    InGameBoxDescribe seen = UserData::IngameBox();
    if (seen.AllBox || !_BlockMgr || _BlockMgr->BlockParent.empty() || !_BlockMgr->BlockParent.back())
        return false;
    // Pairs the saved flag of a kind with the test that recognises it. The array index doubles as
    // the number passed to SetActiveIngameBox, so reordering the entries would show the wrong box.
    struct Kind {
        bool InGameBoxDescribe::*flag;
        bool (*is)(PoolMgr::BlockType);
    };
    // In box-number order.
    static constexpr Kind kKinds[UIMgr::kIngameBoxes] = {
        {&InGameBoxDescribe::bPrizeBox, &BlockMgr::isPrizeBlock},
        {&InGameBoxDescribe::bSkilBox, &BlockMgr::isSkillBlock},
        {&InGameBoxDescribe::bPowerBox, &BlockMgr::isPowerBlock},
        {&InGameBoxDescribe::bCoinBox, &BlockMgr::isCoinBlock},
        {&InGameBoxDescribe::bHoneyBox, &BlockMgr::isHoneyBlock},
        {&InGameBoxDescribe::bBlackHole, &BlockMgr::isBlackHoleBlock},
        {&InGameBoxDescribe::bLockBox, &BlockMgr::isLockBlock},
        {&InGameBoxDescribe::bSlotBox, &BlockMgr::isSlotBlock}};
    eng::GameObject* row = _BlockMgr->BlockParent.back()->gameObject();
    // Stops at the first unseen kind, so one call shows one box. If the row holds a new prize
    // block and a new coin block, the one that comes first among the children is shown and the
    // other stays unmarked.
    for (BlockBaseCtrl* block : row->GetComponentsInChildren<BlockBaseCtrl>(false))
        for (int box = 0; box < UIMgr::kIngameBoxes; ++box) {
            bool& flag = seen.*kKinds[box].flag;
            if (flag || !kKinds[box].is(block->BlockType())) continue;
            SetIngameBox(flag, box);
            // The box's upload takes its body on a later frame: it carries the flag stored here.
            UserData::set_IngameBox(seen);
            return true;
        }
    return false;
}

void GameModeBase::SetIngameBox(bool& flag, int box) {
    flag = true;
    if (_UIMgr) _UIMgr->SetActiveIngameBox(box);
}

// ---------------------------------------------------------------- game over and payout

void GameModeBase::GameOver() {
    // A rescue that does not fire falls through to the continue offer.
    if (TryRescue()) return;
    // Both gates close before the offer or the results appear, so no shot or skill can start
    // behind them.
    TouchNotPossible();
    SkillTouchBlock(true);
    GameMgr& g = gm();
    eng::GameObject* panel = g.UIMgr() ? g.UIMgr()->ObjAdsPopUp.get() : nullptr;
    AdsCtrl* offer = panel ? panel->GetComponent<AdsCtrl>() : nullptr;
    // The continue offer needs a finished tutorial, a panel with an AdsCtrl and bOnce() still
    // false; in all other cases the results come at once.
    if (!UserData::Tutorial().isTutorial() || !offer || offer->bOnce()) {
        GameResultPopUp();
        return;
    }
    panel->SetActive(true);
}

bool GameModeBase::TryRescue() {
    if (!_CharMgr) return false;
    for (Character* c : _CharMgr->GetCharacter()) {
        auto* rescue = c->skill ? c->skill->GetComponent<PretzelSkill>() : nullptr;
        if (!rescue) continue;
        // A rescue that is already spent ends the search, and the game over goes on.
        if (rescue->bOnce) return false;
        // ActiveSkill may decline, so bSkillCurrentUse() is read afterwards to learn whether it
        // really started.
        rescue->ActiveSkill();
        // A refusing gate leaves the game over to go on as without a rescue.
        if (!rescue->bSkillCurrentUse()) return false;
        return true;
    }
    return false;
}

void GameModeBase::GameResultPopUp() {
    GameMgr& g = gm();
    UserData* user = UserData::Instance();
    // The payout, the experience and the next start turn reach the file together.
    eng::PrefsBatch batch;
    // Worked out before anything is saved, from the turns played since the start turn.
    const float gold = CalcGameOverGold();
    const int32_t score = _UIMgr ? _UIMgr->GetScore() : g.GameLevel;
    // A saved level that does not parse counts as 0, so a positive score replaces it. An equal
    // score is not stored again.
    if (GameMgr::ParseStartTurn(UserData::StartStageBestLevel()).value_or(0) < score)
        user->SetUserBestScore(score);
    PlayGSMgr::Instance()->GameScoreAchievement();
    PlayGSMgr::Instance()->Android_SetLeaderScore();
    // Collected gold joins the turn gold before the bonus is taken, so the bonus covers both: 80
    // from turns and 20 collected give 100, and a bonus of 30.
    const auto nGold = eng::Mathf::SaturatingCast<int32_t>(gold + g.fGetGold());
    const int32_t bonus = CalcCoinQueen(nGold);
    eng::Debug::Log("nAllGold = " + std::to_string(nGold) + "nCoinQueenGold = " + std::to_string(bonus));
    // Widened to 64 bits before the addition, as two large 32-bit values could overflow.
    user->SetCoin(static_cast<int64_t>(nGold) + bonus);
    GameOverCtrl* panel = ResultsPanel();
    // Must run before SetUserLevel, so that the panel has the level and experience from before
    // this game to compare with.
    if (panel) {
        panel->nPreUserLevel = UserData::UserLevel();
        panel->nPreUserCurrentExp = UserData::CurrentLevelExp();
    }
    user->SetUserLevel(CalcGameOverExp());
    // A locked start turn has a price, and the restart button depends on whether the player can
    // pay it. Coin() is read after SetCoin, so this game's payout is already handed over when the
    // two are compared.
    if (UserData::StartStageTurnLock() == UserData::strLock) {
        const int64_t price = user->GetStageGold(UserData::StartStageTurnIDX());
        // Having exactly the price is enough: at a price of 500, 499 coins disable the restart and
        // 500 allow it. Only the player who cannot pay goes through Turn_1_UserData in this
        // branch.
        if (UserData::Coin() < price) {
            GameOverRestartButtonDisable(false);
            user->Turn_1_UserData();
        } else {
            GameOverRestartButtonDisable(true);
        }
    } else {
        user->Turn_1_UserData();
        GameOverRestartButtonDisable(true);
    }
    // Closes the batch before SaveData, so the values set above are written before the save
    // begins.
    batch.Commit();
    user->SaveData();
    // Set before the panel is shown, so its total is in place when it opens.
    if (panel) panel->set_lnBounsGold(static_cast<int64_t>(nGold) + bonus);
    if (g.ObjGameOver) g.ObjGameOver->SetActive(true);
}

// Pays the difference between two running sums, so the start turn's own share is left out: sums of
// 300 now and 100 at the start with a ratio of 0.5 pay 100. Without the ratio table the result is
// 0.
float GameModeBase::CalcGameOverGold() const {
    const GameMgr& g = gm();
    const int32_t start = std::max(g.StartGameLevel, 1);
    DataMgr* data = DataMgr::Instance();
    const float ratio = data && data->DataGoldRatio ? data->DataGoldRatio->fGoldRatio : 0.f;
    return (GetGoldSum(g.GameLevel) - GetGoldSum(start)) * ratio;
}

// The bonus is 30 percent of the payout, given once however many characters carry the skill, and 0
// if none does.
int32_t GameModeBase::CalcCoinQueen(int32_t a_nGold) const {
    const auto bonus = eng::Mathf::SaturatingCast<int32_t>(static_cast<float>(a_nGold) * 0.3f);
    if (_CharMgr)
        for (Character* c : _CharMgr->GetCharacter())
            if (c->skill && c->skill->GetComponent<CoinQueenSkill>()) return bonus;
    return 0;
}

// Same difference of sums as the gold, but without a ratio; a game that ends on its start turn
// earns 0.
int32_t GameModeBase::CalcGameOverExp() const {
    const GameMgr& g = gm();
    const int32_t start = std::max(g.StartGameLevel, 1);
    return eng::Mathf::SaturatingCast<int32_t>(GetExpSum(g.GameLevel) - GetExpSum(start));
}

// A missing table gives 0 for each turn, so the payout built from the difference is 0 as well.
float GameModeBase::GetGoldSum(int32_t turn) {
    DataMgr* data = DataMgr::Instance();
    const GoldLevelData* t = data ? data->DataGoldLevel.get() : nullptr;
    if (!t) return 0;
    return SumOf(t->rootData.GoldLevelClass.ListGoldLevelData, t->dicData, turn,
                 &GoldLevelDataClass::turngold_sum, &GoldLevelDataClass::turngold_private);
}

float GameModeBase::GetExpSum(int32_t turn) {
    DataMgr* data = DataMgr::Instance();
    const ExpLevelData* t = data ? data->DataExpLevel.get() : nullptr;
    if (!t) return 0;
    return SumOf(t->rootData.ExpLevelClass.ListExpLevelData, t->dicData, turn,
                 &ExpLevelDataClass::turnexp_sum, &ExpLevelDataClass::turnexp_private);
}

void GameModeBase::GameOverRestartButtonDisable(bool usable) {
    if (GameOverCtrl* panel = ResultsPanel()) panel->SetActiveRestartButton(usable);
}

// ---------------------------------------------------------------- in-game options

void GameModeBase::ActiveOption() {
    GameMgr& g = gm();
    ::UIMgr* ui = g.UIMgr();
    eng::GameObject* panel = ui ? ui->objPlayOption.get() : nullptr;
    if (!panel || !panel->activeSelf()) {
        // The state must be read before the buttons and touch are switched off below, or closing
        // would restore them as off. It is kept in this mode object, so the same mode has to open
        // and close the panel.
        pauseState_.timeScale = eng::Time::timeScale();
        pauseState_.touch = ui && ui->objTouchControl && ui->objTouchControl->activeSelf();
        pauseState_.returnButton = ui && ButtonOn(ui->objReturnButton.get());
        pauseState_.optionButton = ui && ButtonOn(ui->OptionBtn.get());
        eng::Time::set_timeScale(0);
        if (ui) {
            ui->NotTouchReturnBtn();
            ui->NotTouchOptionBtn();
        }
        TouchNotPossible();
        if (panel) panel->SetActive(true);
        return;
    }
    // The quit question closes alone, and the game stays paused behind the panel.
    if (auto* option = panel->GetComponent<PlayOptionCtrl>();
        option && option->objYesNoPopUp && option->objYesNoPopUp->activeSelf()) {
        option->objYesNoPopUp->SetActive(false);
        return;
    }
    // Puts back what was found on opening: a button that was already off stays off, and a time
    // scale of 2 returns as 2, not 1. ui cannot be null here, because panel was taken from it.
    panel->SetActive(false);
    eng::Time::set_timeScale(pauseState_.timeScale);
    if (pauseState_.returnButton) ui->TouchReturnBtn();
    if (pauseState_.optionButton) ui->TouchOptionBtn();
    if (pauseState_.touch) TouchPossible();
}

// ---------------------------------------------------------------- chameleon turn

void GameModeBase::CheckCameleon() {
    if (!_BlockMgr) return;
    for (auto& row : _BlockMgr->BlockParent) {
        if (!row) continue;
        // Only shown chameleons change; a hidden one (changed this volley) would never finish.
        for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
            c->DoChameleon(row.get());
    }
    // Started after each chameleon has been told to change, so the routine does not find an idle
    // board and open the gates too early.
    StartCoroutine(CRCameleon());
}

// Looks again every frame until no shown chameleon is still changing, then gives control back to
// the player. Rows are read anew each time, so one removed meanwhile does not hold up the wait,
// and a board without chameleons passes at once.
eng::Routine GameModeBase::CRCameleon() {
    for (;;) {
        bool busy = false;
        if (_BlockMgr)
            for (auto& row : _BlockMgr->BlockParent)
                if (row)
                    for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                        if (!c->isCreateFinish) busy = true;
        if (!busy) break;
        co_await eng::NextFrame{};
    }
    // Runs only when the wait ends by itself; if the routine is stopped, as a restart does, these
    // gates are not opened from here.
    gm().TouchRoutine();
    gm().SkillRoutine();
    if (_UIMgr) _UIMgr->TouchReturnBtn();
}
