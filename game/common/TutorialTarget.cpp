/*
 * Looks the tutorial up by object name on each call; callers get null where no tutorial is loaded.
 */
#include "common/TutorialTarget.h"

#include "common/SceneNames.h"
#include "engine/core/GameObject.h"

TutorialTarget* TutorialTarget::InScene() {
    eng::GameObject* obj = eng::GameObject::Find(SceneNames::kTutorial);
    return obj ? obj->GetComponent<TutorialTarget>() : nullptr;
}
