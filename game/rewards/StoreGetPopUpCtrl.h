#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

// The store's "you got it" pop-up: a message and one OK button whose action the opener sets.
class StoreGetPopUpCtrl : public eng::Component {
  public:
    eng::Ref<eng::UIButton> btn;
    eng::Ref<eng::UILabel> mgLabel;

    void OnEnable() override;
    // The action becomes the OK button's only one.
    void SetButton(eng::EventDelegate action);
    void SetMessageLabel(const std::string& key);
    void SetMessageLabel(const std::string& key, int64_t count);
    void SetMessageLabelChar(const std::string& key, const std::string& charKey);
};
