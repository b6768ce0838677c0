#include "common/TutorialTarget.h"

#include "engine/core/GameObject.h"

TutorialTarget* TutorialTarget::InScene() {
    eng::GameObject* obj = eng::GameObject::Find("Tutorial");
    return obj ? obj->GetComponent<TutorialTarget>() : nullptr;
}
