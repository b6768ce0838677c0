/*
 * Checks the audio controller through a recorder that keeps a list of play, stop, volume, pause
 * and resume events in place of audible output. A fixture loads a small manifest, the tests call
 * the static AudioController functions, and simulated time decides when items run out. One test
 * builds the SDL backend directly with a driver name that cannot be opened, and the last one
 * inspects the manifest the harness starts with.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioController.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/test/Harness.h"

namespace {

using eng::AudioController;
using Kind = eng::AudioRecorder::Event::Kind;

constexpr const char* kManifest = R"({
  "items": {"Beep": {"wave": "square", "frequency": 660, "length": 0.1},
            "Boom": {"wave": "noise", "length": 0.5, "envelope": {"attack": 0, "release": 0.2}}},
  "music": {"Theme": {"notes": [440, 0, 550], "noteLength": 0.5}},
  "clips": {"Sound/GoldSound/gold1": {"frequency": 990, "length": 0.2}}
})";

// Member order matters: the harness brings up the engine, the module is fetched from it, and the
// recorder is then taken from the module.
struct Audio {
    eng::test::Harness h;
    eng::AudioModule& module = eng::AudioModule::Get();
    eng::AudioRecorder& rec = *module.recorder();
    Audio() { module.manifest().LoadText(kManifest, "test manifest"); }
};

TEST(AudioController, RecordsWhatPlaysInOrderAndTimesItems) {
    Audio a;
    AudioController::Play("Beep");
    AudioController::Play("Missing");
    AudioController::Play("Missing");
    AudioController::PlayMusic("Theme");
    // A request for an unknown item is recorded each time it is made, while the complaint about it
    // is logged once.
    EXPECT_EQ(a.rec.played(), (std::vector<std::string>{"Beep", "Missing", "Missing", "Theme"}));
    EXPECT_EQ(a.h.CountLog("no item \"Missing\""), 1);
    EXPECT_EQ(AudioController::CurrentMusic(), "Theme");

    EXPECT_TRUE(AudioController::IsPlaying("Beep"));
    eng::Time::set_timeScale(0);  // sound runs on real time
    // "Beep" lasts 0.1 s, so 0.2 s of real time ends it even though scaled time stands still.
    a.h.RunFor(0.2f);
    EXPECT_FALSE(AudioController::IsPlaying("Beep"));
    // The theme has three notes of 0.5 s, so 5 s is well past one pass through it.
    a.h.RunFor(5);
    EXPECT_TRUE(AudioController::IsPlaying("Theme")) << "music loops";
    eng::Time::set_timeScale(1);

    auto clip = AudioController::LoadClip("Sound/GoldSound/gold1");
    ASSERT_TRUE(clip.has_value());
    EXPECT_FALSE(AudioController::LoadClip("Sound/GoldSound/none").has_value());
    AudioController::PlayClip(*clip);
    // A clip is tracked under the path it was loaded by.
    EXPECT_TRUE(AudioController::IsPlaying("Sound/GoldSound/gold1"));

    AudioController::Play("Boom");
    AudioController::Stop("Boom");
    EXPECT_FALSE(AudioController::IsPlaying("Boom"));
    EXPECT_EQ(a.rec.events().back().kind, Kind::Stop);

    // The controller object goes (a language change): every sound stops, the next call brings a new one.
    eng::DestroyImmediate(AudioController::Instance()->gameObject());
    EXPECT_FALSE(AudioController::IsPlaying("Theme"));
    EXPECT_EQ(AudioController::CurrentMusic(), "");
    EXPECT_NE(AudioController::Instance(), nullptr);
}

TEST(AudioController, SoundAndMusicMuteApart) {
    Audio a;
    AudioController::PlayMusic("Theme", 0.8f);
    AudioController::set_soundMuted(true);
    AudioController::Play("Beep");
    EXPECT_TRUE(AudioController::IsPlaying("Beep")) << "a muted item still runs, silently";
    // With the argument true, the list leaves out sounds that were muted when they started; the
    // harness list on the next line holds them all.
    EXPECT_EQ(a.rec.played(true), std::vector<std::string>{"Theme"});
    EXPECT_EQ(a.h.sounds(), (std::vector<std::string>{"Theme", "Beep"}));

    AudioController::set_musicMuted(true);
    EXPECT_EQ(a.rec.events().back().kind, Kind::Volume);
    // Muting running music shows up as a volume change to 0, not as a stop.
    EXPECT_EQ(a.rec.events().back().volume, 0);
    AudioController::set_soundMuted(false);
    AudioController::Play("Beep");
    // The first "Beep" stays out because it began muted, and "Theme" stays in although it is muted
    // by now.
    EXPECT_EQ(a.rec.played(true), (std::vector<std::string>{"Theme", "Beep"}));
    AudioController::set_musicMuted(false);
    // Unmuting restores the volume given to PlayMusic, not full volume.
    EXPECT_EQ(a.rec.events().back().volume, 0.8f);

    AudioController::PauseMusic(0);
    EXPECT_TRUE(AudioController::IsMusicPaused());
    EXPECT_EQ(a.rec.events().back().kind, Kind::Pause);
    AudioController::UnpauseMusic();
    EXPECT_EQ(a.rec.events().back().kind, Kind::Resume);

    // Music with a delay starts sounding only after it.
    AudioController::PlayMusic("Theme", 1, 0.5f);
    // Counted after the call, so a start recorded at once would already be included and the +1
    // below would fail.
    size_t starts = a.rec.played().size();
    a.h.RunFor(0.25f);
    EXPECT_EQ(a.rec.played().size(), starts);
    a.h.RunFor(0.5f);
    EXPECT_EQ(a.rec.played().size(), starts + 1);
}

TEST(AudioController, NoDeviceIsSilentAfterOneLogLine) {
    eng::test::Harness h;
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv runs, because changing the variable may invalidate the pointer that
    // getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope destroys the backend before the environment variable is put back.
        eng::SdlAudioBackend sdl;
        EXPECT_FALSE(sdl.hasDevice());
        // With no device these calls must do nothing and add no further log lines.
        sdl.Start(1, "Beep", eng::AudioTone{}, 1, false, 0);
        sdl.SetVolume(1, 0);
        sdl.Stop(1);
    }
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(h.CountLog("no audio device"), 1);
}

}  // namespace

namespace {

TEST(AudioManifest, ShippedManifestLoadsCleanly) {
    eng::test::Harness h;
    EXPECT_FALSE(eng::AudioModule::Get().manifest().music.empty());
    // A log line containing "Audio:" counts as a loading problem.
    for (auto& line : h.logLines())
        EXPECT_EQ(line.find("Audio:"), std::string::npos) << line;
}

}  // namespace
