#include "scenes/PlayEndParts.h"

#include <functional>
#include <string>

#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "play/PlayLayout.h"
#include "play/UIMgr.h"
#include "rewards/CharUnlockCtrl.h"
#include "rewards/GameOverCtrl.h"
#include "rewards/LevelUpCtrl.h"
#include "rewards/ModeUnlockCtrl.h"

using eng::GameObject;
using eng::Vector3;

namespace {

// Picture names of the 22 characters, in the order of their animation numbers.
constexpr const char* kPictures[] = {
    "roll_cake",    "chocolate_ball", "eclair",   "icecream", "cookie",     "cream_puff",
    "lollipop",     "biscuit",        "candy",    "milk_tea", "candy_corn", "marshmallow",
    "doughnut",     "pudding",        "brownie",  "macaron",  "pretzel",    "coin_queen",
    "cotton_candy", "master_key",     "egg_tart", "SmallBall"};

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

eng::UILabel* Label(GameObject* g, const std::string& text, int size, int depth,
                    eng::Color color = eng::Color::white()) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->set_color(color);
    l->SetDimensions(360, size + 8);
    l->set_depth(depth);
    return l;
}

eng::SkeletonAnimation* Skeleton(GameObject* g, const std::string& skeleton) {
    auto* s = g->AddComponent<eng::SkeletonAnimation>();
    s->set_skeletonDataAsset({skeleton});
    return s;
}

// A button whose click calls `method` on `target`.
GameObject* Button(GameObject* parent, const char* name, Vector3 pos, const char* text, int depth,
                   eng::Component* target, const char* method, std::function<void()> onClick) {
    GameObject* b = Make(name, parent, pos);
    Sprite(b, "button", 200, 76, depth);
    b->AddComponent<eng::BoxCollider>();
    auto* button = b->AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(button->onClick, eng::EventDelegate(target, method, std::move(onClick)));
    Label(Make("Label", b), text, 30, depth + 1, eng::Color{0.35f, 0.2f, 0.05f, 1});
    return b;
}

// A full-screen catcher of touches, drawn invisibly above `depth`.
GameObject* Blocker(GameObject* parent, const char* name, int depth) {
    GameObject* b = Make(name, parent);
    Sprite(b, "dim", 720, 1280, depth)->set_alpha(0.01f);
    b->AddComponent<eng::BoxCollider>();
    return b;
}

void BuildCharacterTemplate(GameObject& root) {
    root.set_layer(PlayLayout::kUILayer);
    root.AddComponent<eng::UIWidget>()->SetDimensions(150, 150);
    root.AddComponent<eng::BoxCollider>();
    root.AddComponent<eng::UIButton>();
    GameObject* panel = Make("Panel", &root);
    Sprite(Make("BG", panel), "deck", 150, 150, 20);
    GameObject* ready = Make("Deck_ready", panel);
    Sprite(ready, "deck_ready", 164, 164, 21);
    Skeleton(ready, "DeckReady");
    GameObject* figure = Make("CharAni", &root, {0, 5, 0});
    Sprite(figure, "white", 90, 90, 22)->set_alpha(0);
    Skeleton(figure, "Char_cookie")->set_sortingOrder(60);
    GameObject* cool = Make("CoolDownPanel", &root);
    auto* cover = Sprite(Make("CooldownImage", cool), "cooldown", 150, 150, 23);
    cover->set_type(eng::UISprite::Type::Filled);
    Label(Make("Label", &root, {0, -40, 0}), "", 30, 25);
    GameObject* level = Make("LevelPanel", &root, {-48, 55, 0});
    GameObject* box = Make("Levelbox", level);
    Sprite(box, "ingame_lvbox_tasty", 56, 30, 24);
    Label(Make("LevelLabel", box), "1", 22, 26);
}

}  // namespace

