#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

// What every guide pop-up and info box does with its guide character, its button and its texts.
namespace GuideLook {
// Shown: the button takes a touch again, the guide waits in a loop and the button picture of the current
// language shows.
void Show(eng::SkeletonAnimation* guide, eng::BoxCollider* button, eng::GameObject* en, eng::GameObject* ko);
// The first touch of the button: no second touch counts, and the guide gets ready.
void Ready(eng::SkeletonAnimation* guide, eng::BoxCollider* button);
// `label` shows the text of `key` in the current language, in the normal font.
void SetText(eng::UILabel* label, const std::string& key);
}  // namespace GuideLook
