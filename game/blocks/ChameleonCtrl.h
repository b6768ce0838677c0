#pragma once
#include "blocks/BlockBaseCtrl.h"

class ParentBlockCtrl;

// Stand-in for the chameleon until it is built: the block it made and whether its change has finished.
class ChameleonCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<eng::GameObject> objBlock;
    bool isCreateFinish = true;
    void DoChameleon(ParentBlockCtrl* row) {}
};
