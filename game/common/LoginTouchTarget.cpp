/*
 * Lets code that knows only the base class release the start-up screen; without that scene, object
 * or component, nothing happens.
 */
#include "common/LoginTouchTarget.h"

#include "common/LoginNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void LoginTouchTarget::CallTouchActive() {
    if (eng::SceneManager::GetActiveScene().name() != "Login") return;
    eng::GameObject* script = eng::GameObject::Find(LoginNames::kLoginScript);
    if (!script) return;
    if (auto* target = script->GetComponent<LoginTouchTarget>()) target->TouchActive();
}