namespace PlayEndParts {

void RegisterTemplates() {
    eng::Resources::RegisterTemplate("Character", BuildCharacterTemplate);
}

void BuildDeckSlots(GameObject* uiRoot, UIMgr& ui) {
    GameObject* parent = GameObject::Find("CharacterParent");
    if (!parent) parent = GameObject::Create("CharacterParent");
    parent->transform()->SetParent(uiRoot->transform(), false);
    parent->transform()->set_localPosition({0, -560, 0});
    parent->set_layer(PlayLayout::kUILayer);
    const float xs[] = {-285, -155, -25, 105};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = Make(CharMgr::kSlotNames[i], parent, {xs[i], 0, 0});
        slot->transform()->set_localScale({0.8f, 0.8f, 1});
    }
    Make("CenterChar", parent, {-90, 0, 0})->transform()->set_localScale({0.8f, 0.8f, 1});
    // The blocker over the skill buttons takes the deck's taps while it is shown.
    if (GameObject* block = ui.objSkillTouchBlock.get()) {
        block->transform()->SetParent(uiRoot->transform(), false);
        block->transform()->set_localPosition({-90, -560, 0});
        if (!block->GetComponent<eng::UIWidget>()) Sprite(block, "dim", 540, 130, 40)->set_alpha(0.01f);
        if (!block->GetComponent<eng::BoxCollider>()) block->AddComponent<eng::BoxCollider>();
    }
}

void BuildSkillCutIn(GameObject* uiRoot, AniMgr& ani, UIMgr& ui) {
    for (size_t i = 0; i < ani.arrCharAniDataAsset.size(); ++i) {
        ani.arrCharAniDataAsset[i] = {std::string("Char_") + kPictures[i]};
        ani.arrSkill_UseAniDataAsset[i] = {std::string("SkillUse_") + kPictures[i]};
    }
    // The on-field character stands on the board, in world space.
    GameObject* act = GameObject::Create("ActSkillAni");
    act->transform()->set_position({0, -900, 0});
    ani.ActSkillAni = Skeleton(act, "Char_cookie");
    ani.ActSkillAni->set_sortingOrder(45);
    act->SetActive(false);
    GameObject* cut = Make("SkillCutIn", uiRoot, {0, 100, 0});
    cut->AddComponent<eng::UIPanel>()->set_depth(60);
    GameObject* bg = Make("DoSkillBGAni", cut);
    Sprite(bg, "skill_cutin_bg", 720, 360, 1);
    ani.DoSkillBGAni = Skeleton(bg, "SkillUseBG");
    GameObject* figure = Make("DoSkillAni", cut);
    ani.DoSkillAni = Skeleton(figure, "SkillUse_cookie");
    ani.DoSkillAni->set_sortingOrder(95);
    GameObject* flash = Make("DoSkillFlashAni", cut);
    Sprite(flash, "skill_flash", 720, 1280, 3);
    ani.DoSkillFlashAni = Skeleton(flash, "SkillFlash");
    for (GameObject* g : {bg, figure, flash})
        g->SetActive(false);
}

