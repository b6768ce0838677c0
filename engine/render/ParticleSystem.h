#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

// Emits short-lived sprites from its object for `duration` seconds (or for ever when looping). Particles
// live in world space on scaled time. Its own random stream leaves the game's draws alone.
class ParticleSystem : public Drawable {
  public:
    ParticleSystem();

    void Play();
    // Stops emitting; the particles in flight live out their lives.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    // Emitting, or particles still alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Emits `count` particles at once.
    void Emit(int count);

    float duration() const { return duration_; }
    void set_duration(float s) { duration_ = s; }
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    float startLifetime() const { return startLifetime_; }
    void set_startLifetime(float s) { startLifetime_ = s; }
    float startSpeed() const { return startSpeed_; }
    void set_startSpeed(float v) { startSpeed_ = v; }
    float startSize() const { return startSize_; }
    void set_startSize(float v) { startSize_ = v; }
    Color startColor() const { return startColor_; }
    void set_startColor(Color c) { startColor_ = c; }
    float emissionRate() const { return emissionRate_; }  // particles a second while emitting
    void set_emissionRate(float r) { emissionRate_ = r; }
    int burstCount() const { return burstCount_; }  // emitted at once when play starts
    void set_burstCount(int n) { burstCount_ = n; }
    int maxParticles() const { return maxParticles_; }
    void set_maxParticles(int n) { maxParticles_ = n; }
    Vector2 gravity() const { return gravity_; }  // units/s^2
    void set_gravity(Vector2 g) { gravity_ = g; }
    float shapeRadius() const { return shapeRadius_; }  // particles start within this radius
    void set_shapeRadius(float r) { shapeRadius_ = r; }
    const std::string& sprite() const { return sprite_; }  // empty: a round dot
    void set_sprite(std::string s) { sprite_ = std::move(s); }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }

    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& dc) override;
    DrawOrder drawOrder() const override { return {0, sortingOrder_}; }

    // Advances the simulation (Update does it with the frame's scaled time).
    void Simulate(float dt);

  private:
    struct Particle {
        Vector2 pos, vel;
        float age, life, size;
    };
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool autoPlayPending_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::minstd_rand rng_;

    float duration_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float startLifetime_ = 0.6f;
    float startSpeed_ = 200;
    float startSize_ = 12;
    Color startColor_ = Color::white();
    float emissionRate_ = 0;
    int burstCount_ = 12;
    int maxParticles_ = 200;
    Vector2 gravity_;
    float shapeRadius_ = 0;
    std::string sprite_;
    int sortingOrder_ = 0;
};

}  // namespace eng
