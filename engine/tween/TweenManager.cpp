/*
 * Advances tweens once per frame in AnimationPhase and writes their interpolated values to
 * transforms, colour targets or callbacks. Each one waits out its delay, has its start values
 * captured once, then runs through its cycles in Advance until it reports completion. Stopping a
 * tween or destroying its object only flags it; Compact drops flagged tweens when the phase ends.
 * Until then the running_ flag sends newly added tweens to a second list, so the list being walked
 * never grows. Completion callbacks run after all tweens have advanced.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/IColorTarget.h"

namespace eng {

namespace {

// Exact at both ends, so a finished tween sits exactly on its target.
float Lerp(float a, float b, float p) {
    return a * (1 - p) + b * p;
}
Vector3 Lerp(Vector3 a, Vector3 b, float p) {
    return {Lerp(a.x, b.x, p), Lerp(a.y, b.y, p), Lerp(a.z, b.z, p)};
}
Color Lerp(Color a, Color b, float p) {
    return {Lerp(a.r, b.r, p), Lerp(a.g, b.g, p), Lerp(a.b, b.b, p), Lerp(a.a, b.a, p)};
}
float Distance(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

IColorTarget* AsColorTarget(Component* c) {
    return c ? dynamic_cast<IColorTarget*>(c) : nullptr;
}

// Start values are taken when the delay is over, so chained and delayed tweens start where they are.
void Capture(TweenState& s, GameObject& g) {
    Transform* t = g.transform();
    using K = TweenState::Kind;
    switch (s.kind) {
        case K::Move:
        case K::LocalMove:
            s.from3 = s.kind == K::Move ? t->position() : t->localPosition();
            // From here on to3 is an absolute end: starting at (10, 5), a change of (3, 0) gives
            // (13, 5). The change in z is dropped.
            if (s.relative) s.to3 = s.from3 + Vector3(s.to3.x, s.to3.y, 0);
            break;
        case K::Rotate:
            s.from3.x = t->localRotationZ();
            if (s.relative) s.to3.x += s.from3.x;
            break;
        case K::Scale:
            s.from3 = t->localScale();
            break;
        case K::Color:
        case K::Alpha:
            // Each colour target on the object keeps its own start colour, so differently coloured
            // components all fade from where they are.
            for (const auto& c : g.components())
                if (auto* ct = AsColorTarget(c.get()))
                    s.colorTargets.push_back({c.get(), ct->GetTweenColor()});
            break;
        case K::Value:
        case K::ColorValue:
            break;
    }
    // Without a speed the given duration stands. Otherwise it is worked out here, after relative
    // ends were made absolute: 300 units at speed 600 take 0.5 s.
    if (s.speed <= 0) return;
    float distance = 0;
    switch (s.kind) {
        case K::Move:
        case K::LocalMove:
            // Measured in x and y only, because Apply leaves z alone.
            distance = Vector2::Distance(s.from3, s.to3);
            break;
        case K::Rotate:
            distance = std::fabs(s.to3.x - s.from3.x);
            break;
        case K::Scale:
            distance = Vector3::Distance(s.from3, s.to3);
            break;
        case K::Color:
            // The first target sets the pace for all. With no target the distance stays 0, so the
            // duration becomes 0 and the tween completes at once.
            if (!s.colorTargets.empty()) distance = Distance(s.colorTargets[0].from, s.toC);
            break;
        case K::Alpha:
            if (!s.colorTargets.empty()) distance = std::fabs(s.colorTargets[0].from.a - s.toF);
            break;
        case K::Value:
            distance = std::fabs(s.toF - s.fromF);
            break;
        case K::ColorValue:
            distance = Distance(s.fromC, s.toC);
            break;
    }
    s.duration = distance / s.speed;
}

void Apply(TweenState& s, GameObject& g, float p) {
    Transform* t = g.transform();
    using K = TweenState::Kind;
    switch (s.kind) {
        case K::Move: {
            Vector3 v = Lerp(s.from3, s.to3, p);
            // z is read back at each step, so a depth changed by other code while the tween runs
            // is kept.
            t->set_position({v.x, v.y, t->position().z});
            break;
        }
        case K::LocalMove: {
            Vector3 v = Lerp(s.from3, s.to3, p);
            t->set_localPosition({v.x, v.y, t->localPosition().z});
            break;
        }
        case K::Rotate:
            t->set_localRotationZ(Lerp(s.from3.x, s.to3.x, p));
            break;
        case K::Scale:
            t->set_localScale(Lerp(s.from3, s.to3, p));
            break;
        case K::Color:
            // A component destroyed since the capture yields null here and is passed over; the
            // others go on.
            for (auto& e : s.colorTargets)
                if (auto* ct = AsColorTarget(e.component.get())) ct->SetTweenColor(Lerp(e.from, s.toC, p));
            break;
        case K::Alpha:
            for (auto& e : s.colorTargets)
                if (auto* ct = AsColorTarget(e.component.get())) {
                    // Only the alpha is ours: a colour set meanwhile by someone else stays.
                    Color c = ct->GetTweenColor();
                    c.a = Lerp(e.from.a, s.toF, p);
                    ct->SetTweenColor(c);
                }
            break;
        case K::Value:
            if (s.onValue) s.onValue(Lerp(s.fromF, s.toF, p));
            break;
        case K::ColorValue:
            if (s.onColor) s.onColor(Lerp(s.fromC, s.toC, p));
            break;
    }
}

// A tween whose target is gone matches nothing, which also keeps the parent test from touching a
// null object.
bool Matches(const TweenState& s, GameObject* obj, bool includeChildren) {
    GameObject* g = s.target.get();
    if (!g) return false;
    return g == obj || (includeChildren && g->transform()->IsChildOf(obj->transform()));
}

}  // namespace

TweenManager* TweenManager::Install(Engine& engine) {
    if (auto* m = engine.GetModule<TweenManager>()) return m;
    return engine.AddModule<TweenManager>();
}

TweenManager* TweenManager::Current() {
    return Engine::Exists() ? Engine::Get().GetModule<TweenManager>() : nullptr;
}

// AnimationPhase holds a reference into tweens_ while a tween's callbacks run; growing that vector
// then could reallocate it and leave the reference dangling.
void TweenManager::Add(std::shared_ptr<TweenState> s) {
    (running_ ? added_ : tweens_).push_back(std::move(s));
}

// Marks without erasing, so it may be called from a tween's own callback. A tween killed after
// finishing but before its completion callback has run loses that callback.
void TweenManager::Stop(GameObject* obj, bool includeChildren) {
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list)
            if (Matches(*s, obj, includeChildren)) s->killed = true;
}

bool TweenManager::IsTweening(GameObject* obj) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (!s->killed && !s->completed && s->target.get() == obj) return true;
    return false;
}

size_t TweenManager::count() const {
    size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            n += !s->killed && !s->completed && s->target;
    return n;
}

// The caller must have checked that the target exists, as it is dereferenced straight away.
bool TweenManager::Advance(TweenState& s, float dt) {
    GameObject& g = *s.target.get();
    if (s.delay > 0) {
        s.delay -= dt;
        if (s.delay > 0) return false;
        // Time left over from the delay goes into the tween: a delay of 0.1 with a step of 0.25
        // leaves 0.15 to run.
        dt = -s.delay;
        s.delay = 0;
    }
    if (!s.started) {
        // Must come before duration is read below, since a tween with a speed only gets its
        // duration here.
        Capture(s, g);
        s.started = true;
    }
    // Any negative count means endless, and 0 is treated as one cycle.
    const int total = s.loops < 0 ? -1 : std::max(s.loops, 1);
    auto endOfCycle = [&](int64_t cycle) {
        // Odd yoyo cycles run backwards, so a yoyo of 2 loops ends at its start value and one of 3
        // at its target.
        bool back = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
        Apply(s, g, EaseValue(s.ease, back ? 0.f : 1.f));
    };
    if (s.duration <= 0) {
        // Nothing to run through; a loop without end would never finish, so it ends here as well.
        endOfCycle(total < 0 ? 0 : total - 1);
        return true;
    }
    s.elapsed += dt;
    if (s.elapsed >= s.duration) {
        // A long frame can span several cycles: with a duration of 0.5 and 1.2 elapsed, 2 cycles
        // have passed and about 0.2 remains.
        auto passed = static_cast<int64_t>(s.elapsed / s.duration);
        if (total >= 0 && s.cycle + passed >= total) {
            endOfCycle(total - 1);
            return true;
        }
        s.cycle += passed;
        // Rounding in the subtraction could give a tiny negative time, hence the floor at 0.
        s.elapsed = std::max(0.0, s.elapsed - static_cast<double>(passed) * s.duration);
    }
    auto u = static_cast<float>(s.elapsed / s.duration);
    // Mirrored before easing, so the way back retraces the same curve in reverse.
    if (s.loopType == LoopType::Yoyo && s.cycle % 2 == 1) u = 1 - u;
    Apply(s, g, EaseValue(s.ease, u));
    return false;
}

void TweenManager::AnimationPhase(float dt, float unscaledDt) {
    // Stays set while the completion callbacks run, so a tween chained from one of them waits in
    // added_ too.
    running_ = true;
    std::vector<std::shared_ptr<TweenState>> done;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto& s = tweens_[i];
        if (s->killed || s->completed) continue;
        GameObject* g = s->target.get();
        if (!g) {
            s->killed = true;
            continue;
        }
        // An inactive object pauses its tween: neither delay nor elapsed time moves on.
        if (!g->activeInHierarchy()) continue;
        if (Advance(*s, s->ignoreTimeScale ? unscaledDt : dt)) {
            s->completed = true;
            done.push_back(s);
        }
    }
    // In start order; a completion may stop or destroy what a later one would have touched.
    for (auto& s : done) {
        // A receiver that was set and has since been destroyed also silences the callback; one
        // that was never set does not.
        if (s->killed || !s->target || (s->hasReceiver && !s->receiver)) continue;
        if (auto fn = std::move(s->onComplete)) fn();
    }
    running_ = false;
    Compact();
}

// May arrive in the middle of the phase, so it only flags.
void TweenManager::OnObjectDestroyed(GameObject* obj) {
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list)
            if (s->target.get() == obj) s->killed = true;
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const auto& s) { return s->killed || s->completed || !s->target; });
    // A waiting tween whose target is already gone still moves over; the next phase flags it
    // before it could be advanced.
    for (auto& s : added_)
        if (!s->killed && !s->completed) tweens_.push_back(std::move(s));
    added_.clear();
}

}  // namespace eng
