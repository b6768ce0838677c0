/*
 * Builds the main screen and the credit screen, and registers the templates for rows, figures and
 * pop-ups that are created later. BuildMain prepares the tables, the language and the skeletons,
 * creates the controllers Main and MainStartTurn, and then lets one helper per block draw its part
 * of the screen. Each helper stores the widgets it makes in the controllers' fields and binds
 * touches to their methods, so the controllers must exist first. Some helpers also depend on
 * earlier ones: the currency bar made by BuildTopBar is used again for the start-turn pop-up and
 * the option panel.
 */
#include "scenes/MainScene.h"
#include "common/LanguageMgr.h"

#include "common/AniMgr.h"
#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/LevelBarNames.h"
#include "common/MainNames.h"
#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "common/StoreNames.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "scenes/CommonTemplates.h"
#include "scenes/GuidePopUp.h"
#include "scenes/OptionPanel.h"
#include "scenes/RewardListBuilder.h"
#include "scenes/SceneKit.h"
#include "screens/ButtonObject.h"
#include "screens/Credit.h"
#include "screens/DeckLockCtrl.h"
#include "screens/DeckUnlockCtrl.h"
#include "screens/Main.h"
#include "screens/MainChar.h"
#include "screens/MainCharTab.h"
#include "screens/MainStage.h"
#include "screens/MainStartTurn.h"
#include "screens/MainTabCharItem.h"
#include "screens/MainTabDeckCtrl.h"
#include "screens/MainTurnTutorial.h"
#include "screens/StartLevelItem.h"

using namespace kit;
using eng::GameObject;