void BuildResultsPanel(GameObject* uiRoot, GameObject* panel) {
    panel->transform()->SetParent(uiRoot->transform(), false);
    panel->set_layer(PlayLayout::kUILayer);
    panel->AddComponent<eng::UIPanel>()->set_depth(80);
    auto* ctrl = panel->AddComponent<GameOverCtrl>();
    eng::Ref<GameOverCtrl> self(ctrl);

    GameObject* blur = Make("Blur", panel);
    Sprite(blur, "dim", 720, 1280, 0);
    blur->AddComponent<eng::BoxCollider>();
    ctrl->ObjectCamera = blur;

    GameObject* body = Make("GameResult", panel, {0, 40, 0});
    ctrl->objGameResult = body;
    Sprite(body, "result_panel", 620, 900, 2);
    ctrl->BottleModeLabel = Label(Make("ModeLabel", body, {0, 380, 0}), "", 44, 5);
    ctrl->BottleModeBestLabel = Label(Make("ModeBestLabel", body, {0, 330, 0}), "0", 30, 5);
    ctrl->CurrentTurnLabel = Label(Make("TurnLabel", body, {0, 240, 0}), "0", 72, 5);
    ctrl->TurnNewRecord = Make("TurnNewRecord", body, {180, 250, 0});
    ctrl->TurnNewRecord_Ko = Make("TurnNewRecord_Ko", body, {180, 250, 0});
    ctrl->objTotalScoreLabel_En = Make("TotalCaption_En", body, {-120, 140, 0});
    ctrl->objTotalScoreLabel_Ko = Make("TotalCaption_Ko", body, {-120, 140, 0});
    Label(ctrl->objTotalScoreLabel_En.get(), "TOTAL", 28, 5);
    Label(ctrl->objTotalScoreLabel_Ko.get(), "\xEC\xB4\x9D\xEC\xA0\x90", 28, 5);
    ctrl->totalScoreLabel = Label(Make("TotalLabel", body, {100, 140, 0}), "0", 36, 5);
    ctrl->TotalNewRecord = Make("TotalNewRecord", body, {230, 150, 0});
    ctrl->TotalNewRecord_Ko = Make("TotalNewRecord_Ko", body, {230, 150, 0});
    for (GameObject* mark : {ctrl->TurnNewRecord.get(), ctrl->TurnNewRecord_Ko.get(),
                             ctrl->TotalNewRecord.get(), ctrl->TotalNewRecord_Ko.get()})
        Sprite(mark, "new_record", 70, 32, 6);
    ctrl->Bouns_En = Make("Bonus_En", body, {-120, 60, 0});
    ctrl->Bouns_Ko = Make("Bonus_Ko", body, {-120, 60, 0});
    Label(ctrl->Bouns_En.get(), "GOLD", 28, 5);
    Label(ctrl->Bouns_Ko.get(), "\xEA\xB3\xA8\xEB\x93\x9C", 28, 5);
    ctrl->GoldLabel = Label(Make("GoldLabel", body, {100, 60, 0}), "0", 36, 5, eng::Color{1, 0.85f, 0.3f, 1});

    GameObject* levelBlock = Make("UserLevel", body, {0, -60, 0});
    ctrl->UserLevelLabel = Label(Make("LevelLabel", levelBlock, {-240, 0, 0}), "1", 36, 5);
    GameObject* bar = Make("ExpBar", levelBlock, {20, 0, 0});
    Sprite(bar, "exp_bar_bg", 400, 28, 3);
    GameObject* fill = Make("Fill", bar);
    auto* fillSprite = Sprite(fill, "exp_bar", 400, 28, 4);
    auto* slider = bar->AddComponent<eng::UISlider>();
    slider->foregroundWidget = fillSprite;
    ctrl->UserLevelSlider = slider;
    ctrl->UserLevelCurrentExpLabel = Label(Make("CurrentExp", levelBlock, {-40, -40, 0}), "0", 26, 5);
    ctrl->objUserSlush = Make("Slash", levelBlock, {20, -40, 0});
    Label(ctrl->objUserSlush.get(), "/", 26, 5);
    ctrl->UserLevelNextExpLabel = Label(Make("NextExp", levelBlock, {80, -40, 0}), "0", 26, 5);
    ctrl->objUserMax = Make("Max", levelBlock, {20, -40, 0});
    Label(ctrl->objUserMax.get(), "MAX", 28, 5, eng::Color{1, 0.4f, 0.4f, 1});

    GameObject* smoke = Make("Smoke", body, {0, 240, 0});
    ctrl->skelSmoke = Skeleton(smoke, "ResultSmoke");
    ctrl->objRestartButton =
        Button(body, "RestartButton", {-150, -330, 0}, "RESTART", 7, ctrl, "GameOverRestart", [self] {
            if (self) self->GameOverRestart();
        });
    Button(body, "HomeButton", {150, -330, 0}, "HOME", 7, ctrl, "GoMainScene", [self] {
        if (self) self->GoMainScene();
    });
    Button(body, "CaptureButton", {0, -220, 0}, "SHOT", 7, ctrl, "CaptureButton", [self] {
        if (self) self->CaptureButton();
    });
    ctrl->TouchBlock = Blocker(panel, "TouchBlock", 20);

    // The pop-ups of the chain, above the blocker.
    GameObject* levelUp = Make("LevelUpPopUp", panel);
    Sprite(levelUp, "result_popup", 520, 360, 30);
    levelUp->AddComponent<eng::BoxCollider>();
    auto* lv = levelUp->AddComponent<LevelUpCtrl>();
    lv->gameOverctrl = ctrl;
    lv->LabelDescribe = Label(Make("Describe", levelUp, {0, 80, 0}), "", 30, 31);
    lv->LabelUserLevel = Label(Make("Level", levelUp, {0, 10, 0}), "", 64, 31);
    eng::Ref<LevelUpCtrl> lvRef(lv);
    Button(levelUp, "OkButton", {0, -110, 0}, "OK", 32, lv, "OkButton", [lvRef] {
        if (lvRef) lvRef->OkButton();
    });

    GameObject* charUnlock = Make("CharUnlockPopUp", panel);
    Sprite(charUnlock, "result_popup", 520, 360, 35);
    Blocker(charUnlock, "Catch", 34);
    charUnlock->AddComponent<eng::BoxCollider>();
    auto* cu = charUnlock->AddComponent<CharUnlockCtrl>();
    cu->gameOverctrl = ctrl;
    cu->label = Label(Make("Message", charUnlock), "", 30, 36);
    eng::Ref<CharUnlockCtrl> cuRef(cu);
    auto* catchButton = charUnlock->AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(catchButton->onClick, eng::EventDelegate(cu, "Touch", [cuRef] {
                                if (cuRef) cuRef->Touch();
                            }));
    ctrl->objCharUnlock = charUnlock;
    lv->objCharUnlock = charUnlock;

    GameObject* modeUnlock = Make("ModeUnlockPopUp", panel);
    Sprite(modeUnlock, "result_popup", 520, 360, 40);
    modeUnlock->AddComponent<eng::BoxCollider>();
    auto* mu = modeUnlock->AddComponent<ModeUnlockCtrl>();
    mu->gameoverCtrl = ctrl;
    mu->skelAni = Skeleton(modeUnlock, "ModeUnlock");
    mu->sprMap = Sprite(Make("Map", modeUnlock, {0, 40, 0}), "map_tutorial1", 300, 180, 41);
    mu->LabelModeText = Label(Make("ModeText", modeUnlock, {0, 150, 0}), "", 34, 42);
    mu->LabelGetText = Label(Make("GetText", modeUnlock, {0, -80, 0}), "", 26, 42);
    mu->objModeTitle_En = Make("Title_En", modeUnlock, {0, 200, 0});
    mu->objModeTitle_Ko = Make("Title_Ko", modeUnlock, {0, 200, 0});
    Label(mu->objModeTitle_En.get(), "NEW MODE", 30, 42);
    Label(mu->objModeTitle_Ko.get(), "\xEC\x83\x88 \xEB\xAA\xA8\xEB\x93\x9C", 30, 42);
    eng::Ref<ModeUnlockCtrl> muRef(mu);
    Button(modeUnlock, "OKButton", {0, -140, 0}, "OK", 43, mu, "OKButton", [muRef] {
        if (muRef) muRef->OKButton();
    });
    ctrl->levelupCtrl = lv;
    ctrl->ModeUnlockCtrl = mu;
    for (GameObject* g : {levelUp, charUnlock, modeUnlock, blur})
        g->SetActive(false);
}

}  // namespace PlayEndParts
