#pragma once
#include "play/GameModeBase.h"

class MilkTeaSkill;

// The milk-tea volley: fired and landed as a normal one, through the blocks; at its end, or when called
// home, the blocks are back as they were and the next turn begins.
class GameModeMilkTea : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeMilkTea";

    eng::Ref<MilkTeaSkill> mySkill;

    GameMgr::ModeName ModeKind() const override { return GameMgr::ModeName::Milktea; }
    bool isRecallRefused() const override { return false; }
    void GameAgain() override;
    void BallReturn() override;
};