namespace {

// The main and credit screens' layout: where each block stands, the panels' depths and the button looks.
// Positions inside a block are relative to its anchor.
namespace L {
constexpr eng::Vector3 kTop{0, 490, 0};
constexpr eng::Vector3 kFloor{0, -430, 0};
constexpr eng::Vector3 kTopBar{0, 590, 0};
constexpr eng::Vector3 kLevel{0, 470, 0};
constexpr eng::Vector3 kTotal{0, 340, 0};
constexpr eng::Vector3 kMode{0, 160, 0};
constexpr eng::Vector3 kDeck{0, -150, 0};
constexpr eng::Vector3 kStart{0, -400, 0};
constexpr eng::Vector3 kStartButton{0, -540, 0};
constexpr eng::Vector3 kCreditTitle{0, 420, 0};
constexpr float kCreditFirstLine = 240, kCreditLineStep = 56;
constexpr eng::Vector3 kCreditBack{0, -480, 0};
// These order whole panels, while the small depths passed to Picture and Text order widgets inside
// one panel. The start-turn pop-up at 20 therefore lies under its own list at 21, its guide at 35
// and its messages at 30, and the covers at 50 lie over all of those.
constexpr int kEffectsDepth = 15, kStartTurnDepth = 20, kScrollDepth = 21, kToastsDepth = 30,
              kRewardDepth = 25, kRewardListDepth = 22, kCoversDepth = 50, kUnlockDepth = 60,
              kTurnGuideDepth = 35, kOptionDepth = 70;
// Toggles with the same group number exclude one another. The deck tabs and the start-turn rows
// need different numbers, or choosing a row would switch off the chosen tab.
constexpr int kTabGroup = 31, kStartTurnGroup = 32;
const ButtonLook kPopUpOk{"fe_ok_button", 200, 70, 3};
const ButtonLook kPopUpClose{"fe_small_button", 200, 70, 3};
const ButtonLook kOption{"fe_round_button", 90, 90, 4};
const ButtonLook kCollection{"fe_collection_button", 220, 52, 6, 24};
const ButtonLook kCreditBackLook{"fe_start_button", 320, 100, 4};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kPink = Hex("#E0447A");
const eng::Color kViolet = Hex("#8E44AD");
const eng::Color kYellow = Hex("#FFD54A");
const eng::Color kOrange = Hex("#FF8A3D");
const eng::Color kWhite = eng::Color::white();
}  // namespace L

// A bar with a background and a fill; the bar component sits on the returned object.
eng::UIProgressBar* Bar(GameObject* go, const char* bg, const char* fg, int w, int h, int depth) {
    auto* bar = go->AddComponent<eng::UIProgressBar>();
    bar->backgroundWidget = Sprite(go, bg, w, h, depth);
    GameObject* fill = Obj("Foreground", go);
    bar->foregroundWidget = Sprite(fill, fg, w, h, depth + 1);
    return bar;
}

// English and Korean captions of one control, switched by ButtonObject.
void TwoLanguages(GameObject* parent, const std::string& en, const std::string& ko, int size, int depth,
                  eng::Ref<GameObject>* outEn, eng::Ref<GameObject>* outKo) {
    GameObject* e = Obj("En", parent);
    Outlined(Label(e, en, size, depth, {L::kWhite, true, 380}), Hex("#00000070"));
    GameObject* k = Obj("Ko", parent);
    Outlined(Label(k, ko, size, depth, {L::kWhite, true, 380}), Hex("#00000070"));
    auto* bo = parent->AddComponent<ButtonObject>();
    bo->objEn = e;
    bo->objKo = k;
    if (outEn) *outEn = e;
    if (outKo) *outKo = k;
}

// Builds the player's level card: badge, experience bar and reward box. The texts "1" and "0" are
// placeholders in labels handed to Main.
void BuildLevelBlock(GameObject* root, Main* main) {
    GameObject* block = Obj("UserLevel", root, L::kLevel);
    Picture("Card", block, {}, "fe_card", 660, 120, 3);
    GameObject* badge = Picture("Badge", block, {-262, 0, 0}, "fe_level_badge", 92, 92, 4);
    Text("Caption", badge, {0, 26, 0}, "LV", 20, 5, {L::kYellow, true, 80});
    main->UserLevelLabel =
        Outlined(Text("Level", badge, {0, -8, 0}, "1", 40, 5, {L::kWhite, true, 88}), L::kInk);
    GameObject* bar = Obj("ExpBar", block, {-30, -14, 0});
    main->UserLevelSlider = Bar(bar, "fe_bar_bg", "fe_bar_fg", 300, 28, 4);
    Text("Caption", block, {-30, 28, 0}, Key{"Main_Exp"}, 22, 5, {L::kInk, true, 300});
    // Outlined: the numbers stand over the bar's light fill as well as its dark ground.
    main->UserLevelCurrentExpLabel =
        Outlined(Text("CurrentExp", bar, {-40, 0, 0}, "0", 22, 7, {L::kWhite, true, 90}), L::kInk);
    // The slash is an object of its own, so that it can be hidden apart from the two numbers, for
    // instance where the MAX mark takes their place in the middle of the bar.
    main->objUserSlush = Obj("Slash", bar);
    Outlined(Label(main->objUserSlush, "/", 22, 7, {L::kWhite, true, 20}), L::kInk);
    main->UserLevelNextExpLabel =
        Outlined(Text("NextExp", bar, {40, 0, 0}, "0", 22, 7, {L::kWhite, true, 90}), L::kInk);
    GameObject* max = Picture("Max", bar, {}, "fe_max_mark", 110, 40, 8);
    Text(eng::UINames::kLabel, max, {}, "MAX", 24, 9, {L::kWhite, true, 100});
    // Starts hidden, because it lies at depth 8 over the numbers at depth 7 and would cover them.
    main->objUserMax = max;
    max->SetActive(false);

    GameObject* reward = Picture("UserRewardButton", block, {240, 0, 0}, "user_rewards_1", 84, 76, 5);
    // Main gets the sprite and not just the object, which lets it change the box's picture. The
    // total-score box below is not handed over in this way.
    main->SprUserLevelRewardBox = reward->GetComponent<eng::UISprite>();
    Clickable(reward, Call(main, MessageNames::kActiveUserRewardPopUp, &Main::ActiveUserRewardPopUp));
    main->UserLevelAlram = Picture("Alarm", reward, {36, 32, 0}, "fe_alarm", 30, 30, 6);
    main->UserLevelAlram->SetActive(false);
}

// Follows the layout of the level card, with its own reward handler and alarm mark. The caption
// and value columns are centred at x -130 and 40, which leaves the left edge to the trophy and the
// right edge to the reward box.
void BuildTotalBlock(GameObject* root, Main* main) {
    GameObject* block = Obj("TotalScore", root, L::kTotal);
    Picture("Card", block, {}, "fe_card", 660, 110, 3);
    Picture("Trophy", block, {-262, 0, 0}, "fe_trophy", 72, 72, 4);
    Text("Caption", block, {-130, 22, 0}, Key{"Main_Total"}, 22, 5, {L::kInk, true, 160});
    main->TotalScoreLabel = Text("Total", block, {-130, -16, 0}, "0", 40, 5, {L::kPink, true, 180});
    Text("GoalCaption", block, {40, 22, 0}, Key{"Main_NextGoal"}, 22, 5, {L::kInk, true, 180});
    main->GoalScroeLabel = Text("Goal", block, {40, -16, 0}, "0", 34, 5, {L::kViolet, true, 180});
    GameObject* reward = Picture("TotalRewardButton", block, {240, 0, 0}, "user_rewards_1", 84, 76, 5);
    Clickable(reward, Call(main, MessageNames::kActiveTotalRewardPopUp, &Main::ActiveTotalRewardPopUp));
    main->TotalLevelAlram = Picture("Alarm", reward, {36, 32, 0}, "fe_alarm", 30, 30, 6);
    main->TotalLevelAlram->SetActive(false);
}

void BuildModeBlock(GameObject* root, Main* main) {
    GameObject* block = Obj("Mode", root, L::kMode);
    GameObject* bottle = Obj("ModeBottle", block, {-190, 0, 0});
    auto* skel = Skeleton(bottle, "MainModeBottle");
    skel->set_AnimationName("wait");
    skel->set_loop(true);
    skel->set_sortingOrder(5);
    // The skeleton is drawn by sorting order and not as a widget, so this 170 by 200 widget on the
    // same object gives the bottle its area for touches.
    Sprite(bottle, "fe_clear", 170, 200, 4);
    Clickable(bottle, Call(main, MessageNames::kGoGameModeScene, &Main::GoGameModeScene));
    main->objModeBottle = bottle;

    GameObject* plate = Picture("StagePlate", block, {110, 0, 0}, "fe_mode_plate", 320, 160, 3);
    auto* stage = plate->AddComponent<MainStage>();
    stage->StageName =
        Text("StageName", plate, {0, 36, 0}, Key{"StageName_Mystery"}, 38, 5, {L::kPink, true, 300});
    Text("BestCaption", plate, {0, -14, 0}, Key{"Main_Best"}, 22, 5, {L::kInk, true, 200});
    stage->StageBestScore = Text("StageBestScore", plate, {0, -48, 0}, "0", 36, 5, {L::kViolet, true, 200});
    // MainStage sits on the plate and holds the name and best-score labels; Main reaches them
    // through this one component.
    main->mainStage = stage;
}

// Builds the three decks, their tabs and the lock covers. The MainChar component is added here, to
// an object that BuildMain made empty, because the tabs and the collection button refer to it.
void BuildDeckView(GameObject* root, Main* main, GameObject* mainCharObj) {
    GameObject* view = Obj("DeckView", root, L::kDeck);
    Picture("Panel", view, {}, "fe_deck_panel", 680, 330, 3);
    auto* mc = mainCharObj->AddComponent<MainChar>();
    main->mainChar = mc;

    Text("FoundCaption", view, {190, 130, 0}, Key{"Main_Found"}, 20, 5, {L::kInk, true, 100});
    mc->CurrentFoundCharLabel = Text("Found", view, {170, 104, 0}, "0", 26, 5, {L::kPink, true, 60});
    Text("FoundSlash", view, {205, 104, 0}, "/", 26, 5, {L::kInk, true, 20});
    mc->AllFoundCharLabel = Text("All", view, {240, 104, 0}, "0", 26, 5, {L::kInk, true, 60});

    // `d` counts from 1 and goes into CharNum and the caption key, while the lists in MainChar are
    // filled in the same order from index 0. Deck 2 is thus tabToggle[1] and mainTabDeck[1]. The
    // tabs stand 125 apart, at x -250, -125 and 0, which leaves the right side to the found count.
    for (int d = 1; d <= 3; ++d) {
        GameObject* tab =
            Obj("Tab" + std::to_string(d), view, {-250.f + 125.f * static_cast<float>(d - 1), 115, 0});
        Sprite(tab, "fe_tab_off", 120, 56, 4);
        GameObject* on = Picture("On", tab, {}, "fe_tab_on", 120, 56, 5);
        // Ringed so that white reads on the pale tab as well as on the chosen one.
        Outlined(Text(eng::UINames::kLabel, tab, {}, Key{"Main_Deck", d}, 24, 6, {L::kWhite, true, 110}),
                 Hex("#A8305E"));
        tab->AddComponent<eng::BoxCollider>();
        auto* toggle = tab->AddComponent<eng::UIToggle>();
        toggle->group = L::kTabGroup;
        toggle->activeSprite = on->GetComponent<eng::UISprite>();
        auto* ct = tab->AddComponent<MainCharTab>();
        ct->uitoggle = toggle;
        ct->CharNum = d;
        ct->mainChar = mc;
        mc->tabToggle.push_back(toggle);

        GameObject* deck = Obj("Deck" + std::to_string(d), view, {0, -22, 0});
        auto* lock = deck->AddComponent<MainTabDeckCtrl>();
        mc->mainTabDeck.push_back(lock);
        // Binds by reference, so the slots pushed below land in MainChar's own list for this deck.
        auto& parents = d == 1 ? mc->tab1Parent : d == 2 ? mc->tab2Parent : mc->tab3Parent;
        // Four slots stand 160 apart, at x -240, -80, 80 and 240; each is 140 wide, which leaves
        // gaps of 20. Slot k has index k in the parent list, objDeck, Lock_LevelLabel and
        // objDeck_Black alike, so these pushes must stay together and in the same order.
        for (int k = 0; k < 4; ++k) {
            eng::Vector3 at{-240.f + 160.f * static_cast<float>(k), 0, 0};
            GameObject* slot = Obj("Slot" + std::to_string(k), deck, at);
            Picture(SceneNames::kDeck, slot, {}, "fe_slot_empty", 140, 170, 5);
            parents.push_back(slot);
            lock->objDeck.push_back(slot);
            // The cover is a sibling of the slot and not its child, so it can be shown or hidden
            // without touching the figure placed in the slot. It has the same position and size.
            GameObject* cover = Picture("Lock" + std::to_string(k), deck, at, "fe_slot_lock", 140, 170, 12);
            Picture("Icon", cover, {0, 30, 0}, "fe_lock_glyph", 40, 34, 13);
            auto* dl = cover->AddComponent<DeckLockCtrl>();
            dl->Label = Text(eng::UINames::kLabel, cover, {0, -20, 0}, "", 20, 13, {L::kWhite, true, 130});
            Text("LvCaption", cover, {-22, -54, 0}, "LV", 20, 13, {L::kYellow, true, 40});
            lock->Lock_LevelLabel.push_back(
                Text("Level", cover, {14, -54, 0}, "", 26, 13, {L::kYellow, true, 60}));
            lock->objDeck_Black.push_back(cover);
            cover->SetActive(false);
        }
        // Each tab shows the slots of its own deck.
        eng::Ref<GameObject> deckRef = deck;
        // The handler keeps references and tests each one before use, so that an empty one is
        // passed over.
        eng::Ref<eng::UIToggle> tRef = toggle;
        eng::Ref<MainCharTab> ctRef = ct;
        // Runs for a tab that loses the choice as well as for the one that gains it: value() is
        // then false and that tab's deck is hidden. The deck is switched before SelectTab is
        // called, so SelectTab finds it already shown or hidden.
        eng::EventDelegate::Add(toggle->onChange, Call(ct, "SelectTab", [deckRef, tRef, ctRef] {
                                    if (deckRef && tRef) deckRef->SetActive(tRef->value());
                                    if (ctRef) ctRef->SelectTab();
                                }));
        // No toggle is set in this loop, so the deck visible at first is decided here: the first
        // one.
        deck->SetActive(d == 1);
    }
    Button("CollectionButton", view, {0, -140, 0}, L::kCollection, Key{"Main_Collection"},
           Call(mc, MessageNames::kGoCharacterScene, &MainChar::GoCharacterScene));
}

// Builds the pop-up in which the player picks a starting turn: header, best score, lock, an empty
// scrolling list, two buttons, a place for messages, a touch blocker and the first-time guide. It
// stays hidden until it is opened.
void BuildStartTurnPopUp(GameObject* root, Main* main, MainStartTurn* st) {
    GameObject* pop = Obj("StartTurnPopUp", root);
    pop->AddComponent<eng::UIPanel>()->set_depth(L::kStartTurnDepth);
    GameObject* dim = Picture("Dim", pop, {}, "fe_dim", kScreenWidth, kScreenHeight, 0);
    // A collider without a handler: it takes the touches that miss the pop-up's controls, so they
    // do not reach the main screen behind.
    dim->AddComponent<eng::BoxCollider>();
    Picture("Body", pop, {}, "fe_popup", 600, 860, 1);
    Picture("Header", pop, {0, 375, 0}, "fe_popup_header", 600, 110, 2);
    st->StartTurnPopUpModeLabel =
        Outlined(Text("Mode", pop, {0, 375, 0}, Key{"StageName_Mystery"}, 40, 3, {L::kWhite, true, 400}),
                 Hex("#B04A12"));
    st->uiBestScore = Text("BestCaption", pop, {-120, 280, 0}, "", 28, 3, {L::kInk, true, 200});
    st->StartTurnPopUpBestLabel = Text("Best", pop, {60, 280, 0}, "0", 36, 3, {L::kPink, true, 160});
    GameObject* bigLock = Picture("BigLock", pop, {220, 280, 0}, "turn_big_unlocked", 96, 96, 3);
    // The lock answers to MainStartTurn, while the OK and Close buttons below answer to Main. The
    // lock on the main screen is a separate button with its own handler.
    st->TurnPopUpLockButton = Clickable(bigLock, Call(st, "Btn_SetLock", &MainStartTurn::Btn_SetLock));

    GameObject* sv = Obj(eng::UINames::kScrollView, pop, {0, -20, 0});
    // The list needs a panel of its own because clipping works on a whole panel; on the pop-up's
    // panel it would cut off the header and the buttons too.
    auto* panel = sv->AddComponent<eng::UIPanel>();
    panel->set_depth(L::kScrollDepth);
    panel->set_clipping(eng::UIPanel::Clipping::SoftClip);
    panel->SetClipRegion({0, 0}, {540, 520});
    auto* scroll = sv->AddComponent<eng::UIScrollView>();
    scroll->movement = eng::UIScrollView::Movement::Vertical;
    // The first row's centre goes to y 205. The clip area is 520 high, so its upper edge is at
    // 260, and a row 96 high reaches up to 205 + 48 = 253, just inside it.
    GameObject* gridGo = Obj(eng::UINames::kGrid, sv, {0, 205, 0});
    auto* grid = gridGo->AddComponent<eng::UIGrid>();
    grid->arrangement = eng::UIGrid::Arrangement::Vertical;
    // Rows are 96 high, so a step of 104 leaves 8 between them. The grid is empty here; its rows
    // come from the template that BuildStartLevelItem fills.
    grid->cellHeight = 104;
    grid->cellWidth = 520;
    st->objStartTurnScrollView = sv;

    Button("OkButton", pop, {-120, -355, 0}, L::kPopUpOk, Key{"Main_Ok"},
           Call(main, "StartTurnPopUpOkButton", &Main::StartTurnPopUpOkButton));
    Button(SceneNames::kCloseButton, pop, {120, -355, 0}, L::kPopUpClose, Key{"Main_Close"},
           Call(main, "StartTurnPopUpCloseButton", &Main::StartTurnPopUpCloseButton));

    GameObject* toasts = Obj("PopUpPanel", pop);
    // Messages get a panel above the list's, 30 against 21, so that the rows cannot cover them.
    toasts->AddComponent<eng::UIPanel>()->set_depth(L::kToastsDepth);
    st->PopUpPanel = toasts;
    // The blocker has to be made before the guide, since MainStartTurn and the guide's tutorial
    // are both given this same object.
    GameObject* block = Blocker("TouchBlock", pop, 40);
    block->SetActive(false);
    st->objTouchBlock = block;

    // The guide of the first opening, above the blocker it frees.
    GuidePopUp guide = BuildGuidePopUp("TutoTurn", pop, L::kTurnGuideDepth, 2);
    auto* tuto = guide.root->AddComponent<MainTurnTutorial>();
    guide.WireChoco(*tuto);
    tuto->uiDesText_1 = guide.texts[0];
    tuto->uiDesText_2 = guide.texts[1];
    tuto->objStartTurnTouchBlock = block;
    guide.Bind(Call(tuto, MessageNames::kButtonClick, &MainTurnTutorial::ButtonClick));
    st->objTutoTurn = guide.root;
    st->objStartTurnPopUp = pop;
    pop->SetActive(false);
}

// One of the two start buttons, with its caption, hint and flash; the caption's two languages go to
// `captionEn` and `captionKo` when given.
GameObject* StartButton(GameObject* root, const char* name, const char* sprite, eng::EventDelegate handler,
                        eng::Ref<eng::SkeletonAnimation>& skelOut, bool withTurn,
                        eng::Ref<GameObject>* captionEn = nullptr,
                        eng::Ref<GameObject>* captionKo = nullptr) {
    GameObject* b = Picture(name, root, L::kStartButton, sprite, 420, 130, 6);
    Clickable(b, std::move(handler));
    // With a hint the caption moves up by 10 to make room for the line under it; without one it
    // stays centred.
    GameObject* caption = Obj("Caption", b, {0, withTurn ? 10.f : 0.f, 0});
    TwoLanguages(caption, "START", "게임 시작", 52, 8, captionEn, captionKo);
    if (withTurn) Text("Hint", b, {0, -40, 0}, Key{"Main_WithStartTurn"}, 22, 8, {Hex("#FFF3B0"), true, 300});
    GameObject* flash = Obj("StartAni", b);
    auto* skel = Skeleton(flash, "MainGameStart");
    // Drawn well above the button, whose own parts use depths 6 to 8. The flash is hidden at
    // first, and its skeleton goes back to the caller through `skelOut`.
    skel->set_sortingOrder(20);
    flash->SetActive(false);
    skelOut = skel;
    return b;
}

// Builds the row of turn plate, lock, store and option buttons, and the two start buttons under
// it. The row's parts do not touch: the plate covers x -275 to -25, the lock -13 to 43, the store
// 55 to 195 and the option button 225 to 315. Keep that in mind when widening one of them.
void BuildStartBlock(GameObject* root, Main* main, MainStartTurn* st) {
    GameObject* block = Obj("Start", root, L::kStart);
    GameObject* plate = Picture("TurnPlate", block, {-150, 0, 0}, "fe_turn_plate", 250, 90, 4);
    Clickable(plate, Call(main, "ActiveStartTurnPopUp", &Main::ActiveStartTurnPopUp));
    Text("Caption", plate, {-60, 0, 0}, Key{"Main_Turn"}, 24, 5, {L::kInk, true, 100});
    st->MainStartTurnLabel = Text("Turn", plate, {40, 0, 0}, "1", 40, 5, {L::kOrange, true, 120});
    GameObject* lock = Picture("LockButton", block, {15, 0, 0}, "unlock", 56, 56, 5);
    st->MainLockButton = Clickable(lock, Call(st, "PressLockButton", &MainStartTurn::PressLockButton));

    GameObject* store = Picture(StoreNames::kStoreButton, block, {125, 0, 0}, "fe_small_button", 140, 80, 4);
    Clickable(store, Call(main, MessageNames::kGoBakeryScene, &Main::GoBakeryScene));
    TwoLanguages(store, "STORE", "상점", 32, 5, &main->objStore_en, &main->objStore_ko);

    GameObject* option = Button("OptionButton", block, {270, 0, 0}, L::kOption, "",
                                Call(main, MessageNames::kMainSetting, &Main::MainSetting));
    // The button is given an empty caption, and the gear stands in its place.
    Picture("Gear", option, {}, "fe_gear", 60, 60, 5);

    // Both start buttons are made at the same position and both are active when this function
    // ends. Main holds each as a separate object, so that one can be hidden in favour of the
    // other.
    main->objStartTurnStart = StartButton(root, "StartTurnStartButton", "fe_start_turn_button",
                                          Call(main, MessageNames::kGoPlayScene, &Main::GoPlayScene),
                                          main->skelGameStart_StartTurn, true);
    // The start button's language pictures.
    main->objStart = StartButton(root, "StartButton", "fe_start_button",
                                 Call(main, MessageNames::kGoPlaySceneNone, &Main::GoPlayScene_None),
                                 main->skelGameStart_None, false, &main->objStart_en, &main->objStart_ko);
}

// Has to run before the other code that reads cashgoldMgr or objGoldCashReward, as BuildMain does
// after the blocks are built. Main, CashGoldMgr and CashGoldRolling share the same two labels, so
// a text set through one of them shows for the others too.
void BuildTopBar(GameObject* root, Main* main) {
    GameObject* barObj = BuildCurrencyBar(root, L::kTopBar);
    auto* bar = barObj->GetComponent<CashGoldMgr>();
    main->cashgoldMgr = bar;
    main->objGoldCashReward = barObj;
    main->LabelCash = bar->CashLabel;
    main->LabelGold = bar->GoldLabel;
    auto* rolling = barObj->AddComponent<CashGoldRolling>();
    // Cash comes first and gold second; code that picks a label by index depends on this order.
    rolling->m_Label = {bar->CashLabel, bar->GoldLabel};
    main->RollingCashGold = rolling;
}

// Builds what appears over the screen: the flying rewards, the reward message and the covers. Each
// group has its own panel, so it can lie above the blocks whatever depths those use.
void BuildEffects(GameObject* root, Main* main) {
    GameObject* fx = Obj("Effects", root);
    fx->AddComponent<eng::UIPanel>()->set_depth(L::kEffectsDepth);
    const FlyIns fly = BuildFlyIns(fx);
    main->objJellyBeanAni = fly.jellyBean;
    main->objGoldAni = fly.gold;

    GameObject* reward = Obj("GetReward", root);
    reward->AddComponent<eng::UIPanel>()->set_depth(L::kRewardDepth);
    // The dim keeps touches from the screen under the message.
    // Its button is the rows': they put their handler on it.
    GameObject* dark = Picture("DarkBG", reward, {}, "fe_dim", kScreenWidth, kScreenHeight, 0);
    dark->AddComponent<eng::BoxCollider>();
    main->GetRewardButton = dark->AddComponent<eng::UIButton>();
    Picture("Body", reward, {}, "fe_toast", 560, 160, 1);
    main->GetRewardMessage = Text("UIMessageLabel", reward, {}, "", 32, 2, {L::kWhite, true, 520});
    reward->SetActive(false);
    main->objGetReward = reward;

    GameObject* covers = Obj("Covers", root);
    covers->AddComponent<eng::UIPanel>()->set_depth(L::kCoversDepth);
    // The blocker takes depth 0 in this panel and the fades 2 and 3, so a fade is drawn over it.
    // The panel's own depth of 50 is what puts the blocker above the main screen and the
    // start-turn pop-up.
    GameObject* block = Blocker("StartTouchBlock", covers, 0);
    block->SetActive(false);
    main->objStartTouchBlock = block;
    main->SprFade = Picture("SprFade", covers, {}, "fe_fade", kScreenWidth, kScreenHeight, 2);
    main->SprFade->SetActive(false);
    // Unlike SprFade and the blocker, this one is left active, so the screen starts out covered by
    // it.
    main->FadeInSprite = Picture("FadeInSprite", covers, {}, "fe_fade", kScreenWidth, kScreenHeight, 3);
}

// Fills one row of the start-turn list. From bottom to top it has the row, the chosen mark, the
// texts, the cover for a locked row and a button that explains the lock.
void BuildStartLevelItem(GameObject& row) {
    Sprite(&row, "fe_row", 500, 96, 2);
    row.AddComponent<eng::BoxCollider>();
    // The row's collider takes the touch, so the row itself has to pass drags on to the scroll
    // view; without this the list could not be pulled by its rows.
    row.AddComponent<eng::UIDragScrollView>();
    auto* toggle = row.AddComponent<eng::UIToggle>();
    toggle->group = L::kStartTurnGroup;
    GameObject* on = Picture("On", &row, {}, "fe_row_on", 480, 80, 3);
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    auto* item = row.AddComponent<StartLevelItem>();
    item->toggle = toggle;
    Text("TurnCaption", &row, {-190, 0, 0}, Key{"Main_Turn"}, 24, 4, {L::kInk, true, 90});
    item->turnLabel = Text("TurnLabel", &row, {-100, 0, 0}, "", 40, 4, {L::kOrange, true, 110});
    Picture("Coin", &row, {80, 0, 0}, "fe_coin", 36, 36, 4);
    item->turnGoldLabel = Text("GoldNumLabel", &row, {170, 0, 0}, "", 34, 4, {L::kInk, true, 140});
    GameObject* cover = Picture("Deactive", &row, {}, "fe_row_cover", 500, 96, 6);
    // Between the turn and the price, so that it hides neither.
    Picture("Icon", cover, {10, 0, 0}, "locked", 44, 44, 7);
    cover->SetActive(false);
    item->objDeactive = cover;
    // As large as the row and above everything else in it, so while it is active a touch on the
    // row brings the explanation and does not choose the row.
    GameObject* why = Picture("PopUpButton", &row, {}, "fe_help", 500, 96, 8);
    Clickable(why, Call(item, "ActiveMessagePopUp", &StartLevelItem::ActiveMessagePopUp));
    why->SetActive(false);
    item->objPopUpButton = why;
    // Added last, after the labels and the cover are stored in the item, so that a change finds
    // them in place.
    eng::EventDelegate::Add(toggle->onChange, Call(item, "ReduceGold", &StartLevelItem::ReduceGold));
}

// Fills one character figure for a deck slot. The frame has the size of the slot, 140 by 170. The
// skeleton component gets no data here, because the character is not known when the template is
// filled.
void BuildTabCharItem(GameObject& fig) {
    auto* item = fig.AddComponent<MainTabCharItem>();
    item->DeckSpr = Sprite(&fig, "deck", 140, 170, 6);
    GameObject* figure = Obj("Figure", &fig, {0, 16, 0});
    auto* skel = figure->AddComponent<eng::SkeletonAnimation>();
    skel->set_sortingOrder(7);  // over the grade frame
    item->CharAnimation = skel;
    GameObject* bar = Obj("Levelbar", &fig, {10, -66, 0});
    Bar(bar, "fe_level_bar_bg", "ch_level_bar", 110, 20, 8);
    item->objLevelbar = bar;
    // These parts are not stored in the item. They carry the shared LevelBarNames, so code that
    // looks them up by name depends on those names and on their being children of the bar.
    Picture(LevelBarNames::kCharLevelImage, bar, {-62, 0, 0}, "ch_level_bar", 36, 36, 10);
    Picture("LevelCircle", bar, {-62, 0, 0}, "fe_level_circle", 28, 28, 11);
    Text(LevelBarNames::kCharLevelLabel, bar, {-62, 0, 0}, "1", 20, 12, {L::kInk, true, 30});
    Text(LevelBarNames::kCurrentCharLabel, bar, {-10, 0, 0}, "0", 16, 12, {L::kWhite, true, 40});
    // The slash stands at x 10, halfway between the two numbers at -10 and 30. The MAX mark below
    // uses the same spot, so it starts hidden.
    item->objSlash = Obj("Slash", bar, {10, 0, 0});
    Label(item->objSlash, "/", 16, 12, {L::kWhite, true, 12});
    Text(LevelBarNames::kAllCharLabel, bar, {30, 0, 0}, "0", 16, 12, {L::kWhite, true, 40});
    item->objMax = Obj("Max", bar, {10, 0, 0});
    Outlined(Label(item->objMax, "MAX", 16, 12, {L::kWhite, true, 60}), L::kInk);
    item->objMax->SetActive(false);
}

void BuildDeckUnlockPopUp(GameObject& pop) {
    // Made without a parent, so it carries its own panel above the screen.
    pop.AddComponent<eng::UIPanel>()->set_depth(L::kUnlockDepth);
    auto* ctrl = pop.AddComponent<DeckUnlockCtrl>();
    GameObject* dim = Picture("Dim", &pop, {}, "fe_dim", kScreenWidth, kScreenHeight, 0);
    // The dim fills the screen and is what takes the touch, so touching anywhere answers the
    // pop-up. The "Button" picture further down has no handler of its own.
    Clickable(dim, Call(ctrl, MessageNames::kTouchPopUp, &DeckUnlockCtrl::TouchPopUp));
    Picture("Body", &pop, {0, 40, 0}, "fe_unlock_popup", 560, 380, 1);
    Picture("Star", &pop, {0, 180, 0}, "fe_unlock_star", 100, 100, 2);
    ctrl->MessageLabel = Text("MessageLabel", &pop, {0, 60, 0}, "", 36, 2, {L::kInk, true, 500});
    GameObject* btn = Picture("Button", &pop, {0, -60, 0}, "fe_ok_button", 200, 70, 2);
    // Both captions lie on top of each other and start active; DeckUnlockCtrl holds the two
    // objects so that one can be hidden.
    ctrl->objBtnEn = Text("En", btn, {}, "OK", 34, 3, {L::kWhite, true, 180})->gameObject();
    ctrl->objBtnKo = Text("Ko", btn, {}, "확인", 34, 3, {L::kWhite, true, 180})->gameObject();
}

}  // namespace

