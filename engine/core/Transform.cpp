/*
 * Keeps a tree of transforms that stores local values and works out world values by walking the
 * parent_ links on each read. The tree is held twice: children_ has raw pointers and sets the
 * order, while ownedChildren_ or the scene's roots_ owns the objects, and SetParent has to move
 * both. Setters stamp the transform from one shared counter, so version() can notice a moved
 * ancestor without any change being pushed down to the children.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// One counter for all transforms makes each new stamp higher than those before, so version() can
// compare stamps of different ancestors.
uint64_t g_transformClock = 1;
}

Transform::Transform(GameObject* owner) : owner_(owner) {
    ShareLife(owner->lifeToken());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto& roots = owner_->scene()->roots_;
        // A root has no parent list, so its index is its place in the scene's owning list.
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == owner_) return static_cast<int>(i);
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto& owned = parent_->owner_->ownedChildren_;
    v.erase(std::find(v.begin(), v.end(), this));
    // The clamp runs after the erase, so size() is the last valid place: moving A of A, B, C to 9
    // gives 2 and the order B, C, A.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    // Keep ownership order irrelevant: ownership is by pointer, order lives in children_.
    (void)owned;
    Touch();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as a child of itself, so SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Applies o first, then this, so parent * child takes child points to the parent's space. With a
// parent at x 10 and scale 2, a child at x 3 lands at 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    // A scale of 0 on x or y makes det 0 and no true inverse exists; this floor only avoids the
    // division by zero.
    if (std::fabs(det) < 1e-12f) det = 1e-12f;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is undone in the inverted axes: scale 2 and tx 10 give r.a 0.5 and r.tx -5, so 16
    // maps back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform::Affine Transform::LocalMatrix() const {
    float rad = localRot_ * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    // Scale acts before rotation: at 90 degrees with x scale 2, the local point (1, 0) turns into
    // (0, 2).
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPos_.x;
    m.ty = localPos_.y;
    m.tz = localPos_.z;
    return m;
}

Transform::Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_)
        m = p->LocalMatrix() * m;
    return m;
}

void Transform::Touch() {
    version_ = ++g_transformClock;
}

uint64_t Transform::version() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_)
        v = std::max(v, t->version_);
    // With stamp 5 here and 9 on the parent, the result is 9.
    return v;
}

void Transform::set_localPosition(Vector3 p) {
    localPos_ = p;
    Touch();
}
void Transform::set_localRotationZ(float deg) {
    localRot_ = deg;
    Touch();
}
void Transform::set_localScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::position() const {
    if (!parent_) return localPos_;
    // localPos_ is in the parent's space, so the parent's matrix is used and not this transform's
    // own.
    return parent_->TransformPoint(localPos_);
}

void Transform::set_position(Vector3 p) {
    localPos_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

float Transform::rotationZ() const {
    float r = localRot_;
    // Angles are summed without wrapping: 270 under a parent at 180 gives 450.
    for (const Transform* p = parent_; p; p = p->parent_)
        r += p->localRot_;
    return r;
}

void Transform::set_rotationZ(float deg) {
    set_localRotationZ(deg - (parent_ ? parent_->rotationZ() : 0.f));
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldMatrix().Apply(local);
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldMatrix().Inverse().Apply(world);
}
Vector3 Transform::TransformDirection(Vector3 local) const {
    float rad = rotationZ() * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}
Vector3 Transform::up() const {
    return TransformDirection({0, 1, 0});
}
Vector3 Transform::right() const {
    return TransformDirection({1, 0, 0});
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken and the search never backs up, so with two
        // children named "a", the path "a/b" looks only in the first.
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

void Transform::DetachFromParent() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before the tree changes, since afterwards they would be worked out
    // through the new parent.
    Vector3 wp = position();
    float wr = rotationZ();
    Vector3 ws = lossyScale();
    // Keeps the object alive between the two owning lists; erasing its pointer without moving it
    // out first would destroy the object and this transform.
    std::unique_ptr<GameObject> holder;
    // Take ownership out of the old owner (parent or scene roots).
    if (parent_) {
        auto& owned = parent_->owner_->ownedChildren_;
        for (auto it = owned.begin(); it != owned.end(); ++it)
            if (it->get() == owner_) {
                holder = std::move(*it);
                owned.erase(it);
                break;
            }
        DetachFromParent();
    } else {
        auto& roots = owner_->scene_->roots_;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == owner_) {
                holder = std::move(*it);
                roots.erase(it);
                break;
            }
    }
    if (!holder) return;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        newParent->owner_->ownedChildren_.push_back(std::move(holder));
        if (newParent->owner_->scene_ != owner_->scene_) owner_->MoveToScene(newParent->owner_->scene_);
    } else {
        owner_->scene_->roots_.push_back(std::move(holder));
    }
    if (worldPositionStays) {
        set_position(wp);
        set_rotationZ(wr);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0, the old world value is kept to avoid dividing by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    // Covers the direct write to localScale_, and makes version() rise even when the new ancestors
    // have lower stamps than the old ones.
    Touch();
    bool parentActive = !parent_ || parent_->owner_->activeInHierarchy();
    owner_->RefreshActive(parentActive);
}

}  // namespace eng
