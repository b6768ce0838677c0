#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The main screen's mode block: the chosen stage mode's name and best turn.
class MainStage : public eng::Component {
  public:
    eng::Ref<eng::UILabel> StageName;
    eng::Ref<eng::UILabel> StageBestScore;

    void initStage();
    // The text key of a mode's name; empty for a name that is not a mode.
    static std::string StageNameKey(const std::string& mode);
};
