#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

// Base of the widget tweens: plays a factor from 0 to 1 (forward) or back (reverse) over `duration` after
// `delay`, eased by `method`; Once tweens switch themselves off at the end and run onFinished.
class UITweener : public Component {
  public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    // Interface tweens run on unscaled time by default, so that they play while the game is paused.
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;
    // Replaces the easing when set (factor in, value out).
    std::function<float(float)> animationCurve;
    EventDelegateList onFinished;

    // The tween whose onFinished is running, else nullptr.
    static UITweener* current();

    float tweenFactor() const { return factor_; }
    void set_tweenFactor(float f) { factor_ = Mathf::Clamp01(f); }
    Direction direction() const { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    float amountPerDelta() const;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, drawn at once.
    void ResetToBeginning();
    void Toggle();
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void Update() override;

    // The tween of type T on go (added when missing), restarted forward over `duration`.
    template <class T>
    static T* Begin(GameObject* go, float duration) {
        T* comp = go->GetComponent<T>();
        if (!comp) comp = go->AddComponent<T>();
        comp->Restart(duration);
        return comp;
    }

  protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void Restart(float duration);

  private:
    static float BounceLogic(float v);
    bool started_ = false;
    float startTime_ = 0;
    float factor_ = 0;
    mutable float amountPerDelta_ = 1000;
    mutable float durationSeen_ = 0;
};

}  // namespace eng
