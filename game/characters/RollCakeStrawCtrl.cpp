/*
 * Animates one strawberry with chained tweens. PlayTween resets the object and starts the growth
 * and the first climb; the end of the growth calls FinishScale, which adds the trail, a second
 * climb and the fade. The object is reused, so PlayTween must undo what the last run left.
 */
#include "characters/RollCakeStrawCtrl.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kRise = 500.f;
constexpr float kRiseAfter = 250.f;
constexpr float kSeconds = 0.8f;
}  // namespace

void RollCakeStrawCtrl::PlayTween() {
    eng::GameObject* self = gameObject();
    // Tweens still running from an earlier use would pull against the new ones.
    eng::Tween::Stop(self);
    if (tailParticle) tailParticle->SetActive(false);
    self->SetActive(true);
    if (auto* look = GetComponent<eng::SpriteRenderer>()) {
        eng::Color c = look->color();
        // The last fade ended at alpha 0, so without this the strawberry would stay invisible.
        c.a = 1;
        look->set_color(c);
    }
    transform()->set_localScale({0, 0, 1});
    // r1 spreads the starts and r2 the final sizes. With r1 = 0.2 growth begins after 0.85 s and
    // ends at 0.95 s.
    const float r1 = eng::Random::Range(0.1f, 0.3f);
    const float r2 = eng::Random::Range(0.5f, 1.f);
    eng::Ref<RollCakeStrawCtrl> ref(this);
    eng::Tween::ScaleTo(self, {r2, r2, 1}, 0.1f)
        .Delay(r1 + 0.65f)
        .Ease(eng::Ease::InOutBack)
        .OnComplete(this, [ref] {
            if (ref) ref->FinishScale();
        });
    // The speed is kept in a field so that the second climb matches the first.
    RandomSpeed = static_cast<float>(eng::Random::Range(120, 200));
    eng::Tween::MoveBy(self, {0, kRise}, kSeconds).Delay(kSeconds).Speed(RandomSpeed);
}

void RollCakeStrawCtrl::FinishScale() {
    if (tailParticle) tailParticle->SetActive(true);
    eng::Tween::MoveBy(gameObject(), {0, kRiseAfter}, kSeconds).Speed(RandomSpeed);
    eng::Tween::AlphaTo(gameObject(), 0, kSeconds).Ease(eng::Ease::InCirc);
}
