#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIToggle.h"

// The options' music switch (on = music plays).
class MusicButtonCtrl : public eng::Component {
  public:
    eng::Ref<eng::UIToggle> uitoggleBtn;
    void OnEnable() override;
    void MuteMusic();
};
