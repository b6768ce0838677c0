#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace eng {

class GameObject;
class Object;

// A handle to a tween started on a target object. Chain the settings right after the start:
//   Tween::MoveBy(row, {0, -100}, 0.5f).Delay(d).Ease(eng::Ease::OutExpo).OnComplete(fn);
// The start values are taken when the delay has passed. A tween advances only while its target is active
// in the hierarchy, on scaled time unless IgnoreTimeScale, and dies with its target. Moves change x and y
// and keep z; rotations turn about z in the target's local frame; scale is the local scale.
class Tween {
  public:
    Tween() = default;

    static Tween MoveTo(GameObject* target, Vector2 position, float duration);
    static Tween MoveBy(GameObject* target, Vector2 delta, float duration);
    static Tween LocalMoveTo(GameObject* target, Vector2 localPosition, float duration);
    static Tween LocalMoveBy(GameObject* target, Vector2 delta, float duration);
    static Tween RotateTo(GameObject* target, float degreesZ, float duration);
    static Tween RotateBy(GameObject* target, float degreesZ, float duration);
    static Tween ScaleTo(GameObject* target, Vector3 scale, float duration);
    // Act on every component of the target that implements IColorTarget.
    static Tween ColorTo(GameObject* target, Color color, float duration);
    static Tween AlphaTo(GameObject* target, float alpha, float duration);
    // onUpdate gets each step's value; the tween belongs to (and dies with) `owner`.
    static Tween Value(GameObject* owner, float from, float to, float duration,
                       std::function<void(float)> onUpdate);
    static Tween Value(GameObject* owner, Color from, Color to, float duration,
                       std::function<void(Color)> onUpdate);

    Tween& Delay(float seconds);
    Tween& Ease(eng::Ease ease);
    // count: cycles in all (1 = play once), -1 without end. A yoyo cycle runs one way.
    Tween& Loop(LoopType type, int count = -1);
    // Units per second (degrees for rotations): the duration becomes distance / speed.
    Tween& Speed(float unitsPerSecond);
    Tween& IgnoreTimeScale(bool on = true);
    // After the last cycle; never after a kill. Completions due in one frame run in the order the tweens
    // were started.
    Tween& OnComplete(std::function<void()> fn);
    // The same, skipped if `receiver` has been destroyed by then.
    Tween& OnComplete(Object* receiver, std::function<void()> fn);

    void Kill();
    bool active() const;
    GameObject* target() const;

    // Kills every tween of obj (and of its descendants with includeChildren) without completing them.
    static void Stop(GameObject* obj, bool includeChildren = false);
    static bool IsTweening(GameObject* obj);

  private:
    explicit Tween(std::shared_ptr<TweenState> s) : state_(s) {}
    static Tween Start(std::shared_ptr<TweenState> s);
    TweenState* live() const;
    std::weak_ptr<TweenState> state_;
};

}  // namespace eng
