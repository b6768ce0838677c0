#pragma once
#include "engine/core/GameObject.h"

// The options panel of the main screen under `root`, hidden, on its own panels from `depth` up: the tab bar,
// the settings tab, the help tab with its pages, the language pop-up and its question. The friend-code, the
// social-page and the event-code tabs are the children "Body/TabRecom", "Body/TabFace" and "Body/TabEvent",
// empty here, shown by their toggles. Returns the panel's object, which carries OptionCtrl.
eng::GameObject* BuildOptionPanel(eng::GameObject* root, int depth);
