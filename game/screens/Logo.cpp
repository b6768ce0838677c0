/*
 * Start runs a coroutine that asks for "Login" and waits for nothing.
 */
#include "screens/Logo.h"

#include "engine/core/SceneManager.h"

void Logo::Start() {
    StartCoroutine(LoadLogin());
}

eng::Routine Logo::LoadLogin() {
    eng::SceneManager::LoadSceneAsync("Login");
    co_return;
}
