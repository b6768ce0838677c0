#pragma once
#include "play/GameModeBase.h"

// A mode whose fire sends no ball, for trying the aim; nothing in the game makes it current.
class GameModeTestPage : public GameModeBase {
  public:
    void DoFireBall() override {}
};
