#pragma once
#include "engine/core/Component.h"
#include "engine/res/Resources.h"
#include "engine/ui/UIGrid.h"

// Empties scrolling lists and fills them with rows.
class PopUpMethod : public eng::Component {
  public:
    static PopUpMethod* Instance();
    eng::UIGrid* ResetGrid(eng::GameObject* scrollView);
    eng::GameObject* CreateScrollItem(const eng::Prefab& rowTemplate, eng::UIGrid* grid);
};
