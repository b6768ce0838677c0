#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIToggle.h"

// The options' sound switch (on = sound plays).
class SoundButtonCtrl : public eng::Component {
  public:
    eng::Ref<eng::UIToggle> uitoggleBtn;
    void OnEnable() override;
    void MuteSound();
};
