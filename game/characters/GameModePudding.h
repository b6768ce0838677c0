#pragma once
#include "play/GameModeBase.h"

class PuddingSkill;

// The volley fired from the pudding's spot: when it is over the spot row's leftovers go and the next turn
// begins in the normal mode.
class GameModePudding : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModePudding";

    eng::Ref<PuddingSkill> MySkill;

    void GameAgain() override;
};
