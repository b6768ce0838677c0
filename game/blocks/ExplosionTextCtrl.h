#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace eng {
class UILabel;
}

// The floating text a pickup or special block shows where it paid out.
class ExplosionTextCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    eng::Ref<eng::UILabel> label;
    eng::Ref<eng::Animator> ani;

    void initText(const std::string& key);
    void initText(const std::string& key, int32_t number);
    // The end of the text's animation.
    void EndAni();
    bool OnAnimationEvent(const std::string& name) override;

    // Creates the text under the interface root where `source` shows on the board, with the key's text
    // (formatted with `number` when given). Null when the scene has no text template.
    static ExplosionTextCtrl* Spawn(eng::GameObject* source, const std::string& key);
    static ExplosionTextCtrl* Spawn(eng::GameObject* source, const std::string& key, int32_t number);
    // The key's text in the current language; the key itself until the texts are loaded.
    static std::string TextOf(const std::string& key);
};
