/*
 * Builds the game scene object by object and registers that builder for the play and tutorial
 * scenes, together with the templates they use. BuildGame goes from cameras and managers to the
 * board's walls and skeletons, then the interface. Two objects collect the results: AniMgr
 * receives skeletons and effect art, UIMgr the labels, buttons and panels, so each is made before
 * the helpers that fill it. The language is stored first because captions are looked up by key
 * while the scene is built.
 */
#include "scenes/PlayScene.h"
#include "common/LanguageMgr.h"

#include <memory>

#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/PoolMgr.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "common/SceneNames.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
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
#include "scenes/BallSkillArt.h"
#include "scenes/PlayAdsPanel.h"
#include "scenes/PlayBlocksBuilder.h"
#include "scenes/PlayEndParts.h"
#include "scenes/PlayPanels.h"
#include "scenes/PlayUiLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/ShotSkillArt.h"
#include "scenes/SkillArtBuilder.h"
#include "scenes/TuningPanel.h"
#include "scenes/TutorialParts.h"

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

using namespace kit;
namespace P = PlayUi;
using L = PlayLayout;

namespace {

// One shared material per engine.
struct BouncyHolder {
    std::shared_ptr<eng::PhysicsMaterial2D> material =
        std::make_shared<eng::PhysicsMaterial2D>("Bouncy", 1.f, 0.f);
};
std::shared_ptr<eng::PhysicsMaterial2D> Bouncy() {
    return eng::Engine::Get().Local<BouncyHolder>().material;
}

// The offset moves the collider outward, so `pos` marks the face that balls bounce off. The left
// wall stands at -kHalfWidth, 40 wide with offset -20: it covers -kHalfWidth - 40 to -kHalfWidth
// and takes nothing from the board.
GameObject* Wall(std::string_view name, Vector3 pos, Vector2 size, Vector2 offset) {
    GameObject* w = Obj(std::string(name), nullptr, pos);
    auto* box = w->AddComponent<eng::BoxCollider2D>();
    box->set_size(size);
    box->set_offset(offset);
    box->set_sharedMaterial(Bouncy());
    // The picture gets the collider's offset and size, so what is seen and what is hit stay the
    // same rectangle.
    GameObject* look = Obj("Look", w, {offset.x, offset.y, 0});
    Look(look, "wall", size, 5);
    return w;
}

// Also handed to BallSkillArt::RegisterTemplates, so a change here can reach more than the plain
// ball. The shine is larger than the ball, 40 against 24, and sorts one step behind it, so it
// shows around the ball's edge.
void BuildBallTemplate(GameObject& root) {
    BallBody(&root, PlayLayout::kBallRadius, Bouncy());
    Look(&root, "ball", {24, 24}, 20);
    auto* ball = root.AddComponent<BallCtrl>();
    GameObject* shine = Obj("Shine", &root);
    shine->set_layer(PlayLayout::kBallLayer);
    Look(shine, "ball_shine", {40, 40}, 19);
    ball->Shine = Skeleton(shine, "BallShine");
}

void BuildDotTemplate(GameObject& root) {
    root.set_layer(PlayLayout::kBallLayer);
    Look(&root, "dot", {10, 10}, 15);
}

// The game scene; the tutorial is the same game with its guide on top.
void BuildGame(bool tutorial) {
    // A game started directly (--scene, tests) has not been through start-up, where the language is chosen.
    LanguageMgr::StoreDefaultLanguage();
    // No gravity: a ball keeps its course between hits instead of falling.
    eng::Physics2D::set_gravity({0, 0});
    // The layer is paired with itself, so balls pass through each other.
    eng::Physics2D::IgnoreLayerCollision(PlayLayout::kBallLayer, PlayLayout::kBallLayer);

    // Cameras: the board, and the interface on its own layer.
    GameObject* mainCam = Obj("Main Camera", nullptr, {0, 0, -800});
    mainCam->set_tag("MainCamera");
    auto* cam = mainCam->AddComponent<eng::Camera>();
    // The two camera masks are complements: this one draws every layer but the interface's, the
    // one below draws that layer alone. An object therefore shows through one camera, not both.
    cam->set_cullingMask(~(1 << PlayLayout::kUILayer));
    cam->set_backgroundColor({0.16f, 0.12f, 0.2f, 1});
    mainCam->AddComponent<CameraShake>();

    // Everything under the interface root is on the interface layer.
    GameObject* uiRoot = Obj(eng::UINames::kRoot);
    // Needed for drawing and for taps: the board camera skips this layer, and the interface
    // camera's picture and events are limited to it. SetLayer goes over the root again at the end,
    // so anything added under the root has to come before that call.
    uiRoot->set_layer(L::kUILayer);
    uiRoot->AddComponent<eng::UIRoot>();
    // Depth 10 is the lowest of the layout's panel depths, so the HUD lies under the pop-ups at 45
    // and above.
    uiRoot->AddComponent<eng::UIPanel>()->set_depth(P::kRootDepth);
    GameObject* uiCamObj = Obj("UICamera", uiRoot, {0, 0, -100});
    auto* uiCam = uiCamObj->AddComponent<eng::Camera>();
    uiCam->set_cullingMask(1 << PlayLayout::kUILayer);
    uiCam->set_depth(1);
    uiCamObj->AddComponent<eng::UICamera>()->eventReceiverMask = 1 << PlayLayout::kUILayer;

    // Managers.
    Obj(PlayNames::kGameMgr)->AddComponent<GameMgr>();
    Obj(PlayNames::kBlockMgr)->AddComponent<BlockMgr>();
    auto* ballMgr = Obj(PlayNames::kBallMgr)->AddComponent<BallMgr>();
    // Refers to the template by name; the string has to match the one registered in
    // RegisterPlayScene.
    ballMgr->objDot = eng::Prefab{"GuideDot"};
    Obj(PlayNames::kCharMgr)->AddComponent<CharMgr>();
    Obj(PlayNames::kPoolMgr)->AddComponent<PoolMgr>();
    Obj(PlayNames::kSoundMgr)->AddComponent<SoundMgr>();
    Obj(PlayNames::kCalcBlock)->AddComponent<CalcBlock>();
    Obj(PlayNames::kGameMode);
    Obj(PlayNames::kScripts);
    Obj(PlayNames::kWallMgr)->AddComponent<WallMgr>();

    // Containers.
    Obj(PlayNames::kPrizeReward);
    Obj(PlayNames::kAllBall);
    Obj(PlayNames::kAllBlock);
    Obj(PlayNames::kFreezeAll);
    Obj(PlayNames::kCharacterParent);

    // The board's walls: a ball resting on the launch line stays clear of the bottom wall.
    Wall(PlayNames::kLeftWall, {-L::kHalfWidth, 0, 0}, {40, 1400}, {-20, 0})->AddComponent<LeftWallCtrl>();
    // The side walls run from y -700 to 700 and the top and bottom ones from x -400 to 400, past
    // the edges of the 720 x 1280 screen at 640 and 360.
    Wall(PlayNames::kRightWall, {L::kHalfWidth, 0, 0}, {40, 1400}, {20, 0})->AddComponent<RightWallCtrl>();
    Wall(PlayNames::kTopWall, {0, L::kTopWallY, 0}, {800, 40}, {0, 20})->AddComponent<TopWallCtrl>();
    Wall(PlayNames::kBottomWall, {0, L::kBottomWallY, 0}, {800, 40}, {0, -20})->AddComponent<WallCtrl>();

    // Skeletons of the board: background, witch and start animation.
    auto* ani = Obj(SceneNames::kAniMgr)->AddComponent<AniMgr>();
    PlayBlocksBuilder::Setup(*ani, uiRoot);
    // The main camera stands at z -800, so z 10 lies behind the background skeleton at 9; sort
    // order -100 keeps the picture under the walls, balls and witch.
    GameObject* bgSpr = Obj("BG_Spr", nullptr, {0, 0, 10});
    Look(bgSpr, "bg_sugar", {720, 1280}, -100);
    GameObject* bg = Obj("BG_Ani", nullptr, {0, 0, 9});
    Skeleton(bg, "BG");
    GameObject* witch = Obj("Witch", nullptr, {250, 515, 0});
    Look(witch, "witch", {80, 80}, 30);
    ani->WitchAni = Skeleton(witch, "Witch");
    witch->SetActive(false);
    GameObject* startAni = Obj("GameStartAni", nullptr, {0, 100, 0});
    Look(startAni, "game_start", {420, 120}, 40);
    // The banner's words, in the player's language.
    auto* startWords = Obj("Words", startAni)->AddComponent<eng::TextMesh>();
    startWords->set_text(Words(Key{"Ingame_GameStart"}));
    startWords->set_font({"fontKBIZ_B", eng::Font::Weight::Bold});
    startWords->set_fontSize(52);
    startWords->set_color(Hex("#FFFFFF"));
    startWords->set_outline(3);
    startWords->set_outlineColor(Hex("#B07A10"));
    startWords->set_sortingOrder(41);
    ani->GameStartAni = Skeleton(startAni, "GameStart");
    startAni->SetActive(false);
    // Empty for now. AniMgr keeps this reference and BuildResultsPanel later builds the results on
    // the same object, so it must not be replaced in between. Hiding it here keeps the results
    // from showing at the start.
    GameObject* gameOver = Obj("GameOver");
    gameOver->SetActive(false);
    ani->GameOver = gameOver;
    GameObject* hitEvent = Obj("HitEventAni");
    ani->HitEventAni = Skeleton(hitEvent, "HitEvent");
    hitEvent->SetActive(false);
    GameObject* power = Obj("aniPower", nullptr, {0, -380, 0});
    ani->aniPower = Skeleton(power, "Power");
    power->SetActive(false);
    GameObject* bottomLine = Obj("BottomLine", nullptr, {0, -419.5f, 0});
    eng::SpriteRenderer* bottomLook = Look(bottomLine, "white", {720, 3}, 4);

    // The interface.
    auto* ui = Obj(PlayNames::kUIMgr)->AddComponent<UIMgr>();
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
    // All four boards name the same skeleton data, so here it is the background sprite that tells
    // them apart.
    ui->skelDataPipe = {"BG"};
    ui->skelDataSugar = {"BG"};
    ui->skelDataArrow = {"BG"};
    ui->skelDataWafer = {"BG"};

    GameObject* top2 = Obj(PlayNames::kUITop2, uiRoot, P::kTurnBar);
    Text("ScoreCaption", top2, {0, 20, 0}, Key{"Main_Turn"}, 24, 10, P::Hud());
    // Named for the score, but it stands under the turn caption. Positions are relative to the
    // bar: the caption is at 590 + 20 = 610, the number at 590 - 15 = 575.
    Label(Obj(PlayNames::kScoreLabel, top2, {0, -15, 0}), "0", 40, 10, P::Hud());
    Picture("GoldIcon", top2, {-250, 0, 0}, "coin", 36, 36, 5);
    ui->UIGetGoldLabel = Text("GoldLabel", top2, {-170, 0, 0}, "0", 32, 10, P::Hud({1, 0.85f, 0.3f, 1}));
    GameObject* top3 = Obj(PlayNames::kUITop3, uiRoot, P::kBestBar);
    Text("BestCaption", top3, {200, 40, 0}, Key{"Ingame_Best"}, 22, 10, P::Hud());
    ui->UIBestScore = Text("BestLabel", top3, {200, 10, 0}, "0", 28, 10, P::Hud());
    ui->HitLabel = Text("HitLabel", top3, {-200, 10, 0}, "", 30, 10, P::Hud({1, 0.6f, 0.6f, 1}));

    // The count is a child of the ball picture, 70 to its right, so moving or hiding the picture
    // takes the number along.
    GameObject* ballImage = Picture(PlayNames::kUIBallImage, uiRoot, P::kBallCount, "ball", 30, 30, 5);
    Text(PlayNames::kBallLabel, ballImage, {70, 0, 0}, "1", 30, 10, P::Hud());
    GameObject* power2 = Obj("BallPowerLabel", uiRoot, P::kBallPower);
    Text(PlayNames::kPowerLabel, power2, {}, "1", 22, 10, P::Hud());
    ui->objBallPowerLabel = power2;

    ui->objReturnButton =
        Button("ReturnButton", uiRoot, P::kReturnButton, P::kHudButton, Key{"Ingame_Return"},
               Call(ui, "ReturnBallButton", &UIMgr::ReturnBallButton));
    ui->OptionBtn = Button("OptionButton", uiRoot, P::kOptionButton, P::kHudButton, "II",
                           Call(ui, "ShowSetting", &UIMgr::ShowSetting));
    ui->BrownieCancel = Button("BrownieCancel", uiRoot, P::kBrownieCancel, P::kHudButton, Key{"Main_Close"},
                               Call(ui, "BrownieCancelButton", &UIMgr::BrownieCancelButton));
    ui->BrownieCancel->SetActive(false);

    PlayPanels::BuildPausePanel(uiRoot, *ui);
    PlayPanels::BuildGuidePanel(uiRoot, *ui);
    PlayPanels::BuildInfoBoxes(uiRoot, *ui);
    TuningPanel::Build(uiRoot, *ui);

    // Over the skill buttons: takes the deck's taps while it is shown.
    GameObject* skillBlock = Blocker("SkillTouchBlock", uiRoot, P::kSkillBlockDepth, P::kSkillBlockWidth,
                                     P::kSkillBlockHeight, P::kDeck + P::kCenterChar);
    // Centred at x -90, the middle of the slots at -285 and 105, and 540 wide, the blocker covers
    // -360 to 180. The return button begins at 250 - 65 = 185 and stays free to tap. Left on, the
    // blocker would lock the deck, so the scene starts with it off.
    skillBlock->SetActive(false);
    ui->objSkillTouchBlock = skillBlock;

    GameObject* touchPanel = Obj("TouchControl");
    touchPanel->AddComponent<TouchControlCtrl>();
    touchPanel->SetActive(false);
    ui->objTouchControl = touchPanel;

    GameObject* fade = Obj("Fade", uiRoot);
    ui->sprFade = Sprite(fade, "dim", kScreenWidth, kScreenHeight, P::kFadeDepth);
    fade->SetActive(false);

    PlayEndParts::BuildDeckSlots(uiRoot);
    PlayEndParts::BuildSkillCutIn(uiRoot, *ani, *ui);
    SkillArtBuilder::Assign(*ani);
    BallSkillArt::Assign(*ani);
    ShotSkillArt::Assign(*ani);
    PlayEndParts::BuildResultsPanel(uiRoot, gameOver);
    PlayAdsPanel::Build(uiRoot, mainCam, *ui);
    // Comes after the parts the guide lies over, and before the layer pass so that its objects are
    // included.
    if (tutorial) TutorialParts::Build(uiRoot);

    // Parts made elsewhere and moved under the root join its layer.
    SetLayer(uiRoot, L::kUILayer);
}

}  // namespace

// Stores builders under names and creates nothing yet. It has to run before "Play" or "Tutorial"
// is loaded, since the scenes ask for templates by name, for example "GuideDot" through BallMgr's
// objDot. Both scenes share BuildGame; the flag only adds the guide.
void RegisterPlayScene() {
    eng::Resources::RegisterTemplate(std::string(PlayNames::kBall), BuildBallTemplate);
    eng::Resources::RegisterTemplate("GuideDot", BuildDotTemplate);
    PlayBlocksBuilder::RegisterTemplates();
    PlayEndParts::RegisterTemplates();
    SkillArtBuilder::RegisterTemplates();
    BallSkillArt::RegisterTemplates(BuildBallTemplate);
    ShotSkillArt::RegisterTemplates();
    eng::SceneManager::Register("Play", [] { BuildGame(false); });
    eng::SceneManager::Register("Tutorial", [] { BuildGame(true); });
}
