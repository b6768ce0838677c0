#pragma once

namespace eng {
class GameObject;
}
class CashGoldMgr;
class TabEventCtrl;
class TabRecomCtrl;
class TabFaceCtrl;
class StoreBoxPopUp;

// The contents of three tabs of the options panel, each built under the tab's object (the panel shows and
// hides that object): event codes, friend codes and the social page. Laid out for the options panel's tab
// area, 600 x 880 from 330 above the parent's origin down.
namespace OptionTabs {
// `bar` is the scene's currency bar, redrawn by coin and jellybean codes.
TabEventCtrl* BuildEventTab(eng::GameObject* tab, CashGoldMgr* bar);
TabRecomCtrl* BuildRecomTab(eng::GameObject* tab);
TabFaceCtrl* BuildFaceTab(eng::GameObject* tab);
// The box pop-up of the event codes' boxes under `root` (over the whole panel), hidden; given to `event`.
StoreBoxPopUp* BuildEventBoxPopUp(eng::GameObject* root, int depth, TabEventCtrl* event, CashGoldMgr* bar);
}  // namespace OptionTabs
