#include "scenes/PlayScene.h"

#include <memory>

#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/PoolMgr.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/LeftWallCtrl.h"
#include "play/PlayLayout.h"
#include "play/RightWallCtrl.h"
#include "play/TopWallCtrl.h"
#include "play/TouchControlCtrl.h"
#include "play/UIMgr.h"
#include "play/WallCtrl.h"
#include "play/WallMgr.h"
#include "qa/PlayAutoplay.h"
#include "scenes/PlayBlocksBuilder.h"
#include "scenes/PlayEndParts.h"

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

namespace {

// One shared material per engine.
struct BouncyHolder {
    std::shared_ptr<eng::PhysicsMaterial2D> material =
        std::make_shared<eng::PhysicsMaterial2D>("Bouncy", 1.f, 0.f);
};
std::shared_ptr<eng::PhysicsMaterial2D> Bouncy() {
    return eng::Engine::Get().Local<BouncyHolder>().material;
}

GameObject* Make(const char* name, GameObject* parent = nullptr, Vector3 pos = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->set_localPosition(pos);
    return g;
}

eng::UISprite* AddSprite(GameObject* g, const char* sprite, int w, int h, int depth = 0) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->set_spriteName(sprite);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

eng::SpriteRenderer* AddLook(GameObject* g, const char* sprite, Vector2 size, int order = 0) {
    auto* r = g->AddComponent<eng::SpriteRenderer>(sprite);
    r->set_size(size);
    r->set_sortingOrder(order);
    return r;
}

eng::SkeletonAnimation* AddSkeleton(GameObject* g, const char* skeleton) {
    auto* s = g->AddComponent<eng::SkeletonAnimation>();
    s->set_skeletonDataAsset({skeleton});
    return s;
}

eng::UILabel* AddLabel(GameObject* g, const char* text, int size, eng::Color color = eng::Color::white()) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->set_color(color);
    l->SetDimensions(300, size + 8);
    l->set_depth(10);
    return l;
}

GameObject* AddButton(GameObject* parent, const char* name, Vector3 pos, const char* sprite, const char* text,
                      std::function<void()> onClick) {
    GameObject* b = Make(name, parent, pos);
    b->set_layer(PlayLayout::kUILayer);
    AddSprite(b, sprite, 130, 64, 5);
    b->AddComponent<eng::BoxCollider>();
    auto* button = b->AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(button->onClick, std::move(onClick));
    GameObject* label = Make("Label", b);
    label->set_layer(PlayLayout::kUILayer);
    AddLabel(label, text, 28);
    return b;
}

void SetLayerRecursive(GameObject* g, int layer) {
    g->VisitHierarchy(true, [layer](GameObject* o) {
        o->set_layer(layer);
        return true;
    });
}

GameObject* Wall(const char* name, Vector3 pos, Vector2 size, Vector2 offset) {
    GameObject* w = Make(name, nullptr, pos);
    auto* box = w->AddComponent<eng::BoxCollider2D>();
    box->set_size(size);
    box->set_offset(offset);
    box->set_sharedMaterial(Bouncy());
    GameObject* look = Make("Look", w, {offset.x, offset.y, 0});
    AddLook(look, "wall", size, 5);
    return w;
}

void BuildBallTemplate(GameObject& root) {
    root.set_tag("BALL");
    root.set_layer(PlayLayout::kBallLayer);
    auto* rb = root.AddComponent<eng::Rigidbody2D>();
    rb->set_mass(1);
    rb->set_gravityScale(0);
    rb->set_drag(0);
    rb->set_angularDrag(0);
    rb->set_collisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    rb->set_sleepMode(eng::RigidbodySleepMode2D::NeverSleep);
    rb->set_bodyType(eng::RigidbodyType2D::Kinematic);
    auto* circle = root.AddComponent<eng::CircleCollider2D>();
    circle->set_radius(PlayLayout::kBallRadius);
    circle->set_sharedMaterial(Bouncy());
    AddLook(&root, "ball", {24, 24}, 20);
    auto* ball = root.AddComponent<BallCtrl>();
    GameObject* shine = Make("Shine", &root);
    shine->set_layer(PlayLayout::kBallLayer);
    AddLook(shine, "ball_shine", {40, 40}, 19);
    ball->Shine = AddSkeleton(shine, "BallShine");
}

void BuildDotTemplate(GameObject& root) {
    root.set_layer(PlayLayout::kBallLayer);
    AddLook(&root, "dot", {10, 10}, 15);
}

