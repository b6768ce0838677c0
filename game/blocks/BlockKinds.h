#pragma once
#include <array>
#include <span>
#include <string_view>

#include "blocks/PoolMgr.h"
#include "common/SoundMgr.h"

namespace eng {
class GameObject;
}

// Everything the board needs to know about a block kind, one row per kind: a new kind is one row here
// and its classes.
struct BlockKind {
    // Which of the pool's two lists holds the kind's objects.
    enum class Pool { eBlock, eParent };
    // Builds a template's objects; `variant` is 0, or 1 for the second template of a two-template kind.
    using Build = void (*)(eng::GameObject& root, int variant);

    PoolMgr::BlockType kind = PoolMgr::BlockType::eNone;
    // One template, or two drawn 50/50 for each new object.
    std::array<std::string_view, 2> templates{};
    Build build = nullptr;
    Pool pool = Pool::eBlock;
    // What a ball's hit sounds like outside the skill modes.
    SoundMgr::eSound hitSound = SoundMgr::eSound::Collision_normal;
    // Objects of the kind are parts of another block (a metal block's shield, an arrow's body, a slot
    // reel): they take no cell and leave the board with their owner.
    bool subPart = false;

    int variants() const { return templates[1].empty() ? 1 : 2; }
};

class BlockKinds {
  public:
    // The row of a kind; a value outside the enumeration reads as the plain block's row.
    static const BlockKind& Of(PoolMgr::BlockType kind);
    static std::span<const BlockKind> All();
};
