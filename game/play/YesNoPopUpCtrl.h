#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The question before quitting a game: yes leaves for the main screen with nothing paid or saved, no goes
// back to the pause panel.
class YesNoPopUpCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> uiLabelMsg;

    void OnEnable() override;
    void GoMain();
    void Cancel();
};
