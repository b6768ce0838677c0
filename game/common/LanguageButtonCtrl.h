#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// Shows the name of the current language in the options.
class LanguageButtonCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> uiLabelLang;
    void OnEnable() override;
};
