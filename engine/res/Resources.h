#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Transform;

// A stored object template, named by its resource path ("Ball", "Block/Biscuit/BiscuitTouchBlock").
struct Prefab {
    std::string path;
    bool empty() const { return path.empty(); }
};

// Text files from the assets folder and object templates registered by path, both the current engine's
// (the folder starts as its config's).
class Resources {
  public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    static void SetAssetsDir(const std::filesystem::path& dir);
    static const std::filesystem::path& assetsDir();
    // "JsonData/char_skill" reads <assets>/JsonData/char_skill.txt (or the exact name). Logs an error
    // naming the path and answers nullopt when absent.
    static std::optional<std::string> LoadText(const std::string& path);
    static std::filesystem::path PathOf(const std::string& relative);

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    // A copy of the template at the top of the active scene (or under parent), named as the engine names
    // copies: the template's last path element plus "(Clone)". Missing path: an error naming it, nullptr.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& p, Transform* parent = nullptr) {
        return Instantiate(p.path, parent);
    }
    static GameObject* Instantiate(const Prefab& p, Vector3 position, Transform* parent = nullptr);
    static void ClearTemplates();
};

}  // namespace eng
