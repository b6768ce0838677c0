#pragma once
#include "common/LoginTouchTarget.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

// The start-up screen on "LoginScript": loads the tables and the saved state, waits until the player's
// state is known, then leads on to the main screen or through the story to the tutorial.
class Login : public LoginTouchTarget {
  public:
    enum class State { Loading, Ready, Story1, Story2, Story3, Leaving };

    eng::Ref<eng::UILabel> labelTouchScreen;
    eng::Ref<eng::GameObject> objStory1;
    eng::Ref<eng::GameObject> objStory2;
    eng::Ref<eng::GameObject> objStory3;
    eng::Ref<eng::GameObject> objLogin;
    eng::Ref<eng::GameObject> objSprite;
    eng::Ref<eng::GameObject> objSprite_Out;
    eng::Ref<eng::GameObject> objKoTitle;
    // The English title's words, in the place of the Korean ones.
    eng::Ref<eng::GameObject> objEnTitle;
    eng::Ref<eng::GameObject> objTouch;
    // The row of developer buttons; shown only when they work.
    eng::Ref<eng::GameObject> objDebugButtons;

    static constexpr float kShortFade = 0.3f;
    static constexpr float kStoryFade = 0.7f;
    // How long a failed cloud read waits before it is tried again when there is no local state.
    static constexpr float kRetryRead = 3.f;

    void Awake() override;
    void TouchActive() override;

    void GoMainScene();
    void PushStory_1();
    void PushStory_2();
    void PushStory_3();

    // Developer handlers: they act only in a run with --debug or --autoplay.
    void ResetTuto();
    void Skip();
    void ResetIngameBox();
    void SaveData();
    void DeleteData();
    void LoadData();
    void LoadCharlist();
    static bool DebugAllowed();

    State state() const { return state_; }

  private:
    void ShowTitle();
    void StartCloudRead();
    eng::Routine WatchCloudRead();
    eng::Routine ShortFadeTo(std::string scene);
    eng::Routine StoryFade(State next);
    eng::GameObject* StoryPicture(State s) const;

    State state_ = State::Loading;
    bool fading_ = false;
};
