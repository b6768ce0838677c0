/*
 * Builds the tree of game objects, searches it by path or tag, and passes changes of activity, new
 * components and destruction to the current Engine. The owning pointer to an object sits in its
 * scene's roots_ or its parent's ownedChildren_, while the parent's Transform keeps a raw pointer
 * for walking the tree. Create must fill both lists, since searches follow the Transform and
 * lifetime follows the owner.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
    // Children first, then our components: each dies with its token marked.
    ownedChildren_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    // A child joins its parent's scene, even when that isn't the active one.
    Scene* scene = parent ? parent->gameObject()->scene() : &e.activeScene();
    auto obj = std::make_unique<GameObject>(std::move(name), scene);
    GameObject* raw = obj.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        parent->gameObject()->ownedChildren_.push_back(std::move(obj));
        // Written directly, so no activation or deactivation runs here. activeSelf_ stays true
        // even under an inactive parent.
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        scene->roots_.push_back(std::move(obj));
    }
    return raw;
}

namespace {
// Parent first, then children; an inactive object hides its whole subtree. When the name matches
// but `rest` does not resolve, the search goes on below, so "a/b" can still match under an "a"
// nested deeper.
GameObject* FindIn(GameObject* g, std::string_view first, std::string_view rest) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == first) {
        if (rest.empty()) return g;
        if (Transform* t = g->transform()->Find(rest); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    for (Transform* c : g->transform()->children())
        if (GameObject* f = FindIn(c->gameObject(), first, rest)) return f;
    return nullptr;
}

// Runs `f` on the roots until it returns false, which ends both loops.
template <class F>
void ForEachLoaded(F&& f) {
    Engine& e = Engine::Get();
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!f(s->roots()[i].get())) return;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path.remove_prefix(1);
    // "/ui/panel/ok" is rooted with first "ui" and rest "panel/ok". Without a slash, `first` is
    // the whole path and `rest` is empty.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject* root) {
        if (rooted) {
            if (root->name() == first && root->activeInHierarchy()) {
                if (rest.empty())
                    found = root;
                else if (Transform* t = root->transform()->Find(rest);
                         t && t->gameObject()->activeInHierarchy())
                    found = t->gameObject();
            }
        } else {
            found = FindIn(root, first, rest);
        }
        // Stops at the first hit, so the active scene wins over the persistent one.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects all the matches before taking the first, so it costs a full walk.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLoaded([&](GameObject* root) {
        root->VisitHierarchy(false, [&](GameObject* g) {
            if (g->tag_ == tag) out.push_back(g);
            return true;
        });
        return true;
    });
    return out;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // An object without a parent counts as having an active one.
    bool parentActive = !transform_.parent_ || transform_.parent_->owner_->activeInHierarchy_;
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // With an inactive parent, SetActive(true) gives false && true, which equals the current
    // state, so only activeSelf_ changes and the engine isn't called.
    if (now == activeInHierarchy_) return;
    Engine& e = Engine::Get();
    if (now)
        e.ActivateSubtree(this);
    else
        e.DeactivateSubtree(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Comes last, so that the owner is set and GetComponent can already find the component when
    // the engine hears of it.
    Engine::Get().ComponentAdded(raw);
}

void GameObject::MoveToScene(Scene* s) {
    // Inactive descendants are included, or they would keep pointing at the old scene. Ownership
    // does not move here.
    VisitHierarchy(true, [&](GameObject* g) {
        g->scene_ = s;
        return true;
    });
}

std::vector<Scene*> LoadedScenes() {
    Engine& e = Engine::Get();
    return {&e.activeScene(), &e.persistentScene()};
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (obj) Engine::Get().DeferDestroy(obj, delaySeconds);
}
void Destroy(Component* c) {
    if (c) Engine::Get().DeferDestroy(c);
}
void DestroyImmediate(GameObject* obj) {
    if (obj) Engine::Get().DestroyNow(obj);
}
void DontDestroyOnLoad(GameObject* obj) {
    if (obj) Engine::Get().MakePersistent(obj);
}

}  // namespace eng
