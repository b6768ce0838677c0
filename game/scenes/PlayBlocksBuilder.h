#pragma once

namespace eng {
class GameObject;
}
class PoolMgr;
class AniMgr;
class UIMgr;

// The board's part of the game scene: the block, row and effect templates, and the scene objects the
// pools and the blocks use.
namespace PlayBlocksBuilder {
// Registers every template of the block kinds built so far and of their effects (once per program).
void RegisterTemplates();
// Creates "PoolBlock", "PoolParent", "Turn_One", "UI_Ball_Pos" where missing and sets the templates on
// the pool and the effect templates on the animation registry. `uiRoot` is the interface root.
void Setup(PoolMgr& pool, AniMgr& ani, eng::GameObject* uiRoot);
// The prize pop-up under the interface root (a stand-in opener until the reward boxes are built).
void SetupPrizePopUp(UIMgr& ui, eng::GameObject* uiRoot);
// Loads the data tables when no start-up scene did, and the stage block table of the chosen stage when
// none is loaded yet.
void EnsureTables();
}  // namespace PlayBlocksBuilder
