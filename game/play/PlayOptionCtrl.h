#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The pause panel: its title by language, the close button and the quit button that asks first.
class PlayOptionCtrl : public eng::Component {
  public:
    // The quit question (a YesNoPopUpCtrl).
    eng::Ref<eng::GameObject> objYesNoPopUp;
    eng::Ref<eng::GameObject> objTitleEn;
    eng::Ref<eng::GameObject> objTitleKo;

    void OnEnable() override;
    void GoMain();
    void CloseButton();
};
