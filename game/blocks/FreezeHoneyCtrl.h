#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

// A honey splat spilled by a freeze block: a picture over the board, whole for two turn starts, faded at
// the next and gone at the one after.
class FreezeHoneyCtrl : public eng::Component {
  public:
    int HoneyTurn = 3;
    eng::Ref<eng::SpriteRenderer> Spr;
    // Alpha while faded, of 255.
    static constexpr uint8_t kFadedAlpha = 210;

    // One turn start passes.
    void ReduceAlpha();
};
