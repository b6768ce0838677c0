/*
 * Builds cookie balls hidden and launches them one after another from a coroutine, with no aiming
 * by the player. doSkill switches to GameModeCookie, creates the balls and starts Fire, which
 * walks ListSkillBall. The fireStarted_ flag stays set after the last launch, so StopFire can
 * still remove the balls then, and only once per use.
 */
#include "characters/CookieSkill.h"

#include <string>

#include "characters/GameModeCookie.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void CookieSkill::Awake() {
    CreateBallSkill::Awake();
    initSkillType(CharAniType::eCharAni, CharTouchType::eNone);
    fY = {-400.f, -412.3f, -408.f};
}

void CookieSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Cookie);
}

void CookieSkill::doSkill() {
    GameMgr* g = gm();
    if (eng::GameObject* launch = g->ObjFirstDownBall()) launch->SetActive(false);
    if (::AniMgr* ani = g->AniMgr(); ani && ani->ActSkillAni)
        ani->ActSkillAni->state().SetAnimation(0, "active", true);
    auto* mode = ComMethod::CreateGameMode<GameModeCookie>(GameModeCookie::kName);
    mode->cookieSkill = this;
    g->ChangeGameMode(mode);
    CreateBall(std::nullopt);
    // With no balls Fire is not started and fireStarted_ is not set.
    if (ListSkillBall.empty()) {
        EndWithoutBall(mode);
        return;
    }
    fireStarted_ = true;
    ChocoFire = StartCoroutine(Fire());
    if (::UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
}

void CookieSkill::AddBall(int32_t a_nNum, int32_t BallPower,
                          std::vector<eng::Ref<eng::GameObject>>& a_ListBall) {
    const eng::Vector3 at = LaunchPosition();
    const std::string name = BallName();
    for (int32_t i = 0; i < a_nNum; ++i) {
        // The upper bound is exclusive, so n is 1 to 3 and n - 1 fits fY. For n = 2 the prefab is
        // Skill_Resource/Choco2 at height -412.3.
        const int n = eng::Random::Range(1, 4);
        eng::GameObject* ball = ComMethod::CreatePrefabPosition(kTemplate + std::to_string(n),
                                                                {at.x, fY[static_cast<size_t>(n - 1)], at.z});
        // A prefab that cannot be created ends the batch; the balls already added stay in the
        // list.
        if (!ball) return;
        if (BallParent) ball->transform()->SetParent(BallParent->transform(), true);
        ball->set_name(name);
        BallMgr::SetBallPower(ball, 2 * BallPower);
        ball->SetActive(false);
        a_ListBall.emplace_back(ball);
    }
}

eng::Routine CookieSkill::Fire() {
    float angle = kFirstAngle;
    float step = kAngleStep;
    size_t index = 0;
    while (index < ListSkillBall.size()) {
        co_await eng::WaitForSeconds{kFireGap};
        eng::GameObject* ball = ListSkillBall[index].get();
        // The first ball reaches 170, is clamped to 165 and turns the step to -5. The second
        // leaves at 160, the 31st at 15, where the step turns again, and the 32nd at 20.
        angle += step;
        if (angle <= kLastAngle) {
            angle = kLastAngle;
            step = -step;
        } else if (angle >= kFirstAngle) {
            angle = kFirstAngle;
            step = -step;
        }
        // An empty slot still uses up its wait and its angle.
        if (ball) {
            ball->SetActive(true);
            ball->transform()->set_rotationZ(angle);
            if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
                // A kinematic body ignores forces, so this must precede AddForce. The rotation is
                // set earlier still, because right() gives the direction of the push.
                rb->set_isKinematic(false);
                const eng::Vector3 right = ball->transform()->right();
                rb->AddForce(eng::Vector2{right.x, right.y} * kForce);
            }
        }
        ++index;
    }
    if (::AniMgr* ani = gm()->AniMgr(); ani && ani->ActSkillAni)
        ani->ActSkillAni->state().SetAnimation(0, "wait", true);
}

void CookieSkill::StopFire() {
    if (!fireStarted_) return;
    fireStarted_ = false;
    if (ChocoFire.running()) StopCoroutine(ChocoFire);
    DeleteBall();
}

void CookieSkill::ClearForRestart() {
    // Stopped before the base class clears up, so Fire cannot go on launching from a list being
    // emptied.
    if (ChocoFire.running()) StopCoroutine(ChocoFire);
    fireStarted_ = false;
    CreateBallSkill::ClearForRestart();
}
