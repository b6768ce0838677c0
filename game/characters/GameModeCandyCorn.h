#pragma once
#include "play/GameModeBase.h"

// Current while the candy corn waits for taps; the skill hands back within the turn. A volley never ends
// under it, but if one did, the next turn would start in the mode to return to.
class GameModeCandyCorn : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeCandyCorn";

    void GameAgain() override;
    // The end of the taps: the mode to return to, the aim and the skill buttons come back.
    void HandBack() { HandBackSameTurn(); }
};
