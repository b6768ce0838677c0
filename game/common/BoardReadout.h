#pragma once
#include <cstdint>

namespace eng {
struct Prefab;
}

// What the shared helpers read of a game in progress without depending on the board: the interface's skill
// announcement and the volley's ball power. The game manager derives from it beside its component base.
class BoardReadout {
  public:
    virtual ~BoardReadout() = default;
    // The skill announcement template of the game's interface, or null when it has none.
    virtual const eng::Prefab* SkillActTemplate() const = 0;
    // The power of every ball of the volley, summed.
    virtual int32_t VolleyBallPower() const = 0;
};
