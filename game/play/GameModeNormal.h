#pragma once
#include "play/GameModeBase.h"

// The normal mode: the turn engine as it stands, and the restart of a game in the same scene.
class GameModeNormal : public GameModeBase {
  public:
    void ReStartGame();
};
