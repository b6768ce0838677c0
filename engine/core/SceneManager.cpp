/*
 * Forwards each scene call to the Engine and holds no state of its own. The engine is fetched anew
 * every time, so no reference to it is cached here. Builders and listeners are moved into the call
 * rather than copied again.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace eng {

void SceneManager::Register(const std::string& name, Builder builder) {
    Engine::Get().RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Get().IsSceneRegistered(name);
}
std::vector<std::string> SceneManager::RegisteredNames() {
    return Engine::Get().SceneNames();
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Get().RequestLoad(name);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}
Scene& SceneManager::PersistentScene() {
    return Engine::Get().persistentScene();
}
void SceneManager::AddLoadedListener(std::function<void(const std::string&)> fn) {
    Engine::Get().AddSceneLoadedListener(std::move(fn));
}

}  // namespace eng
