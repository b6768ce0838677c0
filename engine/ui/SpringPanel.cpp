/*
 * Moves an object towards a target by exponential decay on unscaled time, shifting the clip offset
 * of a panel on it to match. Begin starts or redirects the one spring an object has, and Update
 * runs it until it is within 0.1 of the target.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"

namespace eng {

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    // A redirected spring drops the earlier caller's callback.
    sp->onFinished = nullptr;
    sp->set_enabled(true);
    return sp;
}

void SpringPanel::Stop(GameObject* go) {
    if (auto* sp = go ? go->GetComponent<SpringPanel>() : nullptr) sp->set_enabled(false);
}

Vector3 SpringPanel::SpringLerp(Vector3 from, Vector3 to, float strength, float dt) {
    dt = std::min(dt, 1.f);
    int ms = Mathf::RoundToInt(dt * 1000.f);
    // Strength 10 over 0.1 s keeps 0.99^100, about 37% of the distance. Capping strength at 1000
    // stops the base from going negative.
    float keep = std::pow(1.f - 0.001f * std::min(strength, 1000.f), static_cast<float>(ms));
    return to + (from - to) * keep;
}

void SpringPanel::Update() {
    Transform* t = transform();
    Vector3 before = t->localPosition();
    Vector3 after = SpringLerp(before, target, strength, Time::unscaledDeltaTime());
    bool arrived = false;
    if ((after - target).magnitude() < 0.1f) {
        after = target;
        arrived = true;
    }
    t->set_localPosition(after);
    if (UIPanel* p = GetComponent<UIPanel>()) {
        Vector3 moved = after - before;
        Vector2 co = p->clipOffset();
        p->set_clipOffset({co.x - moved.x, co.y - moved.y});
    }
    if (arrived) {
        set_enabled(false);
        if (onFinished) {
            // Run from a copy and after switching off, so the handler may call Begin again, which
            // clears onFinished and re-enables the spring.
            auto fn = onFinished;
            fn();
        }
    }
}

}  // namespace eng
