#pragma once
#include "engine/core/GameObject.h"

// Templates every screen shares: the message toast "UIMessagePopUp".
void RegisterCommonTemplates();

// The currency bar (jellybeans, coins, store button) under `parent`, as the menu screens show it.
eng::GameObject* BuildCurrencyBar(eng::GameObject* parent, eng::Vector3 localPosition);
