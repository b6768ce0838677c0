#include "blocks/BlockBaseCtrl.h"

#include "blocks/ParentBlockCtrl.h"

void BlockBaseCtrl::initPop(ParentBlockCtrl* row, int cell) {
    BlockNum = cell;
    if (!row) return;
    transform()->SetParent(row->transform(), false);
    transform()->set_localPosition({-299.5f + 100.f * cell, 0, 0});
    gameObject()->SetActive(true);
}
