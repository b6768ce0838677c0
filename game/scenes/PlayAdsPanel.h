#pragma once

namespace eng {
class GameObject;
}
class UIMgr;

// The continue offer of the game scene: the hidden panel `UIMgr.ObjAdsPopUp` with its turn displays, watch
// and title, and its watch button, which sits beside the panel so that the push can run while it is hidden.
namespace PlayAdsPanel {
void Build(eng::GameObject* uiRoot, eng::GameObject* boardCamera, UIMgr& ui);
}
