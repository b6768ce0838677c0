/*
 * Gives a component short access to its owner and to the engine. Name, tag and transform come from
 * the owner, which must be set before they are used. Routines and delayed calls are handed to the
 * engine with this component as their key, so they can be cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return owner_->tag() == t;
}

void Component::set_enabled(bool value) {
    // Setting the same value again does not notify the engine.
    if (enabled_ == value) return;
    // Stored before the call, so the engine sees the new state.
    enabled_ = value;
    Engine::Get().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroying_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(const RoutineHandle& handle) {
    Engine::Get().StopRoutine(handle);
}
void Component::StopAllCoroutines() {
    Engine::Get().StopRoutinesOf(this);
}
void Component::Invoke(std::function<void()> fn, float seconds) {
    Engine::Get().AddInvoke(this, std::move(fn), seconds);
}
void Component::CancelInvoke() {
    Engine::Get().CancelInvokes(this);
}

}  // namespace eng
