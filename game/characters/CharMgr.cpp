#include "characters/CharMgr.h"

#include "engine/core/GameObject.h"

std::vector<Character*> CharMgr::GetCharacter() const {
    eng::GameObject* parent = eng::GameObject::Find("CharacterParent");
    if (!parent) return {};
    std::vector<Character*> out;
    for (eng::Transform* child : parent->transform()->children())
        for (Character* c : child->gameObject()->GetComponentsInChildren<Character>(true))
            out.push_back(c);
    return out;
}
