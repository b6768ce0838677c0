/*
 * Prepares a scrolling list in two steps: ResetGrid empties the grid and returns it, then
 * CreateScrollItem adds rows under it. A null grid from the first step makes the second return
 * null.
 */
#include "common/PopUpMethod.h"

#include "engine/core/Singleton.h"
#include "engine/ui/UINames.h"

PopUpMethod* PopUpMethod::Instance() {
    return eng::SingletonInstance<PopUpMethod>("PopUpMethod", false);
}

eng::UIGrid* PopUpMethod::ResetGrid(eng::GameObject* scrollView) {
    if (!scrollView) return nullptr;
    eng::Transform* gridT = scrollView->transform()->Find(eng::UINames::kGrid);
    if (!gridT) return nullptr;
    auto* grid = gridT->gameObject()->GetComponent<eng::UIGrid>();
    // Destroying needs the detach first: childCount drops at each pass, so child 0 is a new one
    // until none is left.
    while (gridT->childCount() > 0) {
        eng::GameObject* child = gridT->GetChild(0)->gameObject();
        child->transform()->SetParent(nullptr, true);
        eng::DestroyImmediate(child);
    }
    // The grid is laid out while inactive and then switched on again.
    gridT->gameObject()->SetActive(false);
    if (grid) grid->Reposition();
    gridT->gameObject()->SetActive(true);
    return grid;
}

eng::GameObject* PopUpMethod::CreateScrollItem(const eng::Prefab& rowTemplate, eng::UIGrid* grid) {
    if (!grid) return nullptr;
    eng::GameObject* row = eng::Resources::Instantiate(rowTemplate, grid->transform());
    if (!row) return nullptr;
    row->transform()->set_localPosition({0, 0, 0});
    row->transform()->set_localScale({1, 1, 1});
    return row;
}
