/*
 * Moves a ball to a target over a set time. Glide stores the path and Update advances it each
 * frame until the ball sits exactly on the target.
 */
#include "play/BallCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

eng::Rigidbody2D* BallCtrl::body() const {
    return GetComponent<eng::Rigidbody2D>();
}

void BallCtrl::Glide(eng::Vector3 target, float seconds, std::function<void(eng::GameObject*)> done) {
    glideFrom_ = transform()->position();
    // Keeps the ball's own z. A new glide replaces a running one, whose completion is then not
    // called.
    glideTo_ = {target.x, target.y, glideFrom_.z};
    glideTime_ = seconds;
    glideElapsed_ = 0;
    glideDone_ = std::move(done);
    gliding_ = true;
}

void BallCtrl::StopGlide() {
    gliding_ = false;
    glideDone_ = nullptr;
}

void BallCtrl::Update() {
    if (!gliding_) return;
    glideElapsed_ += eng::Time::deltaTime();
    // With 0.5 seconds set and 0.25 elapsed, t is 0.5, halfway. A time of zero or less finishes on
    // the next Update.
    float t = glideTime_ > 0 ? glideElapsed_ / glideTime_ : 1.f;
    if (t < 1.f) {
        transform()->set_position(eng::Vector3::Lerp(glideFrom_, glideTo_, t));
        return;
    }
    transform()->set_position(glideTo_);
    gliding_ = false;
    // Moved out and cleared before the call, so the completion may start another glide without
    // losing it.
    auto done = std::move(glideDone_);
    glideDone_ = nullptr;
    if (done) done(gameObject());
}
