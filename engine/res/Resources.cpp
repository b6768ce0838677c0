/*
 * Reads text files from an assets folder and builds objects from templates registered by path.
 * Both the folder and the templates live in a State held by the current engine, which S() fetches
 * on each call. Without an engine the setters do nothing and the lookups find nothing.
 * Instantiate() makes the root object, then lets the registered builder fill it in, all between
 * BeginBuild() and EndBuild().
 */
#include "engine/res/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
struct State {
    std::filesystem::path assets = Engine::Get().config().assetsDir;
    std::unordered_map<std::string, Resources::TemplateBuilder> templates;
};
// The current engine's folder and templates; outside an engine there are none.
State* S() {
    return Engine::Exists() ? &Engine::Get().Local<State>() : nullptr;
}
// assetsDir() returns a reference, so the empty answer needs an object that outlives the call.
const std::filesystem::path kNoFolder;
}  // namespace

void Resources::SetAssetsDir(const std::filesystem::path& dir) {
    if (State* s = S()) s->assets = dir;
}
const std::filesystem::path& Resources::assetsDir() {
    State* s = S();
    return s ? s->assets : kNoFolder;
}

std::filesystem::path Resources::PathOf(const std::string& relative) {
    return assetsDir() / relative;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // Resource paths are ours, never the player's; still refuse anything that climbs out of the folder.
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
        Debug::LogError("Resource path refused: " + path);
        return std::nullopt;
    }
    const std::filesystem::path& assets = assetsDir();
    // Tried in order: "a/b" reads a/b.txt before a/b.json. The bare name comes last and serves
    // paths that already carry their extension.
    for (const char* ext : {".txt", ".json", ""}) {
        std::filesystem::path p = assets / (path + ext);
        std::error_code ec;
        // The error_code form answers false on a file system error instead of throwing.
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    Debug::LogError("Resource not found: " + path + " (in " + assets.string() + ")");
    return std::nullopt;
}

// Registering a path again replaces its earlier builder.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    if (State* s = S()) s->templates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) {
    State* s = S();
    return s && s->templates.count(path) > 0;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    State* s = S();
    if (!s || !s->templates.contains(path)) {
        Debug::LogError("Template not found: " + path);
        return nullptr;
    }
    // "Block/Biscuit" gives "Biscuit(Clone)". Without a slash npos + 1 wraps to 0, so "Ball" gives
    // "Ball(Clone)".
    std::string name = path.substr(path.find_last_of('/') + 1) + "(Clone)";
    Engine& e = Engine::Get();
    e.BeginBuild();
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto builder = s->templates.at(path);  // a copy: a builder may register templates itself
    builder(*root);
    e.EndBuild();
    return root;
}

GameObject* Resources::Instantiate(const Prefab& p, Vector3 position, Transform* parent) {
    Engine& e = Engine::Get();
    // The inner Instantiate() opens a build of its own inside this one, so the position is set
    // before the outer build ends. A missing template still reaches EndBuild(), which keeps the
    // pair balanced.
    e.BeginBuild();
    GameObject* g = Instantiate(p.path, parent);
    if (g) g->transform()->set_position(position);
    e.EndBuild();
    return g;
}

void Resources::ClearTemplates() {
    if (State* s = S()) s->templates.clear();
}

}  // namespace eng
