#pragma once
#include "play/GameModeNormal.h"

// The mode of the "Arrow" stage; its own turn start comes with the arrow blocks.
class GameModeArrow : public GameModeNormal {};
