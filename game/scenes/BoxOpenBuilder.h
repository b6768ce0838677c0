#pragma once

namespace eng {
class GameObject;
}
class BoxOpenBase;

// The look of a box-opening pop-up, shared by the game scene, the main screen and the store: the box and
// its smoke, the revealed character with its copies and level bar, the gold, the coin counter, the results
// left, the touch area and the character level-up pop-up (whose OK goes to `opener`).
namespace BoxOpenBuilder {

// Builds the parts under `popUp`, which carries `opener` (and, when the caller wants one, its animator).
// `storeOk` binds the level-up pop-up's OkButton (the store) instead of InGameOkButton.
void Build(eng::GameObject* popUp, BoxOpenBase* opener, int depth, bool storeOk);

}  // namespace BoxOpenBuilder
