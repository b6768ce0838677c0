#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in until the board work lands: a reel of a slot machine.
class SlotBlockCtrl : public BlockBaseCtrl {};
