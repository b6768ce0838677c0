#pragma once
#include "engine/core/GameObject.h"

class TabTutoCtrl;

// The help tab's topic buttons, its blocker and the five help sequences under `tab`; the blocker and the
// pages stand on panels from `depth` up.
void BuildHelpTab(eng::GameObject* tab, TabTutoCtrl* help, int depth);
