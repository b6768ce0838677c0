#pragma once
#include "screens/InfoPopUpBase.h"

// The information of an owned character: current and next skill values, its story and a store button
// until its top level.
class InfoPopUpGet : public InfoPopUpBase {
  public:
    eng::Ref<eng::GameObject> BGExplain;
    eng::Ref<eng::UILabel> StoryLabel;
    eng::Ref<eng::GameObject> ObjBakeryButton;

    void SetCharExplain() override;
    void SetData() override;
};
