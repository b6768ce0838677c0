#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

class MainChar;

// The pop-up that announces a newly opened deck slot; a touch closes it and announces the next.
class DeckUnlockCtrl : public eng::Component {
  public:
    eng::Ref<MainChar> mainChar;
    eng::Ref<eng::UILabel> MessageLabel;
    eng::Ref<eng::GameObject> objBtnKo;
    eng::Ref<eng::GameObject> objBtnEn;

    void Start() override;
    void SetMessageLabel(const std::string& text);
    void TouchPopUp();

  private:
    bool touched_ = false;
};
