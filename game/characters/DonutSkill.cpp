/*
 * Creates one strong ball at the launch point and hands it to a new GameModeDonut, which becomes
 * the current mode. The ball is made first, so a missing template can end the use before a mode
 * exists. In that case the mode already running carries on through SkillRoutine.
 */
#include "characters/DonutSkill.h"

#include <algorithm>

#include "characters/GameModeDonut.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"

void DonutSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eTouch);
}

void DonutSkill::doSkill() {
    GameMgr* g = gm();
    eng::Debug::Log("SkillLevelData = " + std::to_string(SkillLevelData));
    eng::GameObject* donut = CreateDonutBall();
    if (!donut) {
        eng::Debug::LogError("No donut ball template \"" + std::string(kBallPath) + "\"");
        EndWithoutEffect();
        if (GameModeBase* mode = g->GameMode()) mode->SkillRoutine();
        return;
    }
    auto* mode = ComMethod::CreateGameMode<GameModeDonut>(GameModeDonut::kName);
    mode->mySkill = this;
    g->ChangeGameMode(mode);
    g->AllBallCount = 1;
    // The mode is given its skill and its ball before Change is called on it.
    mode->objDonutBall = donut;
    mode->Change();
}

eng::GameObject* DonutSkill::CreateDonutBall() {
    GameMgr* g = gm();
    const eng::Vector3 launch = g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                                      : eng::Vector3{0, g->fBallPosY, 0};
    // The ball takes x and z from the launch ball, while its height is fixed by kBallY.
    eng::GameObject* donut = ComMethod::CreatePrefabPosition(kBallPath, {launch.x, kBallY, launch.z});
    if (!donut) return nullptr;
    if (eng::GameObject* all = eng::GameObject::Find(PlayNames::kAllBall))
        donut->transform()->SetParent(all->transform());
    const int count = g->BallMgr() ? static_cast<int>(g->BallMgr()->ListBall().size()) : 0;
    // The power comes from the number of balls in the list, not from their powers, and is raised
    // to 1 when the share comes out as 0.
    if (auto* c = donut->GetComponent<BallCtrl>())
        c->BallPower = std::max(1, ComMethod::CalcSkillPercent(SkillLevelData, count));
    return donut;
}
