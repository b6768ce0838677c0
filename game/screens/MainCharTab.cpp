/*
 * Passes the tab's deck number to MainChar only while its toggle is on.
 */
#include "screens/MainCharTab.h"

#include "screens/MainChar.h"

void MainCharTab::SelectTab() {
    if (!uitoggle || !uitoggle->value() || !mainChar) return;
    mainChar->SelectChar(CharNum);
}
