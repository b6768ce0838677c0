#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/res/Resources.h"

class BallCtrl;

// Owns the player's balls: the ordered list, the aim and its guide, the volley launcher, the late push of
// slow balls and the merging into stronger balls.
class BallMgr : public eng::Component {
  public:
    static constexpr int BallMaximum = 120;
    static constexpr float kLaunchGap = 50.f;
    static constexpr float kSpeedNormal = 50000.f;
    static constexpr float kSpeedUp = 80000.f;
    static constexpr float kSlowPush = 30000.f;
    static constexpr float kSlowSpeed = 1100.f;
    static constexpr int kDotCount = 30;
    static constexpr float kDotGap = 30.f;

    int BallPowerLevel = 1;
    float speed = kSpeedNormal;
    // Kept for the tuning panel only: balls fly without gravity whatever it says.
    float GravityScale = 0;
    int nFireCount = 0;
    eng::Ref<eng::GameObject> ObjFireCurrent, ObjFirePre;
    eng::RoutineHandle FireCoroutine, BallSpeedCoroutine;
    std::function<void()> ActafterRandom_2;
    std::function<void()> ActFinishFireBall;
    float qtFireRotate = 0;
    eng::Vector3 vecFireRight;
    float minAngle = 10, maxAngle = 170;
    float TouchAngle = 0, beforeAngle = 0;
    eng::Prefab objDot;
    std::vector<eng::Ref<eng::GameObject>> ListDot;
    eng::Vector3 vecGuide;
    eng::Vector3 vecBottomWall, vecTopWall;
    eng::Vector3 posTemp, TouchPosTemp;
    bool isBottom = false, isTop = false, isCollectTouch = false;

    const std::vector<eng::Ref<eng::GameObject>>& ListBall() const { return listBall_; }
    void set_ListBall(std::vector<eng::Ref<eng::GameObject>> list) { listBall_ = std::move(list); }

    void Start() override { init(); }
    void init();
    void initFirst() { BallPowerLevel = 1; }
    void CreateBall(eng::GameObject* ball, int power);
    void CheckBallCount();
    void initGame();
    void initBallSpeed() { speed = kSpeedNormal; }
    void initOneBallPosition(eng::GameObject* ball);
    void RestartBallMgr();

    // The aim from the launch ball to a world point, clamped to [minAngle, maxAngle].
    static float ClampAngle(float a, float minAngle, float maxAngle);
    void GetTouchAngle(eng::Vector2 screenPoint);
    bool CheckAngle() const;
    void DrawGuide();
    void DisableDrawGuide();
    void SetActiveArrow(bool on);

    void FireBall();
    void Random_2Mode();
    void ActAfterRandomMode2();
    void StopFireBall();
    void BallSpeedUp();

    bool isSkillTouch(eng::Vector2 screenPoint);
    // The same test on the current pointer, without a log line.
    bool isSkillTouch();
    bool isUseSkill() const;

    // A new ball from the template at `position`, registered with power 1 and named by its place.
    eng::GameObject* MakeBall(eng::Vector3 position);
    static void SetBallPower(eng::GameObject* ball, int power);
    static void SetBallPicture(eng::GameObject* ball, const std::string& sprite);

  private:
    void UpgradeLevel();
    std::string MergedPicture(int level) const;
    void MoveFirstDownBall();
    void initBallPower();
    void RemoveLast(int count);
    eng::Routine FireRoutine();
    eng::Routine SpeedUpRoutine();
    eng::Routine WaitChameleons();

    std::vector<eng::Ref<eng::GameObject>> listBall_;
};
