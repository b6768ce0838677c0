/*
 * Builds the collection screen in code: the decks on top, the scrolling character list below, the
 * touch blockers and the first-visit guides. Registration stores the item template and the scene
 * builder; the builder then creates the art manager, the tab holder and the screen manager before
 * any widgets, because the widgets are stored in their fields and bound to their methods. List
 * entries are not placed here: the scroll manager receives the template's name. Deck items, list
 * items and empty slots share one toggle group, so one choice is held across both areas. Panel
 * depths decide what covers what.
 */
#include "scenes/CollectionScene.h"
#include "common/LanguageMgr.h"

#include <string>

#include "common/AniMgr.h"
#include "common/CollectionNames.h"
#include "common/LevelBarNames.h"
#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
#include "save/UserData.h"
#include "scenes/CommonTemplates.h"
#include "scenes/GuidePopUp.h"
#include "scenes/InfoPopUpTemplates.h"
#include "scenes/SceneKit.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionDeck.h"
#include "screens/CollectionEmptyItem.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"
#include "screens/CollectionSwapDeckDeck.h"
#include "screens/CollectionSwapDeckScroll.h"
#include "screens/CollectionSwapEmptyDeck.h"
#include "screens/CollectionSwapEmptyScroll.h"
#include "screens/CollectionSwapLeave.h"
#include "screens/CollectionTab.h"
#include "screens/CollectionTabButton.h"
#include "screens/CollectionTabDeckCtrl.h"
#include "screens/InfoPopUpMgr.h"
#include "screens/Tuto_Collection_DoubleTouch.h"
#include "screens/Tuto_Collection_Level.h"
#include "screens/Tuto_Collection_sellect_1.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// The collection's layout: title and counts on top, the tabs, the deck slots, then the list.
namespace L {
constexpr Vector3 kTitle{0, 565, 0};
constexpr Vector3 kClose{290, 565, 0};
constexpr Vector3 kFound{-220, 490, 0};
constexpr float kTabsY = 430, kTabX[] = {-200, 0, 200};
// The slots stand 170 apart, the same as the list's cell width, and the grid starts at -255 too,
// so slots and list columns line up.
constexpr float kSlotsY = 250, kSlotX[] = {-255, -85, 85, 255};
constexpr Vector3 kDeckPanel{0, 250, 0};
constexpr Vector3 kList{0, -235, 0};
constexpr int kListW = 720, kListH = 650;
constexpr Vector3 kGrid{-255, 225, 0};
// Rows far enough apart that at rest the fourth one, badges included, lies wholly below the list's edge.
constexpr float kCellW = 170, kCellH = 215;
// With items 180 high, the fourth row is centred at 225 - 3 * 215 = -420 and its top is at -330,
// just under the list's lower edge at -325.
constexpr int kItemW = 150, kItemH = 180;
// Panels, back to front.
constexpr int kListDepth = 3, kDecksDepth = 4, kMoveBlockDepth = 50, kTutoBlockDepth = 55, kTutoDepth = 70;
// Slot widgets inside the decks' panel; the deck items draw at 10 to 15 and 29 to 34 by their row.
constexpr int kSlotFrameDepth = 5, kEmptyTouchDepth = 6, kItemButtonsDepth = 36, kArrowDepth = 40,
              kCoverDepth = 45;
// Two groups, so that changing the tab does not clear the chosen item, nor the other way round.
constexpr int kItemGroup = 41, kTabGroup = 42;
const ButtonLook kCloseLook{"fe_close", 80, 80, 6};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kPink = Hex("#E0447A");
const eng::Color kWhite = eng::Color::white();
const eng::Color kYellow = Hex("#FFD54A");
}  // namespace L

