#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

// Scenes are registered builders; loading takes effect at the end of the current frame.
class SceneManager {
  public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();
    // Logs an error naming the scene and keeps the current one when `name` is unknown.
    static void LoadScene(const std::string& name);
    static void LoadSceneAsync(const std::string& name) { LoadScene(name); }
    static Scene& GetActiveScene();
    static Scene& PersistentScene();
    // Called after each scene load with the new scene's name.
    static void AddLoadedListener(std::function<void(const std::string&)> fn);
};

}  // namespace eng
