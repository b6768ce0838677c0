#pragma once
#include "engine/core/Component.h"

// A chocolate or milk skill ball: a burst where it touches anything but the four walls.
class ChocoBallCtrl : public eng::Component {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& contact) override;
    // Whether `obj` is one of the board's four walls.
    static bool isWall(const eng::GameObject* obj);
};