// A level bar with the children both item forms name.
GameObject* LevelBar(const char* name, GameObject* parent, Vector3 at, int depth, bool withLine) {
    GameObject* bar = Picture(name, parent, at, "fe_level_bar_bg", 116, 22, depth);
    auto* pb = bar->AddComponent<eng::UIProgressBar>();
    pb->backgroundWidget = bar->GetComponent<eng::UISprite>();
    pb->foregroundWidget = Sprite(Obj("Foreground", bar), "coll_bar_fill", 116, 22, depth);
    // The level mark, disc and number are stacked at the bar's left end, using depth + 1 to depth
    // + 3. A caller must leave three free depths above the bar.
    Picture(LevelBarNames::kCharLevelImage, bar, {-60, 0, 0}, "ch_level_bar", 34, 34, depth + 1);
    // The level number on a white disc, named apart in the deck form.
    Picture(withLine ? LevelBarNames::kCharLevelLine : "LevelCircle", bar, {-60, 0, 0}, "fe_level_circle", 26,
            26, depth + 2);
    const Ink small{L::kWhite, true, 40, 8};
    Text(LevelBarNames::kCharLevelLabel, bar, {-60, 0, 0}, "1", 20, depth + 3, {L::kInk, true, 30, 8});
    Text(LevelBarNames::kCurrentCharLabel, bar, {-8, 0, 0}, "0", 16, depth + 3, small);
    Text(LevelBarNames::kLabelSlash, bar, {14, 0, 0}, "/", 16, depth + 3, {L::kWhite, true, 12, 8});
    Text(LevelBarNames::kAllCharLabel, bar, {36, 0, 0}, "0", 16, depth + 3, small);
    GameObject* max =
        Text(LevelBarNames::kMaxLabel, bar, {14, 0, 0}, "MAX", 16, depth + 3, {L::kInk, true, 60, 8})
            ->gameObject();
    // MAX overlaps the slash at x 14, so it starts hidden and the plain numbers show first.
    max->SetActive(false);
    return bar;
}

// A touch area of the item that switches in the scene's one item group.
GameObject* TouchArea(const char* name, GameObject& root, bool list, eng::EventDelegate handler) {
    GameObject* area = Picture(name, &root, {}, "fe_clear", L::kItemW, L::kItemH, 2);
    area->AddComponent<eng::BoxCollider>();
    // A list item passes drags on to the scroll view, so a drag that begins on it still moves the
    // list. Deck items do not scroll.
    if (list) area->AddComponent<eng::UIDragScrollView>();
    auto* toggle = area->AddComponent<eng::UIToggle>();
    toggle->group = L::kItemGroup;
    // Over the item's frame in either row, under its buttons.
    GameObject* on =
        Picture("Selected", area, {}, "coll_item_on", L::kItemW + 8, L::kItemH + 8, L::kItemButtonsDepth - 1);
    // The highlight draws at 35: the deck form's level bar reaches 31 + 3 = 34, and the buttons
    // start at 36.
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    eng::EventDelegate::Add(toggle->onChange, std::move(handler));
    return area;
}

// A touch effect that hides itself when its clip ends.
eng::Animator* TouchEffect(const char* name, GameObject& root, int depth) {
    GameObject* fx = Picture(name, &root, {0, 10, 0}, "coll_touch_fx", 140, 140, depth);
    auto* a = fx->AddComponent<eng::Animator>();
    a->set_controller("CollectionTouch");
    eng::Ref<GameObject> ref = fx;
    // The event name must match the one in the clip, or the effect stays on screen. The Ref is
    // tested first in case the object is gone by then.
    a->SetEventHandler("HideEffect", [ref] {
        if (ref) ref->SetActive(false);
    });
    fx->SetActive(false);
    return a;
}

// A lock mark with its caption and its one label.
GameObject* Mark(const char* name, GameObject& root, const char* icon, const char* caption,
                 std::string_view label) {
    // The marks share one place and size at the foot of the item and start hidden, so the item can
    // show the one that fits its state.
    GameObject* m = Picture(name, &root, {0, -62, 0}, "coll_mark", 130, 34, 20);
    if (icon) Picture("Icon", m, {-44, 0, 0}, icon, 26, 26, 21);
    if (caption) Text("Caption", m, {-36, 0, 0}, caption, 18, 21, {L::kYellow, true, 40, 6});
    // The label's object takes the name passed in, which lets the item's code look it up by the
    // same constant.
    Text(label, m, {14, 0, 0}, "", 20, 21, {L::kWhite, true, 90, 6});
    m->SetActive(false);
    return m;
}

