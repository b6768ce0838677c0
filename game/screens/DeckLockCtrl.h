#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// A deck slot's lock cover: its caption each time it is shown.
class DeckLockCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> Label;

    void OnEnable() override;
};
