/*
 * Runs a play scene to check two components that finish by themselves after some time: the camera
 * shake, which must put the camera back, and the one that removes an effect whose particles are
 * gone. Each test builds its own scene and advances the clock past the end before its final
 * checks.
 */
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "play/CameraShake.h"

namespace {

// A shake ends where it started; one started during another ends where the first one started.
TEST(CameraShake, OverlappingShakesReturnToTheFirstOrigin) {
    PlayScene s("1", false);
    s.h.Step();
    eng::GameObject* cam = s.h.Find("Main Camera");
    auto* shake = cam->GetComponent<CameraShake>();
    cam->transform()->set_localPosition({3, 4, -800});
    eng::Vector3 origin = cam->transform()->localPosition();
    shake->DoCameraShake();
    s.h.Step(5);
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, -800.f);
    EXPECT_LE(eng::Vector3::Distance(cam->transform()->localPosition(), origin), 5.f);
    // The camera may be off its origin by now; taking this position as the new origin would leave
    // it displaced for good.
    shake->DoCameraShake();
    s.h.RunFor(0.6f);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(cam->transform()->localPosition(), origin);
}

TEST(CameraShake, ZIsMinusEightHundredDuringAShake) {
    PlayScene s("1", false);
    s.h.Step();
    eng::GameObject* cam = s.h.Find("Main Camera");
    // Starting at -500 makes the move to -800 visible, and the check comes before any step, so
    // Shake itself has to set z.
    cam->transform()->set_localPosition({0, 0, -500});
    cam->GetComponent<CameraShake>()->Shake();
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, -800.f);
    s.h.RunFor(0.5f);
    EXPECT_EQ(cam->transform()->localPosition(), (eng::Vector3{0, 0, -500}));
}

}  // namespace

#include "engine/render/ParticleSystem.h"
#include "play/ParticleSystemAutoDestroy.h"

namespace {

// An effect goes once its particles are gone; one without a system to watch stays.
TEST(ParticleSystemAutoDestroy, RemovesFinishedEffectsOnly) {
    PlayScene s("1", false);
    eng::GameObject* watched = eng::GameObject::Create("Effect");
    auto* ps = watched->AddComponent<eng::ParticleSystem>();
    watched->AddComponent<ParticleSystemAutoDestroy>()->ps = ps;
    eng::GameObject* unwatched = eng::GameObject::Create("Unwatched");
    unwatched->AddComponent<ParticleSystemAutoDestroy>();
    ps->Stop();
    // A Ref reads null once its object is destroyed, where the raw pointers would dangle.
    eng::Ref<eng::GameObject> a(watched), b(unwatched);
    s.h.RunFor(3.f);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_NE(b.get(), nullptr);
}

}  // namespace
