#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

// Position, z rotation (degrees) and scale relative to the parent; children are ordered.
class Transform : public Object {
  public:
    explicit Transform(GameObject* owner);

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Searches children (active or not) by name or by "a/b" path.
    Transform* Find(std::string_view path) const;

    Vector3 localPosition() const { return localPos_; }
    void set_localPosition(Vector3 p);
    float localRotationZ() const { return localRot_; }
    void set_localRotationZ(float deg);
    Vector3 localEulerAngles() const { return {0, 0, localRot_}; }
    void set_localEulerAngles(Vector3 e) { set_localRotationZ(e.z); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s);

    Vector3 position() const;
    void set_position(Vector3 p);
    float rotationZ() const;
    void set_rotationZ(float deg);
    Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
    void set_eulerAngles(Vector3 e) { set_rotationZ(e.z); }
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { set_position(position() + delta); }
    void Rotate(float degZ) { set_localRotationZ(localRot_ + degZ); }

    // Local point -> world point and back (2D affine, z carried by offset).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 up() const;
    Vector3 right() const;

    // Bumped on every change of this transform or an ancestor; physics syncs static bodies with it.
    uint64_t version() const;

  private:
    friend class GameObject;
    friend class Engine;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void Touch();
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPos_{};
    float localRot_ = 0;
    Vector3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
};

}  // namespace eng
