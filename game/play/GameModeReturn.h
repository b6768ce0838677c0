#pragma once
#include "play/GameModeBase.h"

// The turn engine unchanged; nothing in the game makes it current.
class GameModeReturn : public GameModeBase {};
