/*
 * Builds the character cards and their deck slots, the skill cut-in, and the results panel with
 * the pop-ups that can follow it. The cut-in's skeletons and the art of each character go into
 * `AniMgr`, while the results widgets go into the fields of one `GameOverCtrl`, which the pop-up
 * controllers point back to. Objects are created, wired and only then hidden, so the controllers
 * start with their references in place. Within a panel the widget depths decide what covers what,
 * so they have to be changed as a set.
 */
#include "scenes/PlayEndParts.h"

#include <functional>
#include <string>

#include "common/AniMgr.h"
#include "common/CashGoldRolling.h"
#include "common/MessageNames.h"
#include "common/PlayNames.h"
#include "common/SceneNames.h"
#include "data/CharKinds.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "play/CharUnlockCtrl.h"
#include "play/GameOverCtrl.h"
#include "play/LevelUpCtrl.h"
#include "play/ModeUnlockCtrl.h"
#include "play/PlayLayout.h"
#include "play/UIMgr.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"

using eng::GameObject;
using eng::Vector3;
using namespace kit;
namespace P = PlayUi;

namespace {

// Assembles one card. No reference to the children is stored here, so code that needs them must
// find them by their `PlayNames` or `SceneNames` constants. Widget depths run from background 20,
// ready glow 21 and figure 22 to the cooldown cover 23, then level box 24, skill count 25 and
// level number 26. The cover therefore lies over the card's pictures but under its numbers.
void BuildCharacterTemplate(GameObject& root) {
    root.set_layer(PlayLayout::kUILayer);
    root.AddComponent<eng::UIWidget>()->SetDimensions(150, 150);
    root.AddComponent<eng::BoxCollider>();
    root.AddComponent<eng::UIButton>();
    GameObject* panel = Obj(PlayNames::kCardPanel, &root);
    Sprite(Obj(PlayNames::kCardBG, panel), "deck", 150, 150, 20);
    GameObject* ready = Obj(PlayNames::kDeckReady, panel);
    Sprite(ready, "deck_ready", 164, 164, 21);
    Skeleton(ready, "DeckReady");
    GameObject* figure = Obj(SceneNames::kCharAni, &root, {0, 5, 0});
    // Fully transparent: it gives the figure a 90 by 90 widget without drawing anything, and the
    // skeleton on the same object is what is seen.
    Sprite(figure, "white", 90, 90, 22)->set_alpha(0);
    Skeleton(figure, "Char_cookie")->set_sortingOrder(60);
    GameObject* cool = Obj(PlayNames::kCoolDownPanel, &root);
    auto* cover = Sprite(Obj(PlayNames::kCooldownImage, cool), "cooldown", 150, 150, 23);
    // The filled type allows part of the cover to be drawn, by its fill amount.
    cover->set_type(eng::UISprite::Type::Filled);
    // The skill's count in its own colour, lifted off the dark cover of a charging card.
    Outlined(Label(Obj(eng::UINames::kLabel, &root, {0, -40, 0}), "", 30, 25, P::PanelInk()),
             eng::Color::white());
    GameObject* level = Obj(PlayNames::kLevelPanel, &root, {-48, 55, 0});
    GameObject* box = Obj(PlayNames::kLevelbox, level);
    Sprite(box, "ingame_lvbox_tasty", 56, 30, 24);
    Label(Obj(PlayNames::kLevelLabel, box), "1", 22, 26, P::PanelInk());
}

}  // namespace

