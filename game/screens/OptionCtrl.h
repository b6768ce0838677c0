#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIToggle.h"

// The options panel: its tabs, the credits, the language pop-up and the clockwork sound while it is open.
class OptionCtrl : public eng::Component {
  public:
    eng::Ref<eng::UIToggle> RecomToggle;
    eng::Ref<eng::UIToggle> FaceToggle;
    eng::Ref<eng::UIToggle> EventToggle;
    eng::Ref<eng::UIToggle> TutorialToggle;
    eng::Ref<eng::GameObject> objLangPopUp;
    eng::Ref<eng::GameObject> objOptionTitleEn;
    eng::Ref<eng::GameObject> objOptionTitleKo;

    void OnEnable() override;
    void PushRecommendation();
    void PushFacebook();
    void PushEventCode();
    void PushTutorial();
    void PushCredit();
    void LangBtn();
    void CloseOption();
};
