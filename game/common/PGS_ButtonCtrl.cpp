/*
 * Flips the group's own active flag at each click, if the group is set.
 */
#include "common/PGS_ButtonCtrl.h"

void PGS_ButtonCtrl::ButtonClick() {
    if (objPsgCategory) objPsgCategory->SetActive(!objPsgCategory->activeSelf());
}
