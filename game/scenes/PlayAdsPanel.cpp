#include "scenes/PlayAdsPanel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraBlur.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "play/PlayLayout.h"
#include "play/UIMgr.h"
#include "rewards/AdsCtrl.h"
#include "rewards/AdsIngame.h"

using eng::GameObject;
using eng::Vector3;

namespace {

// Layout of the offer, in design units from the screen's centre.
constexpr int kDepth = 70;
constexpr Vector3 kTitle{0, 330, 0};
constexpr Vector3 kTurn{0, 170, 0};
constexpr Vector3 kWatch{0, -40, 0};
constexpr Vector3 kWatchButton{0, -300, 0};

GameObject* Make(const char* name, GameObject* parent, Vector3 pos = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->set_localPosition(pos);
    g->set_layer(PlayLayout::kUILayer);
    return g;
}

eng::UISprite* Sprite(GameObject* g, const char* sprite, int w, int h, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->set_spriteName(sprite);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

eng::UILabel* Label(GameObject* g, const std::string& text, int size, int depth) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->SetDimensions(560, size + 8);
    l->set_depth(depth);
    return l;
}

}  // namespace

namespace PlayAdsPanel {

void Build(GameObject* uiRoot, GameObject* boardCamera, UIMgr& ui) {
    GameObject* panel = Make("AdsPopUp", uiRoot);
    panel->AddComponent<eng::UIPanel>()->set_depth(kDepth);
    auto* offer = panel->AddComponent<AdsCtrl>();

    GameObject* dim = Make("Dim", panel);
    Sprite(dim, "dim", 720, 1280, 0);
    dim->AddComponent<eng::BoxCollider>();

    offer->GetMore_En = Make("GetMore_En", panel, kTitle);
    Label(offer->GetMore_En.get(), "Keep playing?", 52, 5);
    offer->GetMore_Ko = Make("GetMore_Ko", panel, kTitle);
    Label(offer->GetMore_Ko.get(), "\xea\xb3\x84\xec\x86\x8d\xed\x95\x98\xea\xb8\xb0?", 52, 5);

    GameObject* turn = Make("Turn", panel, kTurn);
    offer->objTurn = turn->AddComponent<eng::Animator>();
    offer->objTurn->set_controller("AdsTurn");
    const char* names[] = {"1_turn", "10_turn", "100_turn", "1000_turn"};
    const int widths[] = {120, 180, 240, 300};
    eng::Ref<GameObject>* slots[] = {&offer->obj_1_turn, &offer->obj_10_turn, &offer->obj_100_turn,
                                     &offer->obj_1000_turn};
    for (int i = 0; i < 4; ++i) {
        GameObject* d = Make(names[i], turn);
        Sprite(d, "button", widths[i], 110, 4);
        Label(Make("Label", d), "0", 72, 6);
        d->SetActive(false);
        *slots[i] = d;
    }

    GameObject* watch = Make("Watch", panel, kWatch);
    offer->objWatch = watch->AddComponent<eng::Animator>();
    offer->objWatch->set_controller("AdsWatch");
    Sprite(watch, "button", 260, 260, 3);
    GameObject* gauge = Make("Gauge", watch);
    offer->sprWatchgauge = Sprite(gauge, "coin", 220, 220, 4);
    offer->sprWatchgauge->set_fillAmount(0);

    if (boardCamera) {
        auto* blur = boardCamera->AddComponent<eng::CameraBlur>();
        blur->set_enabled(false);
        offer->ObjectCamera = boardCamera;
    }

    // Beside the panel, drawn above it: it must stay active while the panel is hidden.
    GameObject* holder = Make("AdsIngame", uiRoot);
    holder->AddComponent<eng::UIPanel>()->set_depth(kDepth + 1);
    auto* watchAd = holder->AddComponent<AdsIngame>();
    watchAd->adsCtrl = offer;
    watchAd->ObjectCamera = offer->ObjectCamera;
    GameObject* button = Make("WatchButton", panel, kWatchButton);
    Sprite(button, "button", 300, 96, 8);
    button->AddComponent<eng::BoxCollider>();
    auto* click = button->AddComponent<eng::UIButton>();
    eng::Ref<AdsIngame> target(watchAd);
    eng::EventDelegate::Add(click->onClick, eng::EventDelegate(watchAd, "ShowRewardedAd", [target] {
                                if (target) target->ShowRewardedAd();
                            }));
    Label(Make("Label", button), "Watch an advert", 30, 9);

    panel->SetActive(false);
    ui.ObjAdsPopUp = panel;
}

}  // namespace PlayAdsPanel
