#pragma once
#include "engine/core/GameObject.h"

class AniMgr;

// Templates every screen shares: the message toast "UIMessagePopUp".
void RegisterCommonTemplates();

// The currency bar (jellybeans, coins, store button) under `parent`, as the menu screens show it.
eng::GameObject* BuildCurrencyBar(eng::GameObject* parent, eng::Vector3 localPosition);

// Every character's figure for the screens that show one (AniMgr.GetCharAniDataAsset).
void AssignCharSkeletons(AniMgr& ani);
