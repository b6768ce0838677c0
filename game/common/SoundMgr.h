/*
 * Declares the sound manager, its two id enums and the name tables they index. Effects and voices
 * are asked for by id, stage and menu music by their own methods, and block and gold sounds by
 * file name. The two path strings are public data that can be changed before the method reading
 * them is called: audioBlock for playBlockSound and clip for init.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

// Plays every sound of the game through the audio controller; reads the mute switches at each call.
class SoundMgr : public eng::Component {
  public:
    // The values are positions in strSound, counted from 0 without gaps, so inserting or moving
    // one shifts the later ones and the table must follow.
    enum class eSound {
        Witch_TurnEnd = 0,
        AlertTimes,
        GetItem_AddBall,
        GetItem_AddCoin,
        GetItem_ingamebox,
        GetItem_Skillbox,
        GetItem_Powerbox,
        GetItem_Coinbox,
        Collision_normal,
        Collision_iron,
        Collision_Blackhole,
        Collision_Arrow,
        BlockDestroy_Freeze,
        BlockDestroy_1to3,
        BlockDestroy_4to6,
        BlockDestroy_Slot,
        BlockDestroy_Lock1block,
        SkillReady,
        Skill_Touch,
        Rebirth_Clock,
        Result_Popup,
        Result_LevelUp,
        Result_RankUp,
        Result_ExpUp,
        IngameStart,
        AlertDead,
        SkillPlay_Icecream,
        SkillPlay_Eclair,
        SkillPlay_creampuff,
        SkillPlay_Lollipop,
        SkillPlay_Marshmallow,
        SkillPlay_Macaron,
        SkillPlay_Pretzel,
        SkillPlay_Rollcake,
        SkillPlay_MasterKey,
        Collision_Cookie,
        Collision_Macaron,
        Collision_Milktea,
        Collision_Chocoball,
        Collision_Eggtart,
        Button_SceneSwitch,
        Button_Choose,
        Button_Decision,
        Button_PopUp,
        Button_Cancel,
        Button_Gamestart,
        Button_ModeSelection,
        Sound_ClockWork,
        ReceivePopupRewards,
        ReceiveGatcha_Tasty,
        ReceiveGatcha_Savory,
        ReceiveGatcha_Gorgeous,
        Collection_Select,
        Collection_Change,
        Collection_Leave,
        Reward_Flying,
        Intro_Party,
        Intro_AllMine,
        Intro_ByeOhMyGod,
        Intro_Conglatulation,
        // Stands one past the last name, at 60, and must stay last; PlaySfxSound and StopSfx
        // return on it at once.
        None
    };
    // Positions in CharSound, under the same rule of equal order. There is no value for silence,
    // so a caller without a voice must skip the call.
    enum class eCharSound {
        SkillVoice_Chocolateball = 0,
        SkillVoice_creampuff,
        SkillVoice_Cookie,
        SkillVoice_Icecream,
        SkillVoice_milktea,
        SkillVoice_Lollipop,
        SkillVoice_Eclair,
        SkillVoice_Candycorn,
        SkillVoice_Candycorn_Pop,
        SkillVoice_Marshmallow,
        SkillVoice_Macaron,
        SkillVoice_Pudding,
        SkillVoice_Pudding_Move,
        SkillVoice_Biscuit,
        SkillVoice_Biscuit_Pop,
        SkillVoice_Candy,
        SkillVoice_Candy_In,
        SkillVoice_Candy_Out,
        SkillVoice_Rollcake,
        SkillVoice_Pretzel,
        SkillVoice_MasterKey,
        SkillVoice_Eggtarte,
        SkillVoice_CoinQueen,
        SkillVoice_CottonCandy
    };
    // The size is written out and not taken from the enum, so it has to be raised by hand with
    // each new sound.
    static const std::array<const char*, 60> strSound;
    static const std::array<const char*, 24> CharSound;
    // Also compared with the current music in playBGIntro, to tell whether the main music is
    // already on.
    static constexpr const char* kMusicMain = "MainMusic";

    static SoundMgr* Instance();

    void PlaySfxSound(eSound id);
    // Works while effects are muted too, unlike the play methods.
    void StopSfx(eSound id);
    void playSkillSound(eCharSound id);
    void playBlockShield();
    void ButtonSceneSwitch();
    void playBGSound();
    void playBGIntro();
    void playBlockPointSound(const std::string& fileName);
    void playGoldSound(const std::string& fileName);
    void playBlockSound();
    // Plays a clip once on a short-lived "Sfx" object.
    void CreateSoundObj(const std::string& clip);
    void init(const std::string& text);

    // The clip of playBlockSound, set by the scene.
    std::string audioBlock = "Sound/Block/block_hit";
    // Path of the replacement turn-end clip; it has no effect until init accepts its text.
    std::string clip = "Sound/Witch/turn_end";

  private:
    // Effects and music have separate flags, so either can be silent while the other plays.
    static bool Muted();
    static bool MusicMuted();
};
