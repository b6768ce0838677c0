#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for a reel of a slot machine until the slot machine is built.
class SlotBlockCtrl : public BlockBaseCtrl {};
