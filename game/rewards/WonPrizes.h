#pragma once
#include <cstddef>

#include "engine/core/Component.h"

// What the reward list reads of a game in progress without depending on the board: how many prize boxes
// of each kind it has won so far. The game manager derives from it.
class WonPrizes : public eng::Component {
  public:
    virtual std::size_t RainbowPrizes() const = 0;
    virtual std::size_t GoldPrizes() const = 0;
    virtual std::size_t SilverPrizes() const = 0;
};
