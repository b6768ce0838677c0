#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// The freeze block: when it breaks it spills three honey splats over the board that hide part of it for a
// few turns. It never ends a game.
class FreezeBlockBaseCtrl : public BlockBaseCtrl {
  public:
    eng::Prefab objHoney{"Block/Honey"};
    // The splats of the current break.
    std::vector<eng::Ref<eng::GameObject>> ListObj;
    float width = 321;
    float height = 291;
    float scale = 1;
    // Draws per splat before the last drawn spot is taken as it is.
    static constexpr int kMaxDraws = 200;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    bool isGameOverBlock() override { return false; }
    void StartHpZeorAction() override;
    void GetBlock_Marshmellow() override;
    // Whether a splat of the current size may stand at (x, y): clear of this break's other splats.
    bool CalcSpritePos(float x, float y) const;
};
