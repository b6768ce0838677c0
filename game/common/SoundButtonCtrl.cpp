/*
 * Carries the saved effects mute flag to the toggle on enable, and the toggle's later state back
 * to the flag and the audio controller.
 */
#include "common/SoundButtonCtrl.h"

#include "engine/audio/AudioController.h"
#include "save/UserData.h"

void SoundButtonCtrl::OnEnable() {
    if (uitoggleBtn && UserData::SfxMute()) uitoggleBtn->Set(false, false);
}

void SoundButtonCtrl::MuteSound() {
    if (!uitoggleBtn) return;
    bool mute = !uitoggleBtn->value();
    UserData::Instance()->SetSfxMute(mute);
    if (eng::AudioController::soundMuted() != mute) eng::AudioController::set_soundMuted(mute);
}
