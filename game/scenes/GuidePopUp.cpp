#include "scenes/GuidePopUp.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"

namespace {
namespace L {
constexpr int kPanelW = 600, kPanelH = 380;
constexpr eng::Vector3 kGuide{-200, 40, 0};
constexpr int kGuideSize = 150;
// The texts share the panel's upper right, one above the other, each with room for three lines at its
// size so that none is shrunk to a size of its own; the button stands clear below them.
constexpr float kTextX = 80, kTextTop = 165, kTextArea = 245;
constexpr int kTextSize = 28, kTextWidth = 380;
constexpr eng::Vector3 kButton{80, -135, 0};
const kit::ButtonLook kButtonLook{"tuto_button", 220, 76, 3};
const kit::Ink kCaptionInk{eng::Color::white(), true, 200};
}  // namespace L
}  // namespace

void GuidePopUp::Bind(eng::EventDelegate handler) const {
    if (auto* b = button->GetComponent<eng::UIButton>())
        eng::EventDelegate::Add(b->onClick, std::move(handler));
}

GuidePopUp BuildGuidePopUp(const std::string& name, eng::GameObject* parent, int depth, int texts,
                           eng::Vector3 at) {
    using namespace kit;
    GuidePopUp g;
    g.root = Obj(name, parent);
    g.root->AddComponent<eng::UIPanel>()->set_depth(depth);
    Picture("Dim", g.root, {}, "tuto_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    g.panel = Picture("Panel", g.root, at, "tuto_panel", L::kPanelW, L::kPanelH, 1);

    eng::GameObject* guide =
        Picture("Guide", g.panel, L::kGuide, "fe_clear", L::kGuideSize, L::kGuideSize, 2);
    g.guide = Skeleton(guide, "TutoGuide");
    g.guide->set_AnimationName("wait");
    g.guide->set_loop(true);
    // Drawn with the pop-up's panel, above its picture.
    g.guide->set_sortingLayer(depth);
    g.guide->set_sortingOrder(2);

    const float step = texts > 0 ? L::kTextArea / static_cast<float>(texts) : 0;
    const Ink ink{Hex("#5B2A4A"), false, L::kTextWidth, static_cast<int>(step) - 8 - L::kTextSize};
    for (int i = 0; i < texts; ++i) {
        const float y = L::kTextTop - step * (static_cast<float>(i) + 0.5f);
        g.texts.push_back(
            Text("Text_" + std::to_string(i + 1), g.panel, {L::kTextX, y, 0}, "", L::kTextSize, 3, ink));
    }

    g.button = Obj("Button", g.panel, L::kButton);
    Sprite(g.button, L::kButtonLook.sprite, L::kButtonLook.width, L::kButtonLook.height,
           L::kButtonLook.depth);
    g.collider = g.button->AddComponent<eng::BoxCollider>();
    g.button->AddComponent<eng::UIButton>();
    g.en = Text("En", g.button, {}, "OK", 32, 4, L::kCaptionInk)->gameObject();
    g.ko = Text("Ko", g.button, {}, "\xED\x99\x95\xEC\x9D\xB8", 32, 4, L::kCaptionInk)->gameObject();
    g.root->SetActive(false);
    return g;
}