namespace PlayEndParts {

// Has to run before the first card is created from this path.
void RegisterTemplates() {
    eng::Resources::RegisterTemplate(std::string(PlayNames::kCharacter), BuildCharacterTemplate);
}

// An existing parent is reused and moved under `uiRoot`, which must not be null. The slots are
// created each time, so a second call would add a second set to the same parent.
void BuildDeckSlots(GameObject* uiRoot) {
    GameObject* parent = GameObject::Find(PlayNames::kCharacterParent);
    if (!parent) parent = GameObject::Create(std::string(PlayNames::kCharacterParent));
    parent->transform()->SetParent(uiRoot->transform(), false);
    // Set after the move to the new parent, because a local position is measured from whichever
    // parent the object has.
    parent->transform()->set_localPosition(P::kDeck);
    parent->set_layer(PlayLayout::kUILayer);
    constexpr eng::Vector3 scale{P::kSlotScale, P::kSlotScale, 1};
    // The scale sits on the slot, so whatever is placed under it is resized too: with a scale of
    // 0.8, a card 150 wide would appear 120 wide. `kCharSlots` and `kSlotX` must both have an
    // entry for each of the four indices.
    for (int i = 0; i < 4; ++i)
        Obj(PlayNames::kCharSlots[i], parent, {P::kSlotX[i], 0, 0})->transform()->set_localScale(scale);
    Obj(PlayNames::kCenterChar, parent, P::kCenterChar)->transform()->set_localScale(scale);
}

void AssignCharArt(AniMgr& ani) {
    for (const CharKind& kind : CharKinds::All()) {
        // The place in both arrays comes from `kind.ani`, not from the order of the kinds table,
        // so the table can be reordered freely. The value must be within the arrays; a negative
        // one would become a huge index through the cast.
        const auto i = static_cast<size_t>(kind.ani);
        // Asset names are a prefix and the picture name: "cookie" gives "Char_cookie" and
        // "SkillUse_cookie". A new character needs skeletons under both names.
        ani.arrCharAniDataAsset[i] = {"Char_" + std::string(kind.picture)};
        ani.arrSkill_UseAniDataAsset[i] = {"SkillUse_" + std::string(kind.picture)};
    }
}

// Fills the art arrays, then creates the skeletons that show it. Both figures start with the
// cookie art as a first value.
void BuildSkillCutIn(GameObject* uiRoot, AniMgr& ani, UIMgr& ui) {
    AssignCharArt(ani);
    // The on-field character stands on the board, in world space.
    GameObject* act = GameObject::Create("ActSkillAni");
    act->transform()->set_position({0, -900, 0});
    ani.ActSkillAni = Skeleton(act, "Char_cookie");
    ani.ActSkillAni->set_sortingOrder(45);
    act->SetActive(false);
    GameObject* cut = Obj("SkillCutIn", uiRoot, P::kCutIn);
    cut->AddComponent<eng::UIPanel>()->set_depth(P::kCutInDepth);
    GameObject* bg = Obj("DoSkillBGAni", cut);
    Sprite(bg, "skill_cutin_bg", 720, 360, 1);
    ani.DoSkillBGAni = Skeleton(bg, "SkillUseBG");
    GameObject* figure = Obj("DoSkillAni", cut);
    ani.DoSkillAni = Skeleton(figure, "SkillUse_cookie");
    ani.DoSkillAni->set_sortingOrder(95);
    GameObject* flash = Obj("DoSkillFlashAni", cut);
    Sprite(flash, "skill_flash", kScreenWidth, kScreenHeight, 3);
    ani.DoSkillFlashAni = Skeleton(flash, "SkillFlash");
    // Only the three parts are hidden. Their parent "SkillCutIn" stays active, so each part can be
    // switched on by itself.
    for (GameObject* g : {bg, figure, flash})
        g->SetActive(false);
}

// Fills a panel object supplied by the caller, and leaves the panel's own active state alone. It
// adds components and children without looking for existing ones, so it should run once for each
// panel. Depths go up in bands: the results up to 7, the touch blocker at 20, level-up from 30,
// character unlock from 34 and mode unlock from 40. A widget added to one band must stay below the
// start of the next.
void BuildResultsPanel(GameObject* uiRoot, GameObject* panel) {
    panel->transform()->SetParent(uiRoot->transform(), false);
    panel->set_layer(PlayLayout::kUILayer);
    panel->AddComponent<eng::UIPanel>()->set_depth(P::kResultsDepth);
    auto* ctrl = panel->AddComponent<GameOverCtrl>();

    GameObject* blur = Obj("Blur", panel);
    Sprite(blur, "dim", kScreenWidth, kScreenHeight, 0);
    blur->AddComponent<eng::BoxCollider>();
    // What this field gets here is the full-screen dim picture, not a camera.
    ctrl->ObjectCamera = blur;

    GameObject* body = Obj("GameResult", panel, P::kResultsBody);
    ctrl->objGameResult = body;
    Sprite(body, "result_panel", 620, 900, 2);
    ctrl->BottleModeLabel = Label(Obj("ModeLabel", body, {0, 380, 0}), "", 44, 5, P::PanelInk());
    ctrl->BottleModeBestLabel = Label(Obj("ModeBestLabel", body, {0, 330, 0}), "0", 30, 5, P::PanelInk());
    ctrl->CurrentTurnLabel = Label(Obj("TurnLabel", body, {0, 240, 0}), "0", 72, 5, P::PanelInk());
    // The English and Korean versions of a mark share one position, here and for the captions
    // below, so only one of each pair should be active at a time.
    ctrl->TurnNewRecord = Obj("TurnNewRecord", body, {180, 250, 0});
    ctrl->TurnNewRecord_Ko = Obj("TurnNewRecord_Ko", body, {180, 250, 0});
    ctrl->objTotalScoreLabel_En = Obj("TotalCaption_En", body, {-120, 140, 0});
    ctrl->objTotalScoreLabel_Ko = Obj("TotalCaption_Ko", body, {-120, 140, 0});
    Label(ctrl->objTotalScoreLabel_En.get(), "TOTAL", 28, 5, P::PanelInk());
    Label(ctrl->objTotalScoreLabel_Ko.get(), "\xEC\xB4\x9D\xEC\xA0\x90", 28, 5, P::PanelInk());
    ctrl->totalScoreLabel = Label(Obj("TotalLabel", body, {100, 140, 0}), "0", 36, 5, P::PanelInk());
    ctrl->TotalNewRecord = Obj("TotalNewRecord", body, {230, 150, 0});
    ctrl->TotalNewRecord_Ko = Obj("TotalNewRecord_Ko", body, {230, 150, 0});
    for (GameObject* mark : {ctrl->TurnNewRecord.get(), ctrl->TurnNewRecord_Ko.get(),
                             ctrl->TotalNewRecord.get(), ctrl->TotalNewRecord_Ko.get()})
        Sprite(mark, "new_record", 70, 32, 6);
    ctrl->Bouns_En = Obj("Bonus_En", body, {-120, 60, 0});
    ctrl->Bouns_Ko = Obj("Bonus_Ko", body, {-120, 60, 0});
    Label(ctrl->Bouns_En.get(), "GOLD", 28, 5, P::PanelInk());
    Label(ctrl->Bouns_Ko.get(), "\xEA\xB3\xA8\xEB\x93\x9C", 28, 5, P::PanelInk());
    ctrl->GoldLabel =
        Label(Obj("GoldLabel", body, {100, 60, 0}), "0", 36, 5, P::PanelInk(eng::Color{1, 0.85f, 0.3f, 1}));

    GameObject* levelBlock = Obj("UserLevel", body, {0, -60, 0});
    ctrl->UserLevelLabel = Label(Obj("LevelLabel", levelBlock, {-240, 0, 0}), "1", 36, 5, P::PanelInk());
    GameObject* bar = Obj("ExpBar", levelBlock, {20, 0, 0});
    Sprite(bar, "exp_bar_bg", 400, 28, 3);
    GameObject* fill = Obj("Fill", bar);
    auto* fillSprite = Sprite(fill, "exp_bar", 400, 28, 4);
    auto* slider = bar->AddComponent<eng::UISlider>();
    // The fill is as wide as the bar's background, so a slider value of 1 covers it exactly, and
    // 0.25 shows 100 of the 400 units.
    slider->foregroundWidget = fillSprite;
    ctrl->UserLevelSlider = slider;
    ctrl->UserLevelCurrentExpLabel =
        Label(Obj("CurrentExp", levelBlock, {-40, -40, 0}), "0", 26, 5, P::PanelInk());
    ctrl->objUserSlush = Obj("Slash", levelBlock, {20, -40, 0});
    Label(ctrl->objUserSlush.get(), "/", 26, 5, P::PanelInk());
    ctrl->UserLevelNextExpLabel = Label(Obj("NextExp", levelBlock, {80, -40, 0}), "0", 26, 5, P::PanelInk());
    // At the same spot as the slash, between the two experience numbers, so it is meant to replace
    // them and not to appear beside them.
    ctrl->objUserMax = Obj("Max", levelBlock, {20, -40, 0});
    Label(ctrl->objUserMax.get(), "MAX", 28, 5, P::PanelInk(eng::Color{1, 0.4f, 0.4f, 1}));

    auto* rolling = panel->AddComponent<CashGoldRolling>();
    // The position in this list is each label's index: turns 0, gold 1, experience 2. The labels
    // must already exist, which is why the component is added this late.
    rolling->m_Label = {ctrl->CurrentTurnLabel, ctrl->GoldLabel, ctrl->UserLevelCurrentExpLabel};
    ctrl->NumberRolling = rolling;

    GameObject* smoke = Obj("Smoke", body, {0, 240, 0});
    ctrl->skelSmoke = Skeleton(smoke, "ResultSmoke");
    ctrl->objRestartButton =
        Button("RestartButton", body, {-150, -330, 0}, P::PanelButton(7), Key{"Result_Restart"},
               Call(ctrl, "GameOverRestart", &GameOverCtrl::GameOverRestart));
    Button("HomeButton", body, {150, -330, 0}, P::PanelButton(7), Key{"Result_Home"},
           Call(ctrl, MessageNames::kGoMainScene, &GameOverCtrl::GoMainScene));
    Button("CaptureButton", body, {0, -220, 0}, P::PanelButton(7), Key{"Result_Shot"},
           Call(ctrl, "CaptureButton", &GameOverCtrl::CaptureButton));
    // Above the results buttons at depth 7, so while it is active they take no touches.
    ctrl->TouchBlock = Blocker("TouchBlock", panel, 20);

    // The pop-ups of the chain, above the blocker.
    GameObject* levelUp = Obj("LevelUpPopUp", panel);
    Sprite(levelUp, "result_popup", 520, 360, 30);
    levelUp->AddComponent<eng::BoxCollider>();
    auto* lv = levelUp->AddComponent<LevelUpCtrl>();
    lv->gameOverctrl = ctrl;
    lv->LabelDescribe = Label(Obj("Describe", levelUp, {0, 80, 0}), "", 30, 31, P::PanelInk());
    lv->LabelUserLevel = Label(Obj("Level", levelUp, {0, 10, 0}), "", 64, 31, P::PanelInk());
    Button("OkButton", levelUp, {0, -110, 0}, P::PanelButton(32), Key{"Main_Ok"},
           Call(lv, MessageNames::kOkButton, &LevelUpCtrl::OkButton));

    GameObject* charUnlock = Obj("CharUnlockPopUp", panel);
    Sprite(charUnlock, "result_popup", 520, 360, 35);
    // One below its own box at 35 but above the level-up pop-up's button at 32, so a touch it
    // catches does not reach that button.
    Blocker("Catch", charUnlock, 34);
    auto* cu = charUnlock->AddComponent<CharUnlockCtrl>();
    cu->gameOverctrl = ctrl;
    cu->label = Label(Obj("Message", charUnlock), "", 30, 36, P::PanelInk());
    // This pop-up has no button of its own; the box itself is the thing to touch.
    Clickable(charUnlock, Call(cu, "Touch", &CharUnlockCtrl::Touch));
    ctrl->objCharUnlock = charUnlock;
    // The level-up pop-up was created first, so its link to this one can be set only now. It and
    // the results controller hold the same object.
    lv->objCharUnlock = charUnlock;

    GameObject* modeUnlock = Obj("ModeUnlockPopUp", panel);
    Sprite(modeUnlock, "result_popup", 520, 360, 40);
    modeUnlock->AddComponent<eng::BoxCollider>();
    auto* mu = modeUnlock->AddComponent<ModeUnlockCtrl>();
    mu->gameoverCtrl = ctrl;
    mu->skelAni = Skeleton(modeUnlock, "ModeUnlock");
    // The tutorial map is only the first picture; `sprMap` is kept so that it can be changed to
    // the unlocked mode's.
    mu->sprMap = Sprite(Obj("Map", modeUnlock, {0, 40, 0}), "map_tutorial1", 300, 180, 41);
    mu->LabelModeText = Label(Obj("ModeText", modeUnlock, {0, 150, 0}), "", 34, 42, P::PanelInk());
    mu->LabelGetText = Label(Obj("GetText", modeUnlock, {0, -80, 0}), "", 26, 42, P::PanelInk());
    mu->objModeTitle_En = Obj("Title_En", modeUnlock, {0, 200, 0});
    mu->objModeTitle_Ko = Obj("Title_Ko", modeUnlock, {0, 200, 0});
    Label(mu->objModeTitle_En.get(), "NEW MODE", 30, 42, P::PanelInk());
    Label(mu->objModeTitle_Ko.get(), "\xEC\x83\x88 \xEB\xAA\xA8\xEB\x93\x9C", 30, 42, P::PanelInk());
    Button("OKButton", modeUnlock, {0, -140, 0}, P::PanelButton(43), Key{"Main_Ok"},
           Call(mu, "OKButton", &ModeUnlockCtrl::OKButton));
    ctrl->levelupCtrl = lv;
    ctrl->ModeUnlockCtrl = mu;
    // Hidden last, after the wiring is complete. The dim picture is hidden with the pop-ups, so
    // the results start without it until it is switched on.
    for (GameObject* g : {levelUp, charUnlock, modeUnlock, blur})
        g->SetActive(false);
}

}  // namespace PlayEndParts
