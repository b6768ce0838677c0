#pragma once
#include "blocks/BlockBaseCtrl.h"

// Stand-in for an arrow's inner part until the arrows are built: it travels with its arrow.
class ArrowBlockSugarCtrl : public BlockBaseCtrl {};
