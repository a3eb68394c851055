/*
 * Computes world position, rotation and scale on demand by walking up the parent chain, with no
 * cached matrices, so a changed local value shows in all descendants at the next read. The setters
 * go the other way and turn a world value into a local one through the parent. Edits of the
 * hierarchy keep a child's parent link and its parent's child list in step, and raise the world's
 * change counter.
 */
#include "platform/object/Transform.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace Zorvik::Platform {

// The right-hand map is applied first, so LocalToWorld multiplies the parent's map by the local
// one.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // With a zero scale on an axis there is no inverse; this avoids the division and sends every
    // point to (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation has to be undone in the inverted axes: with scale 2 and tx 6, ia is 0.5 and
    // the new tx is -3, so 10 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    gameObject().GetWorld().Touch();
    auto& sib = parent_->children_;
    // Removal comes first, so the index counts among the other siblings: moving A to 2 in A, B, C
    // gives B, C, A. SetAsLastSibling passes 3 here and the clamp brings it to 2.
    std::erase(sib, this);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    // Each name is matched against direct children. When the rest of the path fails under one
    // match, the search goes on to later siblings of the same name.
    for (Transform* c : children_) {
        if (c->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::DetachFromParent() {
    if (parent_) {
        gameObject().GetWorld().Touch();
        std::erase(parent_->children_, this);
    }
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values are derived from the parent chain, so they must be read before the link
    // changes.
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a zero parent scale
        // the world value is stored undivided.
        auto safe = [](float w, float p) { return p == 0 ? w : w / p; };
        localScale_ = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    }
    // Comes last because the world reads the new parent to settle scene and active state, and may
    // run component moments.
    gameObject().GetWorld().OnParentChanged(gameObject());
}

Affine2D Transform::LocalToWorld() const {
    Affine2D local = Affine2D::TRS(localPosition_.xy(), localEuler_.z, localScale_.xy());
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localEuler_.z : localEuler_.z; }

void Transform::SetRotation(float degrees) { localEuler_.z = parent_ ? degrees - parent_->Rotation() : degrees; }

Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = LocalToWorld().Apply(local.xy());
    // The affine map covers x and y, so z is worked out apart: origin 5, scale 2 and local 3 give
    // 11.
    float z = Position().z + local.z * LossyScale().z;
    return {p.x, p.y, z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = WorldToLocal().Apply(world.xy());
    float sz = LossyScale().z;
    float z = sz == 0 ? 0 : (world.z - Position().z) / sz;
    return {p.x, p.y, z};
}

}  // namespace Zorvik::Platform