// Builds the main screen in a fixed order: data and language, skeletons, controllers, background,
// then the blocks. The top bar goes first among the blocks because of the fields it fills in Main.
void MainScene::BuildMain() {
    // A run started at this screen (--scene Main) has not been through start-up: the tables and the
    // language come first.
    if (!eng::FindObjectOfType<DataMgr>(true)) DataMgr::CreateWithReaders()->LoadData();
    LanguageMgr::StoreDefaultLanguage();
    // The deck's figures take each character's skeleton from here.
    AssignCharSkeletons(*GameObject::Create(std::string(SceneNames::kAniMgr))->AddComponent<AniMgr>());
    GameObject* mgr = Obj(MainNames::kMainMgr);
    Main* main = mgr->AddComponent<Main>();
    GameObject* turnObj = Obj(MainNames::kMainStartTurn);
    MainStartTurn* st = turnObj->AddComponent<MainStartTurn>();
    main->mainStartTurn = st;
    // Left without its component here; BuildDeckView adds MainChar to it.
    GameObject* mainCharObj = GameObject::Create("MainChar");

    GameObject* root = ScreenRoot("fe_main_bg");
    Picture("Top", root, L::kTop, "fe_main_top", 720, 300, 1);
    Picture("Floor", root, L::kFloor, "fe_main_floor", 720, 420, 1);
    BuildTopBar(root, main);
    BuildLevelBlock(root, main);
    BuildTotalBlock(root, main);
    BuildModeBlock(root, main);
    BuildDeckView(root, main, mainCharObj);
    BuildStartBlock(root, main, st);
    BuildStartTurnPopUp(root, main, st);
    // Needs BuildTopBar to have run, and gives the pop-up's controller the same currency bar that
    // Main uses.
    st->objGoldCash = main->objGoldCashReward;
    BuildEffects(root, main);
    RewardListBuilder::BuildMain(root, main, L::kRewardListDepth);
    // The option panel also works with the currency bar, so this too must come after BuildTopBar.
    // It has the highest panel depth, 70, above even the covers and the unlock pop-up.
    main->objOptionButton = BuildOptionPanel(root, L::kOptionDepth, main->cashgoldMgr.get());
}

