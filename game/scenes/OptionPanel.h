#pragma once
#include "engine/core/GameObject.h"

class CashGoldMgr;

// The options panel of the main screen under `root`, hidden, on its own panels from `depth` up: the tab bar,
// the settings tab, the friend-code, social-page and event-code tabs ("Body/TabRecom", "Body/TabFace",
// "Body/TabEvent"), the help tab with its pages, the language pop-up and its question. `bar` is the screen's
// currency bar, redrawn by the event codes. Returns the panel's object, which carries OptionCtrl.
eng::GameObject* BuildOptionPanel(eng::GameObject* root, int depth, CashGoldMgr* bar = nullptr);
