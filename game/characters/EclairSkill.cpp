/*
 * Runs the chocolate floor from its creation to its break. doSkill prepares the timer and switches
 * to the eclair mode, and ActionAfterSkill later creates the floor. StartTimer runs the timer on
 * the mode; near the end it triggers the blink and then the break animation. The floor's own
 * animation event calls DestroyChoco, which ends the mode and the use, while Removekill cuts the
 * sequence short.
 */
#include "characters/EclairSkill.h"

#include "characters/EclairChocoCtrl.h"
#include "characters/GameModeEclair.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

void EclairSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eTouch);
}

void EclairSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Eclair);
}

void EclairSkill::doSkill() {
    GameMgr* g = gm();
    CREclair = DoDelay();
    if (!BottomWall) BottomWall = eng::GameObject::Find(PlayNames::kBottomWall);
    eng::Debug::Log("SkillLevelData = " + std::to_string(SkillLevelData));
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Eclair);
    auto* mode = ComMethod::CreateGameMode<GameModeEclair>(GameModeEclair::kName);
    GMEclair = mode;
    mode->charSkill = this;
    g->ChangeGameMode(mode);
    // The aim comes back when the floor has appeared, not at the end of the use sequence.
    eng::Ref<EclairSkill> self(this);
    // The callback keeps a Ref and tests it, since the skill may be gone by the time it runs.
    ActionAfterSkill = [self] {
        if (self) self->CreateFloor();
    };
}

void EclairSkill::CreateFloor() {
    ObjLongEclair = ComMethod::CreatePrefab(kFloorPath, {0, kFloorY, 0});
    auto* floor = ObjLongEclair ? ObjLongEclair->GetComponent<EclairChocoCtrl>() : nullptr;
    if (!floor) {
        // Without the floor's art the aim would never come back.
        eng::Debug::LogError("No floor template \"" + std::string(kFloorPath) + "\"");
        AfterSkill();
        return;
    }
    floor->mySkill = this;
}

void EclairSkill::StartTimer(GameModeEclair& mode) {
    // A repeated call while the timer runs changes nothing. The prepared routine is moved out when
    // started, so a later start without a fresh one builds it here.
    if (timer_.running()) return;
    if (!CREclair.valid()) CREclair = DoDelay();
    timerHost_ = &mode;
    timer_ = mode.StartCoroutine(std::move(CREclair));
}

eng::Routine EclairSkill::DoDelay() {
    double elapsed = 0;
    bool blinked = false;
    const double lv = SkillLevelData;
    // The blink covers the last fifth of the time: with a level value of 10, fOnOffSecond is 2,
    // the blink starts at 8 seconds and the break follows once 10 is passed.
    fOnOffSecond = 0.2f * SkillLevelData;
    eng::Debug::Log("SkillLevelData = " + std::to_string(SkillLevelData));
    while (elapsed <= lv) {
        co_await eng::NextFrame{};
        elapsed += eng::Time::deltaTime();
        // The blink is marked as done only when a floor exists, so a floor that appears late can
        // still blink.
        if (ObjLongEclair && !blinked && elapsed >= lv - fOnOffSecond) {
            eng::Debug::Log("Dostroy choco fOnOffSecond = " + std::to_string(fOnOffSecond));
            blinked = true;
            if (auto* a = ObjLongEclair->GetComponent<eng::Animator>()) a->SetTrigger("OnOff");
        }
    }
    eng::Debug::Log("Dostroy choco");
    if (ObjLongEclair)
        if (auto* a = ObjLongEclair->GetComponent<eng::Animator>()) a->SetTrigger("DestroyChoco");
}

void EclairSkill::Removekill() {
    // The timer is stopped on the component that started it, which is why StartTimer remembers the
    // host.
    if (timer_.running() && timerHost_) timerHost_->StopCoroutine(timer_);
    timer_ = {};
    timerHost_ = nullptr;
    CREclair = {};
    if (ObjLongEclair) eng::Destroy(ObjLongEclair.get());
    ObjLongEclair = nullptr;
}

void EclairSkill::DestroyChoco() {
    GameMgr* g = gm();
    if (ObjLongEclair) eng::Destroy(ObjLongEclair.get());
    ObjLongEclair = nullptr;
    if (GMEclair)
        GMEclair->EndFloor();
    else if (g->GMNormal)
        g->ChangeGameMode(g->GMNormal.get());
    GMEclair = nullptr;
    SkillEnd();
}

void EclairSkill::ClearForRestart() {
    Removekill();
    GMEclair = nullptr;
    Skill::ClearForRestart();
}
