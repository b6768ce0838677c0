#pragma once

namespace eng {
class GameObject;
}
class UIMgr;

// The developer tuning panel of the game scene (hidden, `UIMgr.objSetting`), its opener in a run with
// --debug only, and the test mode nothing makes current (`UIMgr.GMTest`).
namespace TuningPanel {
void Build(eng::GameObject* uiRoot, UIMgr& ui);
}
