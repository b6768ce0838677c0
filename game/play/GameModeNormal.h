#pragma once
#include "play/GameModeBase.h"

// The normal mode: the turn engine as it stands.
class GameModeNormal : public GameModeBase {
  public:
    void ReStartGame() { ReStart(); }
};
