#pragma once
// The skills that make balls of the player's volley power, on the board scene.
#include "BoardSkillSupport.h"
#include "characters/CreateBallSkill.h"
#include "play/BallMgr.h"

namespace balltest {

using boardtest::BoardScene;

constexpr int kChocolate = 1, kCookie = 2, kMilkTea = 3, kMacaron = 4;

inline CreateBallSkill* Family(BoardScene& s) {
    return dynamic_cast<CreateBallSkill*>(s.skill());
}

// Gives the player's volley a total power of `power`, on the launch ball.
inline void SetPower(endtest::EndScene& s, int power) {
    for (auto& b : s.gm()->BallMgr()->ListBall())
        BallMgr::SetBallPower(b.get(), 0);
    BallMgr::SetBallPower(s.gm()->ObjFirstDownBall(), power);
}

// Uses the skill and runs until its effect step has made the balls.
inline bool UseAndWait(BoardScene& s) {
    s.Use();
    return s.h.RunUntil([&] { return s.mode() != s.gm()->GMNormal.get() || !s.skill()->bSkillCurrentUse(); },
                        600);
}

}  // namespace balltest
