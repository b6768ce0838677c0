/*
 * Turns sound ids, stage names and clip paths into calls on the audio controller. Effects and
 * skill voices go from an enum value through a name table to Play; music goes by name to
 * PlayMusic; block and gold sounds are loaded by path in CreateSoundObj. The methods that start a
 * sound read the saved mute flags first, so a changed flag counts from the next call without any
 * notice to this class. The stage music also depends on UserData::StartStage, which must be set
 * before playBGSound is called.
 */
#include "common/SoundMgr.h"

#include "common/PlayNames.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Singleton.h"
#include "save/UserData.h"

// Indexed by eSound, so both lists must keep the same order: Collision_iron has the value 9 and
// finds entry 9, "Collision_iron". A new sound needs an enumerator before None, a name at the same
// position and a larger array size; a name left out would leave a null pointer at the end.
const std::array<const char*, 60> SoundMgr::strSound{"Witch_TurnEnd",
                                                     "AlertTimes",
                                                     "GetItem_AddBall",
                                                     "GetItem_AddCoin",
                                                     "GetItem_ingamebox",
                                                     "GetItem_Skillbox",
                                                     "GetItem_Powerbox",
                                                     "GetItem_Coinbox",
                                                     "Collision_normal",
                                                     "Collision_iron",
                                                     "Collision_Blackhole",
                                                     "Collision_Arrow",
                                                     "BlockDestroy_Freeze",
                                                     "BlockDestroy_1to3",
                                                     "BlockDestroy_4to6",
                                                     "BlockDestroy_Slot",
                                                     "BlockDestroy_Lock1block",
                                                     "SkillReady",
                                                     "Skill_Touch",
                                                     "Rebirth_Clock",
                                                     "Result_Popup",
                                                     "Result_LevelUp",
                                                     "Result_RankUp",
                                                     "Result_ExpUp",
                                                     "IngameStart",
                                                     "AlertDead",
                                                     "SkillPlay_Icecream",
                                                     "SkillPlay_Eclair",
                                                     "SkillPlay_creampuff",
                                                     "SkillPlay_Lollipop",
                                                     "SkillPlay_Marshmallow",
                                                     "SkillPlay_Macaron",
                                                     "SkillPlay_Pretzel",
                                                     "SkillPlay_Rollcake",
                                                     "SkillPlay_MasterKey",
                                                     "Collision_Cookie",
                                                     "Collision_Macaron",
                                                     "Collision_Milktea",
                                                     "Collision_Chocoball",
                                                     "Collision_Eggtart",
                                                     "Button_SceneSwitch",
                                                     "Button_Choose",
                                                     "Button_Decision",
                                                     "Button_PopUp",
                                                     "Button_Cancel",
                                                     "Button_Gamestart",
                                                     "Button_ModeSelection",
                                                     "Sound_ClockWork",
                                                     "ReceivePopupRewards",
                                                     "ReceiveGatcha_Tasty",
                                                     "ReceiveGatcha_Savory",
                                                     "ReceiveGatcha_Gorgeous",
                                                     "Collection_Select",
                                                     "Collection_Change",
                                                     "Collection_Leave",
                                                     "Reward_Flying",
                                                     "Intro_Party",
                                                     "Intro_AllMine",
                                                     "Intro_ByeOhMyGod",
                                                     "Intro_Conglatulation"};

// Indexed by eCharSound in the same way: SkillVoice_Candycorn_Pop has the value 8 and finds the
// ninth name.
const std::array<const char*, 24> SoundMgr::CharSound{
    "SkillVoice_Chocolateball", "SkillVoice_creampuff",   "SkillVoice_Cookie",      "SkillVoice_Icecream",
    "SkillVoice_milktea",       "SkillVoice_Lollipop",    "SkillVoice_Eclair",      "SkillVoice_Candycorn",
    "SkillVoice_Candycorn_Pop", "SkillVoice_Marshmallow", "SkillVoice_Macaron",     "SkillVoice_Pudding",
    "SkillVoice_Pudding_Move",  "SkillVoice_Biscuit",     "SkillVoice_Biscuit_Pop", "SkillVoice_Candy",
    "SkillVoice_Candy_In",      "SkillVoice_Candy_Out",   "SkillVoice_Rollcake",    "SkillVoice_Pretzel",
    "SkillVoice_MasterKey",     "SkillVoice_Eggtarte",    "SkillVoice_CoinQueen",   "SkillVoice_CottonCandy"};

SoundMgr* SoundMgr::Instance() {
    // data() passes no length; the name ends where it should only because kSoundMgr views a whole
    // string literal.
    return eng::SingletonInstance<SoundMgr>(PlayNames::kSoundMgr.data(), true);
}

