#pragma once
#include "engine/core/GameObject.h"

class AniMgr;

// Templates every screen shares: the message toast "UIMessagePopUp".
void RegisterCommonTemplates();

// The currency bar (jellybeans, coins, store button) under `parent`, as the menu screens show it.
eng::GameObject* BuildCurrencyBar(eng::GameObject* parent, eng::Vector3 localPosition);

// The jellybean and gold fly-ins over the currency bar, under `parent` (a panel over the screen's pop-ups).
// Each hides itself when its flight ends; the gold one flies on the trigger "Reward_Gold".
struct FlyIns {
    eng::GameObject* jellyBean;
    eng::GameObject* gold;
};
FlyIns BuildFlyIns(eng::GameObject* parent);

// Every character's figure for the screens that show one (AniMgr.GetCharAniDataAsset).
void AssignCharSkeletons(AniMgr& ani);
