/*
 * Emits, moves and draws particles in world space. Update starts a pending automatic Play, then
 * Simulate emits by rate, moves and ages the particles and drops the expired ones; Draw fades the
 * rest by age. Stop ends emission but lets living particles run out, while Clear removes them at
 * once.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

ParticleSystem::ParticleSystem() : rng_(static_cast<uint32_t>(drawSerial() * 2654435761u + 1)) {}

float ParticleSystem::Random01() {
    return static_cast<float>(rng_() - rng_.min()) / (rng_.max() - rng_.min());
}

void ParticleSystem::OnEnable() {
    // Play waits for the next Update, so settings changed in between still count for the burst.
    autoPlayPending_ = playOnAwake_;
}

void ParticleSystem::Play() {
    autoPlayPending_ = false;
    // Playing again while still emitting changes nothing; after a one-shot's duration it restarts
    // with a new burst.
    if (playing_ && isEmitting()) return;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burstCount_);
}

void ParticleSystem::Stop() {
    autoPlayPending_ = false;
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && (loop_ || time_ < duration_);
}

void ParticleSystem::Emit(int count) {
    Vector2 origin = transform()->position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        float a = Random01() * 2 * Mathf::PI;
        Vector2 dir{std::cos(a), std::sin(a)};
        // The square root spreads points evenly over the disc; without it they would crowd at the
        // center.
        float r = shapeRadius_ * std::sqrt(Random01());
        float speed = startSpeed_ * (0.5f + 0.5f * Random01());
        particles_.push_back({origin + dir * r, dir * speed, 0, startLifetime_ * (0.7f + 0.3f * Random01()),
                              startSize_ * (0.6f + 0.4f * Random01())});
    }
}

void ParticleSystem::Update() {
    if (autoPlayPending_) Play();
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (isEmitting()) {
        float until = loop_ ? time_ + dt : std::min(time_ + dt, duration_);
        // The fraction carries over: at a rate of 10 and steps of 0.25, the debt of 2.5 emits 2,
        // and the 0.5 left makes the next step emit 3.
        emitDebt_ += emissionRate_ * (until - time_);
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= n;
        Emit(n);
    }
    if (playing_) {
        time_ += dt;
        if (loop_ && duration_ > 0 && time_ >= duration_) time_ = std::fmod(time_, duration_);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += gravity_ * dt;
        p.pos += p.vel * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    // A one-shot system counts as playing until its last particle is gone.
    if (playing_ && !loop_ && time_ >= duration_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& dc) {
    if (particles_.empty()) return;
    dc.SetMatrix({});  // particles are in world space
    for (const auto& p : particles_) {
        float t = p.life > 0 ? p.age / p.life : 1;
        Color c = startColor_;
        c.a *= 1 - t;
        Rect r = Rect::Centered(p.pos, p.size, p.size);
        if (sprite_.empty())
            dc.DrawCircle(p.pos, p.size * 0.5f, c);
        else
            dc.DrawSprite({}, sprite_, r, c);
    }
}

}  // namespace eng