// Builds one item that carries both of its forms, the deck one and the list one, on the same spot.
// The deck parts use depths from 29 up and the list parts mostly 4 to 21. The control's fields
// must all be filled before the closing call to initItem.
void BuildCharItem(GameObject& root) {
    auto* item = root.AddComponent<CollectionCharItem>();
    root.AddComponent<eng::UIWidget>()->SetDimensions(L::kItemW, L::kItemH);
    // The deck form.
    item->objTabTouchInfo = TouchArea("TabTouchInfo", root, false,
                                      Call(item, "TouchTabToggle", &CollectionCharItem::TouchTabToggle));
    item->objTabDeck = Picture("TabDeck", &root, {}, "deck", 140, 170, 30);
    item->aniTabTouchSpr = TouchEffect("TabTouchSpr", root, 29);
    GameObject* figure = Obj(SceneNames::kCharAni, &root, {0, 14, 0});
    auto* skel = figure->AddComponent<eng::SkeletonAnimation>();
    // The figure is a skeleton, not a widget, so it needs the decks' panel depth as its layer to
    // be drawn among that panel's widgets.
    skel->set_sortingLayer(L::kDecksDepth);
    item->CharAni = skel;
    auto* shake = figure->AddComponent<eng::Animator>();
    shake->set_controller("CollectionShake");
    item->CharAnimator = shake;
    item->objTabLevelBar = LevelBar("TabLevelBar", &root, {8, -66, 0}, 31, true);
    item->sprTabInfoBG = Sprite(Obj("TabInfoBG", &root, {52, 66, 0}), "collection_select_box_normal", 44, 44,
                                L::kItemButtonsDepth);
    // The info button lies on its frame at the same point, one depth higher, and is the part that
    // takes the click.
    GameObject* tabInfo = Picture("TabInfoButton", &root, {52, 66, 0}, "collection_info_normal", 36, 36,
                                  L::kItemButtonsDepth + 1);
    Clickable(tabInfo, Call(item, MessageNames::kShowInfoPopUp, &CollectionCharItem::ShowInfoPopUp));
    item->sprTabInfoBGSymbol = tabInfo->GetComponent<eng::UISprite>();
    // At y -112 the button is centred below the item's lower edge, which is at -90.
    GameObject* leave =
        Picture("LeaveButton", &root, {0, -112, 0}, "all_button", 120, 40, L::kItemButtonsDepth);
    Clickable(leave, Call(item, "LeaveButton", &CollectionCharItem::LeaveButton));
    Text(eng::UINames::kLabel, leave, {}, "Leave", 22, L::kItemButtonsDepth + 1, {L::kWhite, true, 110, 6});
    item->objLeaveButton = leave;

    // The list forms.
    item->objScrollTouchInfo =
        TouchArea("ScrollTouchInfo", root, true, Call(item, "TouchToggle", &CollectionCharItem::TouchToggle));
    // The item keeps the toggle of its list form here; the deck form's toggle is reached through
    // its touch area.
    item->uitoggle = item->objScrollTouchInfo->GetComponent<eng::UIToggle>();
    item->DeckSpr = Sprite(Obj("DeckSpr", &root), "deck", 140, 170, 4);
    item->aniScrollTouchSpr = TouchEffect("ScrollTouchSpr", root, 5);
    GameObject* pic = Picture("CharSpr", &root, {0, 14, 0}, "fe_char_figure", 96, 96, 6);
    pic->AddComponent<eng::Animator>()->set_controller("CollectionShake");
    item->CharSpr = pic->GetComponent<eng::UISprite>();
    item->objLevelbar = LevelBar("LevelBar", &root, {8, -66, 0}, 8, false);
    item->InfoBG = Sprite(Obj("InfoBG", &root, {52, 66, 0}), "collection_select_box_normal", 44, 44, 14);
    GameObject* info = Picture("InfoButton", &root, {52, 66, 0}, "collection_info_normal", 36, 36, 15);
    // The button covers part of the item's touch area, so it needs its own drag component or a
    // drag begun on it would not scroll the list.
    info->AddComponent<eng::UIDragScrollView>();
    Clickable(info, Call(item, MessageNames::kShowInfoPopUp, &CollectionCharItem::ShowInfoPopUp));
    item->InfoBGSymbol = info->GetComponent<eng::UISprite>();
    item->objLock = Picture("Lock", &root, {0, 16, 0}, "coll_lock", 54, 54, 19);
    item->objLock->SetActive(false);
    item->objAchieve = Mark("Achieve", root, nullptr, "LV", CollectionNames::kLevelLabel);
    item->objCashLabel = Mark("Cash", root, "icon_jellybean", nullptr, CollectionNames::kCashPriceLabel);
    item->objDollarLabel = Mark("Dollar", root, nullptr, nullptr, CollectionNames::kDollarPriceLabel);
    item->objEvent = Mark("Event", root, nullptr, nullptr, CollectionNames::kEventLabel);
    // Called last, once the fields for both forms point at finished parts.
    item->initItem();
}

