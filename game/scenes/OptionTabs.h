#pragma once

namespace eng {
class GameObject;
}
class CashGoldMgr;
class TabEventCtrl;
class TabRecomCtrl;
class TabFaceCtrl;

// The contents of three tabs of the options panel, each built under the tab's object (the panel shows and
// hides that object): event codes, friend codes and the social page. Laid out for the options panel's tab
// area, 600 x 880 from 330 above the parent's origin down.
namespace OptionTabs {
// `bar` is the scene's currency bar, redrawn by coin and jellybean codes.
TabEventCtrl* BuildEventTab(eng::GameObject* tab, CashGoldMgr* bar);
TabRecomCtrl* BuildRecomTab(eng::GameObject* tab);
TabFaceCtrl* BuildFaceTab(eng::GameObject* tab);
}  // namespace OptionTabs
