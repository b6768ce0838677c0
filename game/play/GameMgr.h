/*
 * Holds the state that the turn code shares through Instance(): manager references, the current
 * mode, the turn number and the ball, gold and prize counts. A turn start raises GameLevel, turns
 * PlusBallCount into new balls and spends GoldNum on coins, and the end of the game pays out from
 * GameLevel, StartGameLevel and fGetGold. Modes copy the manager references in
 * GameModeBase::initLocalValue, so a manager set after that call is not seen through a mode's own
 * copy until it runs again.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/BoardReadout.h"
#include "common/TutorialState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "rewards/WonPrizes.h"

class BlockMgr;
class BallMgr;
class CharMgr;
class PoolMgr;
class UIMgr;
class AniMgr;
class SoundMgr;
class CalcBlock;
class DataMgr;
class GameModeBase;
class PrizeBox_Base;
class TutorialTarget;

// The hub of a game scene: the managers, the current game mode, the turn number and the counters every
// part of the scene shares. It decides nothing about turns; the game modes do.
class GameMgr : public WonPrizes, public BoardReadout {
  public:
    enum class ModeName { None = 0, Cookie = 1, Macaron = 2, Milktea = 3, Chocoball = 4, Eggtart = 5 };
    using BallTouchHandler = std::function<void()>;

    // GameModeBase::gm() dereferences this without a test, so the instance must exist before a
    // mode operation runs.
    static GameMgr* Instance();

    std::vector<BallTouchHandler> delBallTouchHandler;
    // One-shot block effects: each entry is a list owned elsewhere (the power boxes' queue).
    std::vector<std::vector<eng::Ref<eng::GameObject>>*> ListOneBlockSkill;
    // Holds its inner lists by value, unlike ListOneBlockSkill, whose pointers must be taken out
    // before the lists they point at go away.
    std::vector<std::vector<eng::Ref<eng::GameObject>>> ListAllBlockSkill;
    // The turn number, raised by one in GameModeBase::initSetting before the turn's other steps
    // read it.
    int GameLevel = 0;
    eng::Ref<eng::GameObject> ObjGameOver;
    eng::Vector3 vecFirstBallPositon;
    eng::Ref<eng::GameObject> objUIBallTarget;
    int DeleteBlockPoint = 0;
    // Launch height used at a turn start when no first landed ball is recorded; the launch point
    // is then (0, fBallPosY, 0).
    float fBallPosY = -406.f;
    // The mode that skill modes hand back to. It can be the row preview instead of the normal
    // mode, so test isRowPreview() before treating it as one.
    eng::Ref<GameModeBase> GMNormal;
    eng::Vector3 vecFirstBallDownPos;
    std::string strBallTag = "BALL";
    // Baseline of the payout: only what the turn tables add after this turn is paid, and values
    // below 1 count as 1 there.
    int StartGameLevel = 1;
    int AllBallCount = 0;
    // Refilled with false at each turn start but not resized there, so its length has to be set
    // elsewhere.
    std::vector<bool> bSugarCombo;
    int nPreTurnBestScore = 0;
    int nPreTotalScore = 0;
    // While one of these three lists has an entry, a turn start opens the prize popup instead and
    // GameLevel stays as it is.
    std::vector<eng::Ref<PrizeBox_Base>> listPrizeGold, listPrizeSilver, listPrizeRainbow;
    std::size_t RainbowPrizes() const override { return listPrizeRainbow.size(); }
    std::size_t GoldPrizes() const override { return listPrizeGold.size(); }
    std::size_t SilverPrizes() const override { return listPrizeSilver.size(); }
    const eng::Prefab* SkillActTemplate() const override;
    int32_t VolleyBallPower() const override;
    ModeName eModeName = ModeName::None;

    GameModeBase* GameMode() const { return gameMode_.get(); }
    void set_GameMode(GameModeBase* m);

    ::BlockMgr* BlockMgr() const { return blockMgr_.get(); }
    void set_BlockMgr(::BlockMgr* m);
    ::BallMgr* BallMgr() const { return ballMgr_.get(); }
    void set_BallMgr(::BallMgr* m);
    ::CharMgr* CharMgr() const { return charMgr_.get(); }
    void set_CharMgr(::CharMgr* m);
    ::PoolMgr* PoolMgr() const { return poolMgr_.get(); }
    void set_PoolMgr(::PoolMgr* m);
    ::DataMgr* DataMgr() const { return dataMgr_.get(); }
    void set_DataMgr(::DataMgr* m);
    ::UIMgr* UIMgr() const { return uiMgr_.get(); }
    void set_UIMgr(::UIMgr* m);
    ::AniMgr* AniMgr() const { return aniMgr_.get(); }
    void set_AniMgr(::AniMgr* m);
    ::SoundMgr* SoundMgr() const { return soundMgr_.get(); }
    void set_SoundMgr(::SoundMgr* m);
    ::CalcBlock* CalcBlock() const { return calcBlock_.get(); }
    void set_CalcBlock(::CalcBlock* m);

    // Balls owed to the player; the next turn start makes them at the launch point and sets this
    // back to 0.
    int PlusBallCount() const { return plusBallCount_; }
    void set_PlusBallCount(int v) { plusBallCount_ = v; }
    eng::GameObject* ObjFirstDownBall() const { return objFirstDownBall_.get(); }
    void set_ObjFirstDownBall(eng::GameObject* b) { objFirstDownBall_ = b; }
    int DownBallCount() const { return downBallCount_; }
    void set_DownBallCount(int v) { downBallCount_ = v; }
    // The object that blocks the skill buttons: active means blocked.
    eng::GameObject* ObjSkillBlock() const { return objSkillBlock_.get(); }
    void set_ObjSkillBlock(eng::GameObject* o) { objSkillBlock_ = o; }
    // Coins still to be placed on the board; CRGold counts it down, and the coin that brings it to
    // 0 carries the turn on.
    int GoldNum() const { return goldNum_; }
    void set_GoldNum(int v) { goldNum_ = v; }
    // Gold added to the turn gold at the payout, before the 30 percent bonus is worked out.
    float fGetGold() const { return fGetGold_; }
    void set_fGetGold(float v) { fGetGold_ = v; }

    void Awake() override;
    void Update() override;

    void SetBackGround();
    void initFirst();
    void UseTurnGold();
    void DestroyRewardBox();
    void initBallTouchFunc();
    void initStartTurn();
    void initGoldProperty();
    void initFirstBall_Create_setPos();
    void initBall(eng::Vector3 position);
    void SetNomalMode();
    void initBestScore();
    void PlayWalkAni();
    void EndPlayWalkAni();
    void PlayStartAni();
    void EndPlayStartAni();
    void ChangeGameMode(GameModeBase* mode);
    // Callers take true to mean that the tutorial step has taken over, and then leave the touch
    // and skill gates as they are.
    bool isPlayTutorial(TutorialState state);
    // The scene's tutorial, or null; looked up by name once the game has begun (a ball's every hit asks).
    TutorialTarget* SceneTutorial();
    void TouchRoutine();
    void TouchPossible();
    void TouchNotPossible();
    void SkillRoutine();
    void FireBall();
    void DownCollisionCountCheck(eng::GameObject* ball);

    // A saved start turn as a number; nullopt when the text is not a whole number of at least 1.
    static std::optional<int> ParseStartTurn(std::string_view text);

  private:
    eng::Ref<GameModeBase> gameMode_;
    eng::Ref<TutorialTarget> tutorial_;
    // Needed beside tutorial_, which is null both before a lookup and when the scene has no
    // tutorial.
    bool tutorialLooked_ = false;
    eng::Ref<::BlockMgr> blockMgr_;
    eng::Ref<::BallMgr> ballMgr_;
    eng::Ref<::CharMgr> charMgr_;
    eng::Ref<::PoolMgr> poolMgr_;
    eng::Ref<::DataMgr> dataMgr_;
    eng::Ref<::UIMgr> uiMgr_;
    eng::Ref<::AniMgr> aniMgr_;
    eng::Ref<::SoundMgr> soundMgr_;
    eng::Ref<::CalcBlock> calcBlock_;
    int plusBallCount_ = 0;
    eng::Ref<eng::GameObject> objFirstDownBall_;
    int downBallCount_ = 0;
    eng::Ref<eng::GameObject> objSkillBlock_;
    int goldNum_ = 0;
    float fGetGold_ = 0;
};
