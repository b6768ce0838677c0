#pragma once
#include "engine/core/GameObject.h"

class BakeryMgr;

// The character information pop-ups: the collection's three templates (owned, obtainable, locked) and the
// store's package pop-up.
namespace InfoPopUpTemplates {
void Register();
// The store's package pop-up under `parent`, hidden; the store places it as BakeryMgr.objLimitCharPopUp.
eng::GameObject* BuildStorePackagePopUp(eng::GameObject* parent, BakeryMgr* bakery);
}  // namespace InfoPopUpTemplates
