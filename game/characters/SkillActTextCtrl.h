#pragma once
#include "engine/core/Component.h"

// The act text of a skill use: shows once and goes when its animation ends.
class SkillActTextCtrl : public eng::Component {
  public:
    void Start() override;
    void AniFinish();
};
