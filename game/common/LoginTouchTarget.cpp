#include "common/LoginTouchTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void LoginTouchTarget::CallTouchActive() {
    if (eng::SceneManager::GetActiveScene().name() != "Login") return;
    eng::GameObject* script = eng::GameObject::Find("LoginScript");
    if (!script) return;
    if (auto* target = script->GetComponent<LoginTouchTarget>()) target->TouchActive();
}
