/*
 * Runs the continue offer panel. Enabling it shows the turn reached, blurs the camera and starts
 * the countdown; if nobody calls StopCountdown, the routine opens the result popup and hides the
 * panel.
 */
#include "play/AdsCtrl.h"

#include <string>

#include "common/LanguageMgr.h"
#include "common/SoundMgr.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraBlur.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

namespace {
void SetBlur(eng::GameObject* camera, bool on) {
    if (auto* blur = camera ? camera->GetComponent<eng::CameraBlur>() : nullptr) blur->set_enabled(on);
}
}  // namespace

// Picks by digit count: 9 uses the first display, 10 the second, and 1000 or more the last.
eng::GameObject* AdsCtrl::TurnDisplay(int32_t turn) const {
    if (turn < 10) return obj_1_turn.get();
    if (turn < 100) return obj_10_turn.get();
    if (turn < 1000) return obj_100_turn.get();
    return obj_1000_turn.get();
}

void AdsCtrl::OnEnable() {
    // All are hidden first, as the last offer may have used another digit count.
    for (eng::GameObject* d : {obj_1_turn.get(), obj_10_turn.get(), obj_100_turn.get(), obj_1000_turn.get()})
        if (d) d->SetActive(false);
    LanguageMgr::Instance()->EnableObject(GetMore_En.get(), GetMore_Ko.get());
    const int32_t turn = GameMgr::Instance()->GameLevel;
    if (eng::GameObject* display = TurnDisplay(turn)) {
        display->SetActive(true);
        if (eng::Transform* label = display->transform()->Find(eng::UINames::kLabel))
            if (auto* text = label->gameObject()->GetComponent<eng::UILabel>())
                text->set_text(std::to_string(turn));
    }
    SetBlur(ObjectCamera.get(), true);
    if (objTurn) objTurn->SetTrigger("Enable");
    if (objWatch) objWatch->SetTrigger("DoShake");
    // Stops a countdown still running, so two never drive the same watch.
    StopCountdown();
    crShake = StartCoroutine(Countdown());
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Rebirth_Clock);
}

void AdsCtrl::OnDisable() {
    SetBlur(ObjectCamera.get(), false);
}

void AdsCtrl::StopCountdown() {
    if (crShake.running()) StopCoroutine(crShake);
    crShake = {};
}

// With kSteps at 4, k runs from 0 to 4: the gauge goes from 0 to 1 in quarters, the label from 5
// to 1, and five one-second waits pass.
eng::Routine AdsCtrl::Countdown() {
    for (int k = 0;; ++k) {
        if (objWatch) objWatch->SetTrigger("DoInit");
        if (sprWatchgauge) sprWatchgauge->set_fillAmount(0.25f * static_cast<float>(k));
        if (labelSeconds) labelSeconds->set_text(std::to_string(kSteps + 1 - k));
        co_await eng::WaitForSeconds{kStepSeconds};
        if (k == kSteps) break;
    }
    if (sprWatchgauge) sprWatchgauge->set_fillAmount(1);
    // Cleared before the popup opens, so a StopCountdown from there finds an empty handle.
    crShake = {};
    if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->GameResultPopUp();
    gameObject()->SetActive(false);
}