// One slot of a deck: its frame, its empty touch area with the target arrow, its lock cover.
void BuildSlot(GameObject* deck, int d, int k, CollectionTab* tab, CollectionTabDeckCtrl* lock) {
    const Vector3 at{L::kSlotX[k], 0, 0};
    GameObject* slot = Obj("Slot" + std::to_string(k), deck, at);
    auto* cd = slot->AddComponent<CollectionDeck>();
    cd->nPos = k;
    cd->ObjDeckSprite =
        Picture(SceneNames::kDeck, slot, {}, "fe_slot_empty", L::kItemW, L::kItemH, L::kSlotFrameDepth);
    GameObject* touch = Picture(CollectionNames::kEmptyTouchBG, slot, {}, "fe_clear", L::kItemW, L::kItemH,
                                L::kEmptyTouchDepth);
    touch->AddComponent<eng::BoxCollider>();
    auto* toggle = touch->AddComponent<eng::UIToggle>();
    // The same group as the items, so choosing an empty slot takes the selection away from an item
    // and the reverse.
    toggle->group = L::kItemGroup;
    GameObject* on =
        Picture("Selected", touch, {}, "coll_item_on", L::kItemW + 8, L::kItemH + 8, L::kEmptyTouchDepth + 1);
    toggle->activeSprite = on->GetComponent<eng::UISprite>();
    Picture("Plus", touch, {}, "coll_plus", 48, 48, L::kEmptyTouchDepth + 1);
    auto* empty = touch->AddComponent<CollectionEmptyItem>();
    // The empty area carries the slot's number as well, so a touch on it can tell which place was
    // chosen.
    empty->nPos = k;
    empty->uitoggle = toggle;
    eng::EventDelegate::Add(toggle->onChange, Call(empty, "TouchToggle", &CollectionEmptyItem::TouchToggle));
    // The arrow is centred at y 112, above the slot's upper edge at 90, and stays hidden until a
    // move needs a target.
    GameObject* arrow = Picture("Arrow", touch, {0, 112, 0}, "coll_arrow", 44, 40, L::kArrowDepth);
    auto* arrowSkel = Skeleton(arrow, "CollectionArrow");
    arrowSkel->set_AnimationName("animation");
    arrowSkel->set_loop(true);
    arrow->SetActive(false);
    empty->objArrow = arrow;
    cd->ObjEmptyTouchBG = touch;

    // The cover hangs under the deck, not under the slot, so it can stay visible while the slot
    // itself is switched off.
    GameObject* cover =
        Picture("Lock" + std::to_string(k), deck, at, "fe_slot_lock", L::kItemW, L::kItemH, L::kCoverDepth);
    Picture("Icon", cover, {0, 30, 0}, "fe_lock_glyph", 40, 34, L::kCoverDepth + 1);
    Text("LvCaption", cover, {-22, -30, 0}, "LV", 20, L::kCoverDepth + 1, {L::kYellow, true, 40});
    lock->Lock_LevelLabel.push_back(
        Text("Level", cover, {14, -30, 0}, "", 28, L::kCoverDepth + 1, {L::kYellow, true, 60}));
    cover->SetActive(false);
    lock->objDeck.push_back(slot);
    lock->objDeck_Black.push_back(cover);
    lock->TouchBG.push_back(touch);
    // The tab holder picks its list by the deck number, which counts from 1, unlike k.
    tab->TabParent(d)->push_back(slot);
    tab->TabParentArrow(d)->push_back(arrow);
}

