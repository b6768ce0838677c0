#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The message toast: one line of text that closes itself after a second of game time or when touched.
class PopUp : public eng::Component {
  public:
    eng::RoutineHandle Coroutine;
    eng::Ref<eng::UILabel> MessageLabel;

    void SetMessageLabel(const std::string& text);
    void Touch();
    void Start() override;
    void OnClick() override { Touch(); }

  private:
    eng::Routine CloseTimer();
};
