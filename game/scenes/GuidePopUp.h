#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/BoxCollider.h"
#include "scenes/SceneKit.h"

// The look every guide pop-up shares (the game tutorial's, the start-turn choice's, the collection's and
// the options' help): a dim that keeps touches from the screen, a panel with the guide character waiting
// beside its texts, and one button with an English and a Korean caption. The caller puts its component on
// `root`, hands it the parts and binds the button:
//
//   GuidePopUp g = BuildGuidePopUp("TutorialPopUp_1", uiRoot, 70, 1);
//   auto* c = g.root->AddComponent<Tutorial_intro>();
//   g.Wire(*c);                      // skelAni, colliderButton, objButton_En / _Ko (or WireChoco)
//   c->uiText = g.texts[0];
//   g.Bind(kit::Call(c, "PushButton_intro", &Tutorial_intro::PushButton_intro));
struct GuidePopUp {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr;
    eng::SkeletonAnimation* guide = nullptr;
    std::vector<eng::UILabel*> texts;
    eng::GameObject* button = nullptr;
    eng::BoxCollider* collider = nullptr;
    eng::GameObject* en = nullptr;
    eng::GameObject* ko = nullptr;

    void Bind(eng::EventDelegate handler) const;
    // For the game tutorial's family and any component with its field names.
    template <class C>
    void Wire(C& c) const {
        c.skelAni = guide;
        c.colliderButton = collider;
        c.objButton_En = en;
        c.objButton_Ko = ko;
    }
    // For the guide boxes whose fields say ChocoAni, objBtn_En / _Ko.
    template <class C>
    void WireChoco(C& c) const {
        c.ChocoAni = guide;
        c.colliderButton = collider;
        c.objBtn_En = en;
        c.objBtn_Ko = ko;
    }
};

// A hidden guide pop-up under `parent`, on its own panel at `depth`, with `texts` labels stacked in the
// panel; the panel stands at `at` on the screen.
GuidePopUp BuildGuidePopUp(const std::string& name, eng::GameObject* parent, int depth, int texts,
                           eng::Vector3 at = {0, -120, 0});