// Builds the three tabs and their decks in one panel. For each deck the toggle, the lock control
// and the four slots are added to the tab holder in deck order, so deck 1 is at index 0.
void BuildDecks(GameObject* root, CollectionTab* tab) {
    GameObject* decks = Obj("Decks", root, L::kDeckPanel);
    decks->AddComponent<eng::UIPanel>()->set_depth(L::kDecksDepth);
    Picture("Panel", decks, {0, 60, 0}, "fe_deck_panel", 700, 420, 1);
    for (int d = 1; d <= 3; ++d) {
        // Layout heights are given for the screen but the tabs hang under the deck panel, so its
        // height is taken off: 430 - 250 = 180. For the slots the same sum gives 0.
        GameObject* tabObj =
            Obj("Tab" + std::to_string(d), decks, {L::kTabX[d - 1], L::kTabsY - L::kDeckPanel.y, 0});
        Sprite(tabObj, "fe_tab_off", 180, 60, 3);
        GameObject* on = Picture("On", tabObj, {}, "fe_tab_on", 180, 60, 4);
        Text(eng::UINames::kLabel, tabObj, {}, Key{"Main_Deck", d}, 26, 5, {L::kWhite, true, 160});
        tabObj->AddComponent<eng::BoxCollider>();
        auto* toggle = tabObj->AddComponent<eng::UIToggle>();
        // One group for the three tabs, so opening a deck closes the one shown before.
        toggle->group = L::kTabGroup;
        toggle->activeSprite = on->GetComponent<eng::UISprite>();
        auto* button = tabObj->AddComponent<CollectionTabButton>();
        button->uitoggle = toggle;
        button->CharNum = d;
        tab->tabToggle.push_back(toggle);

        GameObject* deck = Obj("Deck" + std::to_string(d), decks, {0, L::kSlotsY - L::kDeckPanel.y, 0});
        auto* lock = deck->AddComponent<CollectionTabDeckCtrl>();
        tab->collectionTabCtrl.push_back(lock);
        for (int k = 0; k < 4; ++k)
            BuildSlot(deck, d, k, tab, lock);
        // Each tab shows the slots of its own deck.
        eng::Ref<GameObject> deckRef = deck;
        eng::Ref<eng::UIToggle> tRef = toggle;
        eng::Ref<CollectionTabButton> bRef = button;
        // The handler runs for the tab being left as well as for the one opened. It first shows or
        // hides its own deck by the toggle's value, then tells the button.
        eng::EventDelegate::Add(toggle->onChange, Call(button, "SelectTab", [deckRef, tRef, bRef] {
                                    if (deckRef && tRef) deckRef->SetActive(tRef->value());
                                    if (bRef) bRef->SelectTab();
                                }));
        // The decks start hidden; a change of their tab's toggle brings one up.
        deck->SetActive(false);
    }
}

