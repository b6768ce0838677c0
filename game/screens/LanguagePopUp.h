#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The language choice of the options: the stored language's button is marked; another one asks first.
class LanguagePopUp : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objKorean;
    eng::Ref<eng::GameObject> objEnglish;
    eng::Ref<eng::GameObject> objYesNoPopUp;

    void OnEnable() override;
    void ClickKorean();
    void ClickEnglish();
    void Close();

  private:
    void Choose(const std::string& code);
};