bool SoundMgr::Muted() {
    return UserData::SfxMute();
}
bool SoundMgr::MusicMuted() {
    return UserData::MusicMute();
}

// None is the enum's silent choice. Other values outside the table are dropped too: a negative one
// becomes a huge size_t in the cast and fails the range test.
void SoundMgr::PlaySfxSound(eSound id) {
    if (id == eSound::None || Muted()) return;
    size_t i = static_cast<size_t>(id);
    if (i >= strSound.size()) return;
    eng::AudioController::Play(strSound[i]);
}

// The mute flag is not asked here, so a sound begun before muting can still be stopped.
void SoundMgr::StopSfx(eSound id) {
    if (id == eSound::None) return;
    size_t i = static_cast<size_t>(id);
    if (i >= strSound.size()) return;
    eng::AudioController::Stop(strSound[i]);
}

// eCharSound has no None, so the range test alone guards the table.
void SoundMgr::playSkillSound(eCharSound id) {
    if (Muted()) return;
    size_t i = static_cast<size_t>(id);
    if (i >= CharSound.size()) return;
    eng::AudioController::Play(CharSound[i]);
}

// Plays the same name as eSound::Collision_iron, but written out here, so a rename must reach both
// places.
void SoundMgr::playBlockShield() {
    if (!Muted()) eng::AudioController::Play("Collision_iron");
}

void SoundMgr::ButtonSceneSwitch() {
    if (!Muted()) eng::AudioController::Play("Button_SceneSwitch");
}

void SoundMgr::playBGSound() {
    if (MusicMuted()) return;
    const std::string stage = UserData::StartStage();
    // Stage "Sugar" gives "InGameSugar". A name not listed gives null, and then no call is made,
    // so whatever music was playing is left as it is.
    const char* music = stage == "Pipe"    ? "InGamePipe"
                        : stage == "Sugar" ? "InGameSugar"
                        : stage == "Arrow" ? "InGameArrow"
                        : stage == "Wafer" ? "InGameWafer"
                                           : nullptr;
    if (music) eng::AudioController::PlayMusic(music);
}

void SoundMgr::playBGIntro() {
    if (MusicMuted()) return;
    // Main music already running is left alone, so returning to a menu does not start it over.
    // Paused music does not count as running: after MuteMusic has paused it, switching music on
    // again gets past this test to PlayMusic.
    if (eng::AudioController::CurrentMusic() == kMusicMain && !eng::AudioController::IsMusicPaused()) return;
    eng::AudioController::PlayMusic(kMusicMain);
}

// The caller gives only the last part of the path: "a" is loaded as "Sound/BlockPointVoice/a".
void SoundMgr::playBlockPointSound(const std::string& fileName) {
    if (!Muted()) CreateSoundObj("Sound/BlockPointVoice/" + fileName);
}

void SoundMgr::playGoldSound(const std::string& fileName) {
    if (!Muted()) CreateSoundObj("Sound/GoldSound/" + fileName);
}

void SoundMgr::playBlockSound() {
    if (!Muted()) CreateSoundObj(audioBlock);
}

void SoundMgr::CreateSoundObj(const std::string& clipName) {
    // Asked again because this method is public and can be called without the wrappers above.
    if (Muted()) return;
    // A one-shot clip: the controller owns the voice, the "Sfx" object marks its lifetime.
    auto c = eng::AudioController::LoadClip(clipName);
    // A clip that cannot be loaded ends here, before any object is made.
    if (!c) return;
    eng::AudioController::PlayClip(*c, 1.f);
    eng::GameObject* g = eng::GameObject::Create("Sfx");
    // The object is destroyed after the clip's length, so a clip of 0.4 seconds keeps it for 0.4
    // seconds. A length of zero is replaced by 0.01 to keep the delay above zero.
    eng::Destroy(g, c->length() > 0 ? c->length() : 0.01f);
}

// Swaps the turn-end sound for the one named by clip, but only if the text contains "type_A" at
// some position; other text changes nothing. Set clip before calling, as it is read here.
void SoundMgr::init(const std::string& text) {
    if (text.find("type_A") == std::string::npos) return;
    eng::AudioItem* item = eng::AudioController::GetItem("Witch_TurnEnd");
    // Entry 0 is replaced below, so the item must exist and have at least one sub-item.
    if (!item || item->subItems.empty()) return;
    // The old sub-item stays in place if the new clip fails to load.
    if (auto c = eng::AudioController::LoadClip(clip)) item->subItems[0] = *c;
}
