#pragma once

namespace eng {
class GameObject;
}
class AniMgr;
class UIMgr;

// The board's part of the game scene: the block, row and effect templates, and the scene objects the
// pools and the blocks use.
namespace PlayBlocksBuilder {
// Registers the template of every block kind that has one (BlockKinds) and of their effects (once per
// program).
void RegisterTemplates();
// Creates "PoolBlock", "PoolParent", "Turn_One", "UI_Ball_Pos" where missing and sets the effect templates
// on the animation registry. `uiRoot` is the interface root.
void Setup(AniMgr& ani, eng::GameObject* uiRoot);
// The prize pop-up under the interface root (a stand-in opener until the reward boxes are built).
void SetupPrizePopUp(UIMgr& ui, eng::GameObject* uiRoot);
// Loads the data tables when no start-up scene did, and the stage block table of the chosen stage when
// none is loaded yet.
void EnsureTables();
}  // namespace PlayBlocksBuilder
