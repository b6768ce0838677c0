#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "play/GameMgr.h"

namespace eng {
struct Collision2D;
}
class ParentBlockCtrl;
class BlockBaseCtrl;

// The turn engine of the game scene. A turn is a chain of events, each an operation of the current mode:
// turn start, gold placement, new row, row move, game-over test, aim, volley, landings, next turn.
class GameModeBase : public eng::Component {
  public:
    static constexpr float kGatherSeconds = 0.2f;
    static constexpr float kRecallSeconds = 0.02f;
    static constexpr float kGoldGapSeconds = 0.1f;
    static constexpr int kCells = 7;

    eng::Ref<BlockMgr> _BlockMgr;
    eng::Ref<BallMgr> _BallMgr;
    eng::Ref<CharMgr> _CharMgr;
    eng::Ref<PoolMgr> _PoolMgr;
    eng::Ref<DataMgr> _DataMgr;
    eng::Ref<UIMgr> _UIMgr;
    eng::Ref<AniMgr> _AniMgr;
    eng::Ref<CalcBlock> _CalcBlock;
    eng::Ref<GameModeBase> GMNormal;
    int nReturnBallCount = 0;

    // The turn engine's operations; skill modes override a few.
    virtual void ReStart();
    virtual void GameStart();
    virtual void CreateGold();
    virtual void DoFireBall();
    virtual void FireBall();
    virtual void CheckCount(const eng::Collision2D& contact);
    virtual void DownCollisionCountCheck(eng::GameObject* ball);
    virtual void MoveBallToFirstball(eng::GameObject* ball);
    virtual void CheckFirstBallDown();
    virtual void CheckAllBallDown(eng::GameObject* ball);
    virtual void GameAgain();
    virtual void BallReturn();
    virtual void ReturnBallCheck(eng::GameObject* ball);
    // Which kind of skill mode this is, for the block hit sounds.
    virtual GameMgr::ModeName ModeKind() const { return GameMgr::ModeName::None; }
    // Whether the return button does nothing now: in the tutorial's skill step, except where a skill
    // volley flies.
    virtual bool isRecallRefused() const;
    // A restart while this skill mode is current: its own leftovers go (routines, sounds, dragged objects)
    // before its object is removed. The skills clear what they made themselves (Skill::ClearForRestart).
    virtual void ClearMode() {}
    // The brownie's row preview stands in for the normal mode while it feeds its rows: a restart does not
    // end it as a skill mode, and it restarts itself.
    virtual bool isRowPreview() const { return false; }
    // The mode's own cancel control was pressed (only the row preview has one).
    virtual void EndMode() {}
    // The marshmallow's turn takes the item blocks that fly to the bottom; no other mode does.
    virtual bool TakesItemFlights() const { return false; }
    // A block taken that way has arrived.
    virtual void FinishMarshmallow(eng::GameObject* block) {}

    // Gates.
    void TouchPossible();
    void TouchNotPossible();
    void TouchRoutine() { TouchPossible(); }
    void SkillTouchBlock(bool block);
    void SkillRoutine() { SkillTouchBlock(false); }
    void BallShineFalse();
    void BallShineTrue();
    void initLocalValue();
    void GameUpdate() {}

    // Turn start.
    bool CheckPrizeList();
    void InitGame();
    void initCameleon();
    void initSetting();
    void CreateAddBall(eng::Vector3 position);
    void DeleteFreezeHoney();
    void SearchOneBlockSkill();
    void ExcuteOneBlockSkill(std::vector<eng::Ref<eng::GameObject>>& list);
    bool CheckTutoBlockBreak();
    static void ClearBoolArray(std::array<bool, kCells>& flags);
    void SetbCheckBlock(std::array<bool, kCells>& flags, BlockBaseCtrl& block);
    bool CreateBlockGold(std::array<bool, kCells>& flags, ParentBlockCtrl& row);
    void CreateBlockGold(ParentBlockCtrl& row, int cell, bool last);
    // After the turn's gold: the new row comes in (the preview mode brings its own).
    virtual void CoinOnAnimation();
    void CheckBlockParent();
    void SetGoldNum(int count);

    // Volley.
    void AfterFireBall();
    bool isBallSpeedUpState() const;
    bool isVolleyOver() const;
    // Rests a ball on the launch line, turned to `rotationZ`, and counts it.
    void LandBall(eng::GameObject* ball, float rotationZ = 0);
    void ReturnBall(eng::GameObject* ball);
    void ReturnActiveFalseBall(eng::GameObject* ball);

    // After the rows have moved: the game goes on, or the game ends.
    void GameOverCheck();
    bool isNotGameOver() const;
    bool isGameOverBlockType() const;
    void DoEndLinePlay();
    // A block of the end-line row has left it: the row goes once it is empty.
    void EndLineObject();

    // The end of a game: tutorial steps, the payout and the in-game options.
    bool isTutorialPlay();
    // The first sighting of a kind with an info box in the newest row: marks it, stores it and shows its box.
    bool isFirstShowBox();
    void SetIngameBox(bool& flag, int box);
    void GameOver();
    // The one-time rescue of the deck, when it fires; true when it took over the game over.
    bool TryRescue();
    void GameResultPopUp();
    float CalcGameOverGold() const;
    int32_t CalcCoinQueen(int32_t a_nGold) const;
    int32_t CalcGameOverExp() const;
    static float GetGoldSum(int32_t turn);
    static float GetExpSum(int32_t turn);
    void GameOverRestartButtonDisable(bool usable);
    void ActiveOption();
    void CheckCameleon();
    // The scene's tutorial is at `state`; false when the scene has none or the tutorial is done.
    bool InTutorialStep(TutorialState state) const;

  protected:
    GameMgr& gm() const { return *GameMgr::Instance(); }
    void LogVolleyCounts() const;
    // The three ways a skill mode ends its stretch; the skill is ended first by the caller.
    // With the next turn: the mode to return to becomes current and starts the turn.
    void HandBackNextTurn();
    // Within the turn: the mode to return to becomes current, the aim and the skill buttons come back.
    void HandBackSameTurn();
    // This skill mode's object goes at the end of the frame (the normal modes and the one to return to stay).
    void RemoveMode();
    // The start of every restart: a skill in use ends and takes its leftovers with it, and a skill mode
    // that is current hands back and goes.
    void EndSkillInUse();

  private:
    eng::Routine CRGold();
    eng::Routine CRCameleon();
    // What the in-game options found when they opened, put back when they close.
    struct PauseState {
        float timeScale = 1;
        bool touch = false;
        bool returnButton = false;
        bool optionButton = false;
    };
    PauseState pauseState_;
    eng::RoutineHandle goldRoutine_;
};
