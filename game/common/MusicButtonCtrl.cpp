/*
 * Keeps the music switch, the saved mute flag and the audio controller in step: the flag sets the
 * toggle on enable, and the toggle then drives flag and playback.
 */
#include "common/MusicButtonCtrl.h"

#include "common/SoundMgr.h"
#include "engine/audio/AudioController.h"
#include "engine/core/SceneManager.h"
#include "save/UserData.h"

void MusicButtonCtrl::OnEnable() {
    if (uitoggleBtn && UserData::MusicMute()) uitoggleBtn->Set(false, false);
}

void MusicButtonCtrl::MuteMusic() {
    if (!uitoggleBtn) return;
    if (!uitoggleBtn->value()) {
        UserData::Instance()->SetMusicMute(true);
        if (!eng::AudioController::IsMusicPaused()) eng::AudioController::PauseMusic(0);
        return;
    }
    if (!UserData::MusicMute()) return;
    // Cleared before the calls below, since both return at once while the flag is set.
    UserData::Instance()->SetMusicMute(false);
    if (eng::SceneManager::GetActiveScene().name() == "Play")
        SoundMgr::Instance()->playBGSound();
    else
        SoundMgr::Instance()->playBGIntro();
}