void BuildPlay() {
    eng::Physics2D::set_gravity({0, 0});
    eng::Physics2D::IgnoreLayerCollision(PlayLayout::kBallLayer, PlayLayout::kBallLayer);

    // Cameras: the board, and the interface on its own layer.
    GameObject* mainCam = Make("Main Camera", nullptr, {0, 0, -800});
    mainCam->set_tag("MainCamera");
    auto* cam = mainCam->AddComponent<eng::Camera>();
    cam->set_cullingMask(~(1 << PlayLayout::kUILayer));
    cam->set_backgroundColor({0.16f, 0.12f, 0.2f, 1});
    mainCam->AddComponent<CameraShake>();

    GameObject* uiRoot = Make("UI Root");
    uiRoot->AddComponent<eng::UIRoot>();
    uiRoot->AddComponent<eng::UIPanel>()->set_depth(10);
    GameObject* uiCamObj = Make("UICamera", uiRoot, {0, 0, -100});
    auto* uiCam = uiCamObj->AddComponent<eng::Camera>();
    uiCam->set_cullingMask(1 << PlayLayout::kUILayer);
    uiCam->set_depth(1);
    uiCamObj->AddComponent<eng::UICamera>()->eventReceiverMask = 1 << PlayLayout::kUILayer;

    // Managers.
    Make("GameMgr")->AddComponent<GameMgr>();
    Make("BlockMgr")->AddComponent<BlockMgr>();
    auto* ballMgr = Make("BallMgr")->AddComponent<BallMgr>();
    ballMgr->objDot = eng::Prefab{"GuideDot"};
    Make("CharMgr")->AddComponent<CharMgr>();
    auto* pool = Make("PoolMgr")->AddComponent<PoolMgr>();
    Make("SoundMgr")->AddComponent<SoundMgr>();
    Make("CalcBlock")->AddComponent<CalcBlock>();
    Make("GameMode");
    Make("Scripts");
    Make("WallMgr")->AddComponent<WallMgr>();

    // Containers.
    Make("Prize_reward");
    Make("AllBall");
    Make("AllBlock");
    Make("Freeze_All");
    Make("CharacterParent");

    // The board's walls: a ball resting on the launch line stays clear of the bottom wall.
    using L = PlayLayout;
    Wall("LeftWall", {-L::kHalfWidth, 0, 0}, {40, 1400}, {-20, 0})->AddComponent<LeftWallCtrl>();
    Wall("RightWall", {L::kHalfWidth, 0, 0}, {40, 1400}, {20, 0})->AddComponent<RightWallCtrl>();
    Wall("TopWall", {0, L::kTopWallY, 0}, {800, 40}, {0, 20})->AddComponent<TopWallCtrl>();
    Wall("BottomWall", {0, L::kBottomWallY, 0}, {800, 40}, {0, -20})->AddComponent<WallCtrl>();

    // Skeletons of the board: background, witch and start animation.
    auto* ani = Make("AniMgr")->AddComponent<AniMgr>();
    PlayBlocksBuilder::Setup(*pool, *ani, uiRoot);
    GameObject* bgSpr = Make("BG_Spr", nullptr, {0, 0, 10});
    AddLook(bgSpr, "bg_sugar", {720, 1280}, -100);
    GameObject* bg = Make("BG_Ani", nullptr, {0, 0, 9});
    AddSkeleton(bg, "BG");
    GameObject* witch = Make("Witch", nullptr, {250, 515, 0});
    AddLook(witch, "witch", {80, 80}, 30);
    ani->WitchAni = AddSkeleton(witch, "Witch");
    witch->SetActive(false);
    GameObject* startAni = Make("GameStartAni", nullptr, {0, 100, 0});
    AddLook(startAni, "game_start", {420, 120}, 40);
    ani->GameStartAni = AddSkeleton(startAni, "GameStart");
    startAni->SetActive(false);
    GameObject* gameOver = Make("GameOver");
    gameOver->SetActive(false);
    ani->GameOver = gameOver;
    GameObject* hitEvent = Make("HitEventAni");
    ani->HitEventAni = AddSkeleton(hitEvent, "HitEvent");
    hitEvent->SetActive(false);
    GameObject* power = Make("aniPower", nullptr, {0, -380, 0});
    ani->aniPower = AddSkeleton(power, "Power");
    power->SetActive(false);
    GameObject* bottomLine = Make("BottomLine", nullptr, {0, -419.5f, 0});
    eng::SpriteRenderer* bottomLook = AddLook(bottomLine, "white", {720, 3}, 4);

    // The interface.
    auto* ui = Make("UIMgr")->AddComponent<UIMgr>();
    PlayBlocksBuilder::SetupPrizePopUp(*ui, uiRoot);
    ui->GameMainCamera = cam;
    ui->objSkillActText = {"UI/SkillActText"};
    ui->uicamera = uiCam;
    ui->BallSprite = {"ball_2", "ball_4", "ball_8"};
    ui->spriteBottomLine = bottomLook;
    ui->objBG_Ani = bg;
    ui->objBG_Spr = bgSpr;
    ui->sprPipeBG = "bg_pipe";
    ui->sprSugarBG = "bg_sugar";
    ui->sprArrowBG = "bg_arrow";
    ui->sprWaferBG = "bg_wafer";
    ui->skelDataPipe = {"BG"};
    ui->skelDataSugar = {"BG"};
    ui->skelDataArrow = {"BG"};
    ui->skelDataWafer = {"BG"};

    GameObject* top2 = Make("UI_Top2", uiRoot, {0, 590, 0});
    GameObject* scoreCaption = Make("ScoreCaption", top2, {0, 20, 0});
    AddLabel(scoreCaption, "TURN", 24);
    AddLabel(Make("ScoreLabel", top2, {0, -15, 0}), "0", 40);
    GameObject* goldIcon = Make("GoldIcon", top2, {-250, 0, 0});
    AddSprite(goldIcon, "coin", 36, 36, 5);
    ui->UIGetGoldLabel =
        AddLabel(Make("GoldLabel", top2, {-170, 0, 0}), "0", 32, eng::Color{1, 0.85f, 0.3f, 1});
    GameObject* top3 = Make("UI_Top3", uiRoot, {0, 520, 0});
    AddLabel(Make("BestCaption", top3, {200, 40, 0}), "BEST", 22);
    ui->UIBestScore = AddLabel(Make("BestLabel", top3, {200, 10, 0}), "0", 28);
    ui->HitLabel = AddLabel(Make("HitLabel", top3, {-200, 10, 0}), "", 30, eng::Color{1, 0.6f, 0.6f, 1});

    GameObject* ballImage = Make("UI_Ball_Image", uiRoot, {-300, -470, 0});
    AddSprite(ballImage, "ball", 30, 30, 5);
    AddLabel(Make("BallLabel", ballImage, {70, 0, 0}), "1", 30);
    GameObject* power2 = Make("BallPowerLabel", uiRoot, {-300, -510, 0});
    AddLabel(Make("PowerLabel", power2), "1", 22);
    ui->objBallPowerLabel = power2;

    UIMgr* uiRef = ui;
    ui->objReturnButton = AddButton(uiRoot, "ReturnButton", {250, -560, 0}, "button", "RETURN",
                                    [uiRef] { uiRef->ReturnBallButton(); });
    ui->OptionBtn =
        AddButton(uiRoot, "OptionButton", {300, 590, 0}, "button", "II", [uiRef] { uiRef->ShowSetting(); });

    GameObject* option = Make("PlayOption", uiRoot);
    option->AddComponent<eng::UIPanel>()->set_depth(50);
    GameObject* dim = Make("Dim", option);
    AddSprite(dim, "dim", 720, 1280, 0);
    dim->AddComponent<eng::BoxCollider>();
    AddLabel(Make("PauseLabel", option, {0, 120, 0}), "PAUSE", 56);
    AddButton(option, "CloseButton", {0, -40, 0}, "button", "PLAY", [uiRef] { uiRef->CloseSetting(); });
    option->SetActive(false);
    ui->objPlayOption = option;

    GameObject* skillBlock = Make("SkillTouchBlock", uiRoot, {0, -560, 0});
    skillBlock->SetActive(false);
    ui->objSkillTouchBlock = skillBlock;

    GameObject* touchPanel = Make("TouchControl");
    touchPanel->AddComponent<TouchControlCtrl>();
    touchPanel->SetActive(false);
    ui->objTouchControl = touchPanel;

    GameObject* fade = Make("Fade", uiRoot);
    ui->sprFade = AddSprite(fade, "dim", 720, 1280, 100);
    fade->SetActive(false);

    PlayEndParts::BuildDeckSlots(uiRoot, *ui);
    PlayEndParts::BuildSkillCutIn(uiRoot, *ani, *ui);
    PlayEndParts::BuildResultsPanel(uiRoot, gameOver);

    for (GameObject* g : {ui->objReturnButton.get(), ui->OptionBtn.get()})
        SetLayerRecursive(g, L::kUILayer);
    SetLayerRecursive(uiRoot, L::kUILayer);
}

}  // namespace

void RegisterPlayScene() {
    eng::Resources::RegisterTemplate("Ball", BuildBallTemplate);
    eng::Resources::RegisterTemplate("GuideDot", BuildDotTemplate);
    PlayBlocksBuilder::RegisterTemplates();
    PlayEndParts::RegisterTemplates();
    eng::SceneManager::Register("Play", BuildPlay);
    PlayAutoplay::Install();
}
