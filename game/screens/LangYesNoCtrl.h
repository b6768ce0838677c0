#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

// Confirms a language change; yes restarts the screens from the start-up scene in the new language.
class LangYesNoCtrl : public eng::Component {
  public:
    std::optional<std::string> strLang;
    eng::Ref<eng::UILabel> LabelQuestion;
    eng::Ref<eng::GameObject> objYes_En;
    eng::Ref<eng::GameObject> objYes_Ko;
    eng::Ref<eng::GameObject> objNo_En;
    eng::Ref<eng::GameObject> objNo_Ko;

    void OnEnable() override;
    void YesBtn();
    void NoBtn();
};
