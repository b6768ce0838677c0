#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A milk ball's look: a milk burst where it touches a block, or enters one it passes through. No skill
// adds it (the milk balls carry ChocoBallCtrl); a template may.
class MilkTeaBallCtrl : public eng::Component {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& contact) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

  private:
    void Crash(eng::GameObject* a_obj, eng::Vector3 a_pos);
};
