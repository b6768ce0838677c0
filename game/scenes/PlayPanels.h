#pragma once

namespace eng {
class GameObject;
}
class UIMgr;

// The game scene's panels over the board: the pause panel with its quit question and the play guide panel.
namespace PlayPanels {
void BuildPausePanel(eng::GameObject* uiRoot, UIMgr& ui);
void BuildGuidePanel(eng::GameObject* uiRoot, UIMgr& ui);
}  // namespace PlayPanels