// Builds the credits as plain labels under one root, with a back button that leads to the main
// screen through Credit.
void MainScene::BuildCredit() {
    GameObject* script = GameObject::Create("CreditMgr");
    auto* credit = script->AddComponent<Credit>();
    GameObject* root = ScreenRoot("fe_credit_bg");
    Outlined(Text("Title", root, L::kCreditTitle, "Mellow Crumb", 72, 3, {Hex("#FF9EC4"), true, 600}),
             L::kInk);
    const char* lines[] = {"Game design and programming",
                           "The Mellow Crumb team",
                           "",
                           "Art",
                           "Shapes and sprinkles",
                           "",
                           "Sound",
                           "Synthesized tones",
                           "",
                           "Thank you for playing!"};
    // An empty string still moves y down one step, which makes the gaps between the groups. Ten
    // lines from 240 in steps of 56 end at 240 - 9 * 56 = -264, well above the back button, whose
    // upper edge is at -430. Longer credits have to stay clear of it.
    float y = L::kCreditFirstLine;
    for (const char* line : lines) {
        Text("Line", root, {0, y, 0}, line, 34, 3, {L::kWhite, false, 640});
        y -= L::kCreditLineStep;
    }
    Button("BackButton", root, L::kCreditBack, L::kCreditBackLook, "BACK",
           Call(credit, MessageNames::kGoMainScene, &Credit::GoMainScene));
}

// Ties each template name to the function that fills a new object. The names are constants of the
// classes concerned, so both sides use the same key. This has to run before the first row, figure
// or pop-up is asked for by name.
void MainScene::RegisterTemplates() {
    eng::Resources::RegisterTemplate(MainStartTurn::kItemTemplate, BuildStartLevelItem);
    eng::Resources::RegisterTemplate(MainTabCharItem::kTemplate, BuildTabCharItem);
    eng::Resources::RegisterTemplate(MainChar::kUnlockPopUpTemplate, BuildDeckUnlockPopUp);
    RewardListBuilder::RegisterTemplates();
}
