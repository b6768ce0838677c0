/*
 * Reads the target's board line from the ParentBlockCtrl on its parent object, giving 0 without
 * one.
 */
#include "blocks/TouchBlockCtrl.h"

#include "blocks/ParentBlockCtrl.h"
#include "engine/core/GameObject.h"

int TouchBlockCtrl::GridLine() const {
    eng::Transform* parent = transform()->parent();
    auto* row = parent ? parent->gameObject()->GetComponent<ParentBlockCtrl>() : nullptr;
    return row ? row->ParentNum : 0;
}
