#pragma once
#include "play/GameModeBase.h"

class CandySkill;

// The volley fired with the candies on the board: when it is over, the candy use ends, the next turn
// starts in the mode to return to (its start takes the candies away) and this mode goes.
class GameModeCandy : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeCandy";

    eng::Ref<CandySkill> myCandySkill;

    void GameAgain() override;
};
