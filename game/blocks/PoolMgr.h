#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Stand-in for the block pools until the board work lands: only what the play core calls.
class PoolMgr : public eng::Component {
  public:
    // The block kinds the play core names; the full list belongs to the pools.
    enum class BlockType { eSlot3Block = 15, eGoldBlock = 55, eParentObj = 56 };

    void InitPool() {}
    // A block of that kind for the board, under `parent`.
    eng::GameObject* PopObject(BlockType kind, eng::Transform* parent);
    // Gives a block or row back to its pool.
    void PushObject(eng::GameObject* obj);
};
