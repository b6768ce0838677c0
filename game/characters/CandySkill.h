#pragma once
#include "characters/TouchBlockSkill.h"

class GameModeCandy;

// Places an in-candy and an out-candy by two taps; the turn's volley runs in the candy mode, which ends
// the use when it is over, and the next turn start takes both candies away.
class CandySkill : public TouchBlockSkill {
  public:
    static constexpr const char* kParentBlock = "Block/Candy/CandyParentBlockObject";
    static constexpr const char* kTouchBlock = "Block/Candy/CandyTouchBlock";

    eng::Ref<eng::GameObject> objInCandy;
    eng::Ref<eng::GameObject> objOutCandy;
    eng::Ref<GameModeCandy> GM;

    void Start() override;
    // A restart in the use takes the candies with the grid; the frame removes the candy mode.
    void ClearForRestart() override;
    void SkillSound() override;
    void SetSkill(eng::GameObject* row) override;
    void CreateGameMode() override;
    void RemoveEffectSkill() override;
    // Takes the grid down and gives the option button and the aim back; the candy mode ends the use.
    void DeleteList() override;
    void DeleteGameMode() override;
};
