#include "characters/GameModeChocolateBall.h"

#include "characters/ChocolateballSkill.h"
#include "common/AniMgr.h"
#include "play/BallMgr.h"

namespace {
void PlayActAni(const char* name) {
    if (AniMgr* ani = GameMgr::Instance()->AniMgr(); ani && ani->ActSkillAni)
        ani->ActSkillAni->state().SetAnimation(0, name, true);
}
}  // namespace

void GameModeChocolateBall::DoFireBall() {
    // Left in place for the rest of the scene: every later launch ends on the figure's wait.
    if (_BallMgr) _BallMgr->ActFinishFireBall = [] { PlayActAni("wait"); };
    PlayActAni("active");
    TouchNotPossible();
    if (_BallMgr) _BallMgr->FireBall();
}

void GameModeChocolateBall::GameAgain() {
    if (MySkill) {
        MySkill->DeleteBall();
        MySkill->SkillEnd();
    }
    HandBackNextTurn();
}

void GameModeChocolateBall::BallReturn() {
    if (MySkill) {
        MySkill->DeleteBall();
        MySkill->SkillEnd();
    }
    GameModeBase::BallReturn();
}
