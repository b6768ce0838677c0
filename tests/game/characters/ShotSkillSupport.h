#pragma once
// The board scene for the skills that take over the turn's shot: aiming, firing and the ball list.
#include <cmath>
#include <string>

#include "BoardSkillSupport.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"

namespace shottest {

using boardtest::BT;

constexpr int kCreamPuff = 6;
constexpr int kEclair = 11;
constexpr int kEggTarte = 13;
constexpr int kDonut = 14;

struct ShotScene : boardtest::BoardScene {
    using boardtest::BoardScene::BoardScene;

    BallMgr* balls() const { return gm()->BallMgr(); }
    eng::GameObject* launch() const { return gm()->ObjFirstDownBall(); }
    static eng::Vector2 Screen(eng::Vector2 world) {
        eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // Aims from the launch ball at `degrees` and releases: one volley (or shot) in the current mode.
    void Fire(float degrees) {
        eng::Vector3 p = launch()->transform()->position();
        const float r = degrees * eng::Mathf::Deg2Rad;
        const eng::Vector2 at = Screen({p.x + 300 * std::cos(r), p.y + 300 * std::sin(r)});
        h.Touch(eng::test::Harness::Phase::Began, at);
        h.Step();
        h.Touch(eng::test::Harness::Phase::Ended, at);
        h.Step();
    }
    // Uses the skill of the first slot and runs until the aim comes back to the player.
    bool UseToAim(int frames = 600) {
        Use();
        return WaitForAim(frames);
    }
    // Grows the player's list to `count` balls of power `power`, all resting at the launch point.
    void SetBalls(int count, int power = 1) {
        BallMgr* b = balls();
        const eng::Vector3 at = launch()->transform()->position();
        while (static_cast<int>(b->ListBall().size()) < count)
            b->MakeBall(at);
        for (auto& ball : b->ListBall())
            BallMgr::SetBallPower(ball.get(), power);
        gm()->AllBallCount = count;
    }
    // Moves every resting ball (and so the launch point) to x.
    void MoveBalls(float x) {
        for (auto& b : balls()->ListBall()) {
            eng::Vector3 p = b->transform()->position();
            b->transform()->set_position({x, p.y, p.z});
        }
        gm()->vecFirstBallDownPos = launch()->transform()->position();
    }
    // Blocks are placed on the line where new rows come in: moves the row so that its blocks stand
    // `linesLeft` moves from the bottom, as the board shows it between volleys.
    void Settle(ParentBlockCtrl* row, int linesLeft) {
        const float top = board().VecNewBlockPos[0].y;
        const float want = top - board().DownMoveHeight * static_cast<float>(8 - linesLeft);
        eng::Vector3 p = row->transform()->position();
        row->transform()->set_position({p.x, p.y - (top - want), p.z});
    }
    float LineY(int linesLeft) const {
        return board().VecNewBlockPos[0].y - board().DownMoveHeight * static_cast<float>(8 - linesLeft);
    }
    float CellX(int cell) const { return board().VecNewBlockPos[static_cast<size_t>(cell)].x; }
    bool ModeObjectLeft(const char* name) const { return eng::GameObject::Find(name) != nullptr; }
};

}  // namespace shottest
