#pragma once

namespace eng {
class GameObject;
}

// What the scene "Tutorial" adds to the game scene: the object "Tutorial" with its six guide pop-ups, the
// map pop-up and the hand over the deck character.
namespace TutorialParts {
void Build(eng::GameObject* uiRoot);
}  // namespace TutorialParts
