#include "scenes/TutorialParts.h"

#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "play/PlayLayout.h"
#include "scenes/GuidePopUp.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"
#include "screens/Tutorial.h"
#include "screens/TutorialJellyBean.h"
#include "screens/Tutorial_GameOver.h"
#include "screens/Tutorial_Map.h"
#include "screens/Tutorial_Skill.h"
#include "screens/Tutorial_Skip.h"
#include "screens/Tutorial_Touch.h"
#include "screens/Tutorial_intro.h"

using eng::GameObject;

namespace {

namespace L {
// Above the board and its interface; the last one also above the results panel, whose touches it takes.
constexpr int kGuideDepth = 70;
constexpr int kLastGuideDepth = 90;
// Between the guide's panel and the board's first row, covering neither.
constexpr eng::Vector3 kMap{0, 170, 0};
constexpr int kMapW = 300, kMapH = 160;
// Over the tutorial's one character, pointing down at it, and bobbing so the eye finds it.
constexpr eng::Vector3 kHand{PlayUi::kDeck.x + PlayUi::kCenterChar.x, PlayUi::kDeck.y + 120, 0};
constexpr int kHandSize = 96, kHandDepth = 45;
constexpr float kHandBob = 24, kHandBobSeconds = 0.45f;
}  // namespace L

// One guide pop-up of the family: its component wired to the parts, its texts to its labels and its button
// bound to `method`.
template <class C>
GameObject* Guide(const char* name, GameObject* uiRoot, int depth, std::string_view method, void (C::*fn)()) {
    constexpr bool two = requires(C c) {
        c.uiText_2;
    };
    GuidePopUp g = BuildGuidePopUp(name, uiRoot, depth, two ? 2 : 1);
    auto* c = g.root->AddComponent<C>();
    g.Wire(*c);
    if constexpr (two) {
        c->uiText_1 = g.texts[0];
        c->uiText_2 = g.texts[1];
    } else {
        c->uiText = g.texts[0];
    }
    g.Bind(kit::Call(c, method, fn));
    return g.root;
}

}  // namespace

void TutorialParts::Build(GameObject* uiRoot) {
    auto* t = GameObject::Create(std::string(SceneNames::kTutorial))->AddComponent<Tutorial>();
    const int d = L::kGuideDepth;
    t->objTutorialPopUp_1 = Guide("TutorialPopUp_1", uiRoot, d, MessageNames::kPushButtonIntro,
                                  &Tutorial_intro::PushButton_intro);
    t->objTutorialPopUp_2 = Guide("TutorialPopUp_2", uiRoot, d, MessageNames::kPushButtonTouch,
                                  &Tutorial_Touch::PushButton_Touch);
    t->objTuto_Map =
        Guide("Tuto_Map", uiRoot, d, MessageNames::kPushButtonMap, &Tutorial_Map::PushButton_Map);
    t->objTutorialPopUp_3 = Guide("TutorialPopUp_3", uiRoot, d, MessageNames::kPushButtonSkill,
                                  &Tutorial_Skill::PushButton_Skill);
    t->objTutorialPopUp_4 =
        Guide("TutorialPopUp_4", uiRoot, d, MessageNames::kPushButtonSkip, &Tutorial_Skip::PushButton_Skip);
    t->objTutorialPopUp_5 = Guide("TutorialPopUp_5", uiRoot, d, MessageNames::kPushButtonGameOver,
                                  &Tutorial_GameOver::PushButton_GameOver);
    t->objTutorialPopUp_6 =
        Guide("TutorialPopUp_6", uiRoot, L::kLastGuideDepth, MessageNames::kPushButtonTutorialEnd,
              &TutorialJellyBean::PushButton_TutorialEnd);
    GameObject* picture =
        kit::Picture("Map", t->objTuto_Map, L::kMap, "tuto_map_frame", L::kMapW + 20, L::kMapH + 20, 2);
    kit::Picture("Picture", picture, {}, "map_tutorial1", L::kMapW, L::kMapH, 3);

    GameObject* hand =
        kit::Picture("SkillHand", uiRoot, L::kHand, "tuto_hand", L::kHandSize, L::kHandSize, L::kHandDepth);
    hand->transform()->set_localRotationZ(180);
    eng::Tween::LocalMoveBy(hand, {0, L::kHandBob}, L::kHandBobSeconds)
        .Ease(eng::Ease::InOutSine)
        .Loop(eng::LoopType::Yoyo, -1);
    hand->SetActive(false);
    t->objSkillHand = hand;
}