// Builds the clipped scroll area with its empty grid and the manager that is to fill it. The
// manager sits on an object of its own, outside the screen's root, and is returned for the screen
// manager to keep.
CollectionScrollMgr* BuildList(GameObject* root) {
    GameObject* sv = Obj(eng::UINames::kScrollView, root, L::kList);
    auto* panel = sv->AddComponent<eng::UIPanel>();
    // One below the decks' panel, so moving list items pass behind the decks and not over them.
    panel->set_depth(L::kListDepth);
    panel->set_clipping(eng::UIPanel::Clipping::SoftClip);
    // The clip region is centred on the scroll view, so it reaches 325 up and down and 360 to each
    // side.
    panel->SetClipRegion({0, 0}, {static_cast<float>(L::kListW), static_cast<float>(L::kListH)});
    auto* scroll = sv->AddComponent<eng::UIScrollView>();
    scroll->movement = eng::UIScrollView::Movement::Vertical;
    // The frame stays put around the moving items, and a drag that starts between them moves the list.
    GameObject* shelf = Picture("Shelf", root, L::kList, "coll_shelf", L::kListW - 20, L::kListH, 0);
    shelf->AddComponent<eng::BoxCollider>();
    // The shelf is a sibling of the scroll view, not a child, so it has to be told which view its
    // drags move.
    shelf->AddComponent<eng::UIDragScrollView>()->scrollView = scroll;
    GameObject* gridObj = Obj(eng::UINames::kGrid, sv, L::kGrid);
    auto* grid = gridObj->AddComponent<eng::UIGrid>();
    // Four per line, to match the four slots of a deck above.
    grid->maxPerLine = 4;
    grid->cellWidth = L::kCellW;
    grid->cellHeight = L::kCellH;
    GameObject* mgrObj = GameObject::Create("CollectionScrollMgr");
    auto* list = mgrObj->AddComponent<CollectionScrollMgr>();
    list->objScrollView = sv;
    // The manager gets the template's name rather than an object, so that template must be
    // registered under the same constant.
    list->objScrollItem = CollectionCharItem::kTemplate;
    return list;
}

// The first visit's three guide panels over the tutorial blocker.
void BuildTutorial(GameObject* root, CollectionMgr* mgr) {
    GameObject* block = Obj("TutoTouchBlock", root);
    // The blocker's panel at 55 covers the decks, the list and the move blocker at 50, while the
    // guides at 70 stay above it and can be touched.
    block->AddComponent<eng::UIPanel>()->set_depth(L::kTutoBlockDepth);
    Blocker("Block", block, 0);
    block->SetActive(false);
    mgr->objTutoTouchBlock = block;

    GuidePopUp deck = BuildGuidePopUp("TutoCollection_1", root, L::kTutoDepth, 1);
    GuidePopUp info = BuildGuidePopUp("TutoCollection_2", root, L::kTutoDepth, 1);
    GuidePopUp levels = BuildGuidePopUp("TutoCollection_3", root, L::kTutoDepth, 2);
    // Works through the shared base class, so the three guides get the same picture wiring and the
    // same button handler.
    auto wire = [](const GuidePopUp& g, Tuto_Collection_Base* c) {
        g.WireChoco(*c);
        g.Bind(Call(c, MessageNames::kButtonClick, &Tuto_Collection_Base::ButtonClick));
    };
    auto* first = deck.root->AddComponent<Tuto_Collection_sellect_1>();
    wire(deck, first);
    first->uiDesText = deck.texts[0];
    first->objTutoCollection_2 = info.root;
    auto* second = info.root->AddComponent<Tuto_Collection_DoubleTouch>();
    wire(info, second);
    second->uiDesText = info.texts[0];
    second->objTutoCollection_3 = levels.root;
    auto* third = levels.root->AddComponent<Tuto_Collection_Level>();
    wire(levels, third);
    // The last guide is the one built with two texts, so both entries exist here.
    third->uiDesText_1 = levels.texts[0];
    third->uiDesText_2 = levels.texts[1];
    third->objTouch = block;
    mgr->objTutorial_1 = deck.root;
}

}  // namespace

