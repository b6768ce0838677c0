#pragma once
#include <cstdint>

#include "play/GameModeBase.h"

class MarshmallowSkill;

// The marshmallow's turn: the item blocks fly down one by one, and the last arrival starts the next turn.
class GameModeMarshmellow : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeMarshmellow";

    eng::Ref<MarshmallowSkill> mySkill;
    // Item blocks arrived so far.
    int32_t nFinishCount = 0;

    void GameAgain() override;
    // An item block's flight has ended: it is taken, and the last one ends the turn.
    bool TakesItemFlights() const override { return true; }
    void FinishMarshmallow(eng::GameObject* block) override;
};
