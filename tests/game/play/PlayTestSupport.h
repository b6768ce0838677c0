/*
 * Gives the play tests one scene object that starts the game at a chosen turn, aims and fires by
 * touch, and reports the state of the balls. The accessors look the managers up through the
 * "GameMgr" object at each call, so no pointer is cached here. Firing turns an angle into a world
 * point, then a screen point, then a press and a release. The stored stage and turn are written
 * before the scene loads, because the game starts from them.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/TouchControlCtrl.h"
#include "play/UIMgr.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"
#include "tests/game/PrizeReveal.h"

// The real "Play" scene, headless, started at a chosen turn and run up to the first aim.
struct PlayScene {
    GameHarness h;

    // With `toFirstAim` false the scene is only loaded, so a test can watch the start itself.
    explicit PlayScene(const std::string& startTurn = "1", bool toFirstAim = true) {
        UserData::set_StartStage("Sugar");
        UserData::set_StartStageTurn(startTurn);
        h.LoadScene("Play");
        if (toFirstAim) WaitForAim();
    }

    GameMgr* gm() const { return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>(); }
    BallMgr* balls() const { return gm()->BallMgr(); }
    UIMgr* ui() const { return gm()->UIMgr(); }
    GameModeBase* mode() const { return gm()->GameMode(); }
    bool aimOpen() const { return ui()->objTouchControl->activeSelf(); }
    eng::GameObject* launch() const { return gm()->ObjFirstDownBall(); }
    // There is no bounds check: `i` must be below the size of the ball list.
    eng::GameObject* ball(size_t i) const { return balls()->ListBall()[i].get(); }
    static eng::Rigidbody2D* body(eng::GameObject* b) { return b->GetComponent<eng::Rigidbody2D>(); }

    bool WaitForAim(int maxFrames = 1200) {
        return h.RunUntil(
            [this] {
                // Prizes are revealed at each check, before the aim is read, so one that appears
                // partway through the wait is handled too.
                prizetest::RevealPrizes(ui());
                return aimOpen();
            },
            maxFrames);
    }
    // A world point as the screen shows it.
    static eng::Vector2 Screen(eng::Vector2 world) {
        eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // The point 300 units from the launch ball at `degrees`.
    eng::Vector2 AimPoint(float degrees) const {
        eng::Vector3 p = launch()->transform()->position();
        float r = degrees * eng::Mathf::Deg2Rad;
        // 0 degrees points right and 90 straight up: at 90 the point is (p.x, p.y + 300).
        return {p.x + 300 * std::cos(r), p.y + 300 * std::sin(r)};
    }
    // Presses at the world point, then releases there: one aim and one release.
    void PressRelease(eng::Vector2 world) {
        h.Touch(eng::test::Harness::Phase::Began, Screen(world));
        // The press gets a frame of its own, so the game sees it before the release arrives.
        h.Step();
        h.Touch(eng::test::Harness::Phase::Ended, Screen(world));
        h.Step();
    }
    void Fire(float degrees) { PressRelease(AimPoint(degrees)); }
    int Launched() const {
        int n = 0;
        // A ball in flight is active and has a non-kinematic body; one that is back home is
        // kinematic and is not counted.
        for (auto& b : balls()->ListBall())
            if (b && b->activeSelf() && !body(b.get())->isKinematic()) ++n;
        return n;
    }
};
