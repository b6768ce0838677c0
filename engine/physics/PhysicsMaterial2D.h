#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Surface of a collider. Where two meet, bounce takes the larger bounciness and friction the geometric mean.
// Shared between colliders by std::shared_ptr; a change reaches every collider that uses it.
class PhysicsMaterial2D {
  public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float bounciness, float friction)
        : name_(std::move(name)), bounciness_(bounciness), friction_(friction) {}

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    float bounciness() const { return bounciness_; }
    void set_bounciness(float b) {
        bounciness_ = b;
        ++version_;
    }
    float friction() const { return friction_; }
    void set_friction(float f) {
        friction_ = f;
        ++version_;
    }
    // Bumped on every change; colliders compare it before each step.
    uint32_t version() const { return version_; }

    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.f;

  private:
    std::string name_;
    float bounciness_ = kDefaultBounciness;
    float friction_ = kDefaultFriction;
    uint32_t version_ = 1;
};

}  // namespace eng
