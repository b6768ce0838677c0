#pragma once

namespace eng {
class GameObject;
}
class UIMgr;

// The game scene's panels over the board: the pause panel with its quit question, the play guide panel and
// the info boxes.
namespace PlayPanels {
void BuildPausePanel(eng::GameObject* uiRoot, UIMgr& ui);
void BuildGuidePanel(eng::GameObject* uiRoot, UIMgr& ui);
// The eight first-sighting info boxes, in box-number order.
void BuildInfoBoxes(eng::GameObject* uiRoot, UIMgr& ui);
}  // namespace PlayPanels
