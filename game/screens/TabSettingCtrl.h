#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The options' settings tab: the texts of its menu entries.
class TabSettingCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> LabelRecommend;
    eng::Ref<eng::UILabel> LabelFacebook;
    eng::Ref<eng::UILabel> LabelEventCode;
    eng::Ref<eng::UILabel> LabelTutorial;
    eng::Ref<eng::UILabel> LabelCredits;

    void OnEnable() override;
};