namespace CollectionScene {

// Has to run before the scene is opened: it makes the item template, the info pop-up's templates
// and the scene itself known by name.
void Register() {
    eng::Resources::RegisterTemplate(CollectionCharItem::kTemplate, BuildCharItem);
    InfoPopUpTemplates::Register();
    eng::SceneManager::Register("Collection", &BuildCollection);
}

void BuildCollection() {
    // A run started at this screen (--scene Collection) has not been through start-up or the main screen.
    if (!eng::FindObjectOfType<DataMgr>(true)) {
        DataMgr::CreateWithReaders()->LoadData();
        // Copies the loaded character list into the working data, which the screen would otherwise
        // find unfilled in such a run.
        UserData::Instance()->data().Charlist = UserData::CharList().ListChar;
    }
    LanguageMgr::StoreDefaultLanguage();
    GameObject* aniObj = GameObject::Create(std::string(SceneNames::kAniMgr));
    // The skeleton art is filled in before the screen's other objects are created.
    AssignCharSkeletons(*aniObj->AddComponent<AniMgr>());
    // The tab holder starts before the manager: the manager's start uses the working decks it copies.
    GameObject* tabObj = GameObject::Create(CollectionTab::kObjectName);
    auto* tab = tabObj->AddComponent<CollectionTab>();
    GameObject* mgrObj = GameObject::Create(CollectionMgr::kObjectName);
    auto* mgr = mgrObj->AddComponent<CollectionMgr>();
    mgr->collTab = tab;
    // The info pop-up manager and the swap and leave helpers live on the manager's own object, so
    // they share its lifetime.
    mgr->infoPopUpMgr = mgrObj->AddComponent<InfoPopUpMgr>();
    mgr->collSwapDeckDeck = mgrObj->AddComponent<CollectionSwapDeckDeck>();
    mgr->collSwapDeckScroll = mgrObj->AddComponent<CollectionSwapDeckScroll>();
    mgr->collSwapEmptyDeck = mgrObj->AddComponent<CollectionSwapEmptyDeck>();
    mgr->collSwapEmptyScroll = mgrObj->AddComponent<CollectionSwapEmptyScroll>();
    mgr->collLeave = mgrObj->AddComponent<CollectionSwapLeave>();

    GameObject* root = ScreenRoot("coll_bg");
    // Both titles are built on the same spot and handed to the manager, which can then show the
    // one for the current language.
    mgr->objCollectionEn =
        Outlined(Text("Title_En", root, L::kTitle, "Collection", 52, 3, {L::kPink, true, 400}), L::kWhite)
            ->gameObject();
    mgr->objCollectionKo =
        Outlined(Text("Title_Ko", root, L::kTitle, "컬렉션", 52, 3, {L::kPink, true, 400}), L::kWhite)
            ->gameObject();
    Button(SceneNames::kCloseButton, root, L::kClose, L::kCloseLook, "X",
           Call(mgr, SceneNames::kCloseButton, &CollectionMgr::CloseButton));
    GameObject* found = Picture("Found", root, L::kFound, "fe_card", 240, 56, 2);
    mgr->labelFound = Text("Title", found, {-60, 0, 0}, "Found", 24, 3, {L::kInk, true, 100});
    // The two counters go to the tab holder, while the caption beside them goes to the manager.
    tab->CurrentFoundCharLabel = Text("Current", found, {24, 0, 0}, "0", 26, 3, {L::kPink, true, 50});
    Text("Slash", found, {52, 0, 0}, "/", 26, 3, {L::kInk, true, 20});
    tab->AllFoundCharLabel = Text("All", found, {82, 0, 0}, "0", 26, 3, {L::kInk, true, 50});

    // The decks come first and fill the tab holder's lists, then the list area is built below
    // them.
    BuildDecks(root, tab);
    mgr->collCollectionMgr = BuildList(root);

    GameObject* block = Obj("TouchBlock", root);
    // At depth 50 this blocker lies over the decks and the list but under the tutorial's panels.
    // It starts off, ready to hold back touches during a move.
    block->AddComponent<eng::UIPanel>()->set_depth(L::kMoveBlockDepth);
    Blocker("Block", block, 0);
    block->SetActive(false);
    mgr->objTouchBlock = block;
    // Needs the manager, which receives the first guide and the tutorial's own blocker.
    BuildTutorial(root, mgr);
}

}  // namespace CollectionScene
