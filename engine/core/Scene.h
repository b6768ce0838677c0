/*
 * Holds a scene's name and owning list of root objects, which the friend classes can edit
 * directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    std::string name_;
    // Transform::SetParent moves pointers in and out of here, so indices shift when a root gains a
    // parent.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
