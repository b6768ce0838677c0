#pragma once

namespace eng {
class GameObject;
}
class AniMgr;
class UIMgr;

// The game scene's deck, skill cut-in and results panel, built into the scene by its builder.
namespace PlayEndParts {
// The template "Character": a deck slot's character.
void RegisterTemplates();
// The slot objects under "CharacterParent", moved under the interface root so that the slots take taps.
void BuildDeckSlots(eng::GameObject* uiRoot);
// The on-field character and the full-screen cut-in of a skill use, and the deck figures' skeletons.
void BuildSkillCutIn(eng::GameObject* uiRoot, AniMgr& ani, UIMgr& ui);
// The characters' skeletons and skill cut-ins, by animation number.
void AssignCharArt(AniMgr& ani);
// The results panel with its three pop-ups, on the given (hidden) panel object.
void BuildResultsPanel(eng::GameObject* uiRoot, eng::GameObject* panel);
}  // namespace PlayEndParts
