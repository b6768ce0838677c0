/*
 * Builds the widgets of the continue offer in code and stores what must be shown, hidden or
 * animated in the fields of the `AdsCtrl` on the panel. The advert itself is run by an `AdsIngame`
 * on a separate object, which the watch button calls and which holds the same offer and camera
 * references. The panel is hidden once built and handed to `UIMgr`, through which the game scene
 * reaches it.
 */
#include "scenes/PlayAdsPanel.h"

#include <string>

#include "common/MessageNames.h"
#include "common/PlayNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraBlur.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "play/AdsCtrl.h"
#include "play/AdsIngame.h"
#include "play/UIMgr.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;
namespace P = PlayUi;

namespace PlayAdsPanel {

void Build(GameObject* uiRoot, GameObject* boardCamera, UIMgr& ui) {
    const int depth = P::kAdsDepth;
    GameObject* panel = kit::Obj("AdsPopUp", uiRoot);
    panel->AddComponent<eng::UIPanel>()->set_depth(depth);
    auto* offer = panel->AddComponent<AdsCtrl>();
    kit::Picture("Dim", panel, {}, "dim", kit::kScreenWidth, kit::kScreenHeight, 0)
        ->AddComponent<eng::BoxCollider>();

    offer->GetMore_En = kit::Text("GetMore_En", panel, P::kAdsTitle, "Keep playing?", 52, 5)->gameObject();
    offer->GetMore_Ko = kit::Text("GetMore_Ko", panel, P::kAdsTitle, "계속하기?", 52, 5)->gameObject();

    GameObject* turn = kit::Obj("Turn", panel, P::kAdsTurn);
    offer->objTurn = turn->AddComponent<eng::Animator>();
    offer->objTurn->set_controller("AdsTurn");
    const char* names[] = {"1_turn", "10_turn", "100_turn", "1000_turn"};
    // `names`, `slots` and `kAdsTurnWidths` are read with one index, so index 2 pairs "100_turn"
    // with `obj_100_turn` and the third width. A new display needs an entry in each and a larger
    // loop bound.
    eng::Ref<GameObject>* slots[] = {&offer->obj_1_turn, &offer->obj_10_turn, &offer->obj_100_turn,
                                     &offer->obj_1000_turn};
    for (int i = 0; i < 4; ++i) {
        GameObject* d =
            kit::Picture(names[i], turn, {}, "button", P::kAdsTurnWidths[i], P::kAdsTurnHeight, 4);
        kit::Text(eng::UINames::kLabel, d, {}, "0", 72, 6);
        d->SetActive(false);
        *slots[i] = d;
    }

    GameObject* watch =
        kit::Picture("Watch", panel, P::kAdsWatch, "button", P::kAdsWatchSize, P::kAdsWatchSize, 3);
    offer->objWatch = watch->AddComponent<eng::Animator>();
    offer->objWatch->set_controller("AdsWatch");
    // The gauge sweeps round as the seconds pass, the seconds left written over it.
    GameObject* gauge = kit::Picture("Gauge", watch, {}, "ads_gauge", P::kAdsGaugeSize, P::kAdsGaugeSize, 4);
    offer->sprWatchgauge = gauge->GetComponent<eng::UISprite>();
    offer->sprWatchgauge->set_type(eng::UISprite::Type::Filled);
    offer->sprWatchgauge->set_fillDirection(eng::UISprite::FillDirection::Radial360);
    offer->sprWatchgauge->set_fillAmount(0);
    // The first text is one more than `AdsCtrl::kSteps`: nine steps would start it at "10".
    offer->labelSeconds = kit::Outlined(kit::Text("Seconds", watch, {}, std::to_string(AdsCtrl::kSteps + 1),
                                                  110, 5, {kit::Hex("#FFFFFF"), true, 200}),
                                        kit::Hex("#8A2B4F"), 3);

    // A null board camera is accepted: no blur is added and `ObjectCamera` stays unset. The blur
    // starts disabled, so building the offer leaves the board sharp.
    if (boardCamera) {
        boardCamera->AddComponent<eng::CameraBlur>()->set_enabled(false);
        offer->ObjectCamera = boardCamera;
    }

    // Outside the panel: the push after the advert runs on it while the panel is hidden.
    GameObject* holder = kit::Obj(PlayNames::kAdsIngame, uiRoot);
    auto* watchAd = holder->AddComponent<AdsIngame>();
    watchAd->adsCtrl = offer;
    // Copied from the offer, so this must come after the camera block above.
    watchAd->ObjectCamera = offer->ObjectCamera;
    kit::Button("WatchButton", panel, P::kAdsWatchButton, P::kAdsWatchLook, kit::Key{"Ingame_WatchAdvert"},
                kit::Call(watchAd, MessageNames::kShowRewardedAd, &AdsIngame::ShowRewardedAd));

    panel->SetActive(false);
    ui.ObjAdsPopUp = panel;
}

}  // namespace PlayAdsPanel
