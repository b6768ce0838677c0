#include "characters/SmallBallChar.h"

#include "characters/SmallBallSkill.h"
#include "common/PlayNames.h"

void SmallBallChar::CreateSkill() {
    // This character has no skill of its own: only its marker object, never a deck skill.
    eng::GameObject::Create(std::string(PlayNames::kSkill), gameObject())->AddComponent<SmallBallSkill>();
}
