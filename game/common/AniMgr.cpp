/*
 * Turns character keys into numbers and skeletons, and finds the scene's instance by object name
 * on each call, with no cached pointer.
 */
#include "common/AniMgr.h"

#include "common/SceneNames.h"
#include "engine/core/GameObject.h"

std::optional<AniMgr::EnumCharAni> AniMgr::CharAniOf(const std::string& key) {
    const CharKind* kind = CharKinds::Find(key);
    if (!kind) return std::nullopt;
    return kind->ani;
}

const AniMgr::SkeletonDataAsset& AniMgr::GetCharAniDataAsset(const std::optional<std::string>& key) const {
    auto e = key ? CharAniOf(*key) : std::nullopt;
    // The character number is used directly as the array index, so arrCharAniDataAsset must be
    // filled in that order.
    return arrCharAniDataAsset[static_cast<size_t>(e.value_or(EnumCharAni::eCharMilkTea))];
}

AniMgr* AniMgr::InScene() {
    eng::GameObject* obj = eng::GameObject::Find(SceneNames::kAniMgr);
    return obj ? obj->GetComponent<AniMgr>() : nullptr;
}
