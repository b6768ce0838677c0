/*
 * Builds a shared state record for each kind of tween and hands it to the current TweenManager,
 * returning a light handle. The handle holds only a weak reference, and its chained settings write
 * straight into the shared record. Each setting first goes through live(), so on an empty, killed
 * or completed tween it silently does nothing. Delay and Speed are also ignored once the tween has
 * started.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

std::shared_ptr<TweenState> Make(TweenState::Kind kind, GameObject* target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = target;
    s->duration = duration;
    return s;
}

// A move, rotation or scale: to `to`, or by it when `relative`.
std::shared_ptr<TweenState> MakeVector(TweenState::Kind kind, GameObject* target, Vector3 to, bool relative,
                                       float duration) {
    auto s = Make(kind, target, duration);
    s->relative = relative;
    s->to3 = to;
    return s;
}

}  // namespace

// The single way into the manager for every factory above and below. On failure it logs an error
// and returns an empty handle, so a caller can still chain settings onto the result.
Tween Tween::Start(std::shared_ptr<TweenState> s) {
    if (!s->target) {
        Debug::LogError("Tween: started without a target object");
        return {};
    }
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Debug::LogError("Tween: no TweenManager is installed in the engine");
        return {};
    }
    m->Add(s);
    // The handle does not keep the state alive; once the last shared pointer to it goes, the
    // handle acts as finished.
    return Tween(s);
}

Tween Tween::MoveTo(GameObject* target, Vector2 position, float duration) {
    return Start(MakeVector(TweenState::Kind::Move, target, position, false, duration));
}

Tween Tween::MoveBy(GameObject* target, Vector2 delta, float duration) {
    return Start(MakeVector(TweenState::Kind::Move, target, delta, true, duration));
}

Tween Tween::LocalMoveTo(GameObject* target, Vector2 localPosition, float duration) {
    return Start(MakeVector(TweenState::Kind::LocalMove, target, localPosition, false, duration));
}

Tween Tween::LocalMoveBy(GameObject* target, Vector2 delta, float duration) {
    return Start(MakeVector(TweenState::Kind::LocalMove, target, delta, true, duration));
}

Tween Tween::RotateTo(GameObject* target, float degreesZ, float duration) {
    // The angle travels in the x component of the vector, although the turn is about z.
    return Start(MakeVector(TweenState::Kind::Rotate, target, {degreesZ, 0, 0}, false, duration));
}

Tween Tween::RotateBy(GameObject* target, float degreesZ, float duration) {
    return Start(MakeVector(TweenState::Kind::Rotate, target, {degreesZ, 0, 0}, true, duration));
}

Tween Tween::ScaleTo(GameObject* target, Vector3 scale, float duration) {
    return Start(MakeVector(TweenState::Kind::Scale, target, scale, false, duration));
}

Tween Tween::ColorTo(GameObject* target, Color color, float duration) {
    auto s = Make(TweenState::Kind::Color, target, duration);
    // Only the goal is stored, since the start colour is not known at this point.
    s->toC = color;
    return Start(s);
}

Tween Tween::AlphaTo(GameObject* target, float alpha, float duration) {
    auto s = Make(TweenState::Kind::Alpha, target, duration);
    s->toF = alpha;
    return Start(s);
}

Tween Tween::Value(GameObject* owner, float from, float to, float duration,
                   std::function<void(float)> onUpdate) {
    auto s = Make(TweenState::Kind::Value, owner, duration);
    // Here the caller gives the start value, as there is no property of the owner to read it from.
    s->fromF = from;
    s->toF = to;
    s->onValue = std::move(onUpdate);
    return Start(s);
}

Tween Tween::Value(GameObject* owner, Color from, Color to, float duration,
                   std::function<void(Color)> onUpdate) {
    auto s = Make(TweenState::Kind::ColorValue, owner, duration);
    s->fromC = from;
    s->toC = to;
    s->onColor = std::move(onUpdate);
    return Start(s);
}

TweenState* Tween::live() const {
    // The raw pointer outlives the local lock, so callers use it at once and do not store it.
    auto s = state_.lock();
    return s && !s->killed && !s->completed ? s.get() : nullptr;
}

Tween& Tween::Delay(float seconds) {
    if (auto* s = live(); s && !s->started) s->delay = seconds;
    return *this;
}

Tween& Tween::Ease(eng::Ease ease) {
    if (auto* s = live()) s->ease = ease;
    return *this;
}

Tween& Tween::Loop(LoopType type, int count) {
    if (auto* s = live()) {
        s->loopType = type;
        // Any negative count means endless and 0 is raised to one cycle: -5 becomes -1, 0 becomes
        // 1 and 3 stays 3.
        s->loops = count < 0 ? -1 : std::max(count, 1);
    }
    return *this;
}

Tween& Tween::Speed(float unitsPerSecond) {
    if (auto* s = live(); s && !s->started) s->speed = unitsPerSecond;
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool on) {
    if (auto* s = live()) s->ignoreTimeScale = on;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* s = live()) {
        // A tween has one completion callback, so a later call replaces the earlier one. Clearing
        // the receiver as well keeps one from a previous call from deciding whether this callback
        // runs.
        s->onComplete = std::move(fn);
        s->hasReceiver = false;
        s->receiver.reset();
    }
    return *this;
}

Tween& Tween::OnComplete(Object* receiver, std::function<void()> fn) {
    if (auto* s = live()) {
        s->onComplete = std::move(fn);
        // Set even when `receiver` is null: the flag records that a receiver was named, not that
        // it is alive.
        s->hasReceiver = true;
        s->receiver = receiver;
    }
    return *this;
}

void Tween::Kill() {
    // Killing only marks the shared state, so every copy of the handle sees it at once.
    if (auto* s = live()) s->killed = true;
}

bool Tween::active() const {
    auto* s = live();
    // A live state is not enough: a tween whose target is gone counts as inactive.
    return s && s->target;
}

GameObject* Tween::target() const {
    // This bypasses live(), so a killed or completed tween still reports its target while its
    // state exists.
    auto s = state_.lock();
    return s ? s->target.get() : nullptr;
}

void Tween::Stop(GameObject* obj, bool includeChildren) {
    // With no manager or a null object there is nothing to stop, and the call passes quietly.
    if (auto* m = TweenManager::Current(); m && obj) m->Stop(obj, includeChildren);
}

bool Tween::IsTweening(GameObject* obj) {
    auto* m = TweenManager::Current();
    return m && obj && m->IsTweening(obj);
}

}  // namespace eng
