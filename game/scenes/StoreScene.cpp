/*
 * Builds the store screen and registers it along with the templates for the limited-package cards.
 * Building centres on one BakeryMgr: helpers hang widgets under the screen root, bind taps to the
 * manager or to a component, and write references back into the manager's fields. The rows are
 * built twice, for a plain view and for a view with the carousel, into entries 0 and 1 of the
 * manager's per-layout arrays. Order matters: the manager and currency bar come before the parts
 * that take them, and the box opener follows both previews because it links itself into them.
 */
#include "scenes/StoreScene.h"
#include "common/LanguageMgr.h"

#include <array>
#include <string>

#include "common/AniMgr.h"
#include "common/CashGoldMgr.h"
#include "common/CashGoldRolling.h"
#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "common/StoreNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "rewards/AdsStore.h"
#include "rewards/BakeryMgr.h"
#include "rewards/BuyJellyBean.h"
#include "rewards/InAppPurchaser.h"
#include "rewards/LimitPackCtrl.h"
#include "rewards/StoreBoxPopUp.h"
#include "rewards/StoreCoinPopUp.h"
#include "rewards/StoreGetPopUpCtrl.h"
#include "rewards/StoreJellyGold.h"
#include "rewards/StorePreviewCtrl.h"
#include "scenes/BoxOpenBuilder.h"
#include "scenes/CommonTemplates.h"
#include "scenes/InfoPopUpTemplates.h"
#include "scenes/SceneKit.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// The store's layout. The two layouts share their rows; the package layout puts the carousel on top and
// the rows lower and tighter.
namespace L {
constexpr Vector3 kTopBar{0, 590, 0};
constexpr Vector3 kTitle{0, 515, 0};
constexpr Vector3 kBack{-270, -585, 0};
// Centres are 170 apart and a house is 160 wide, which leaves a gap of 10. Widening kHouseW past
// 170 makes neighbours overlap.
constexpr float kHouseX[] = {-255, -85, 85, 255};
// Centres are 220 apart against a slot width of 200, so the gap is 20. The bundles and the
// exchange offers share these three columns.
constexpr float kSlotX[] = {-220, 0, 220};
constexpr int kHouseW = 160, kHouseH = 140;
constexpr int kSlotW = 200, kSlotH = 110;
// The centre height of each row, with larger values higher on the screen. BuildRows takes one of
// these, so a layout is changed by numbers alone.
struct Rows {
    float houseCaption, houses, bundleCaption, bundles1, bundles2, exchangeCaption, exchange;
};
// The bundle rows are 130 apart and a slot is 110 high, leaving 20 between them. The package
// layout has them 120 apart, leaving 10.
constexpr Rows kPlain{430, 320, 170, 90, -40, -190, -290};
// Each caption stands clear above its boxes (a box's half height plus the caption's own).
constexpr Rows kPackage{195, 100, -5, -85, -205, -300, -385};
constexpr Vector3 kCarousel{0, 345, 0};
// Around a centre of 345 a card covers 255 to 435, which keeps it under the carousel title at 455
// and above the dots, whose 30-unit pictures reach up to 247.
constexpr int kCardW = 640, kCardH = 180;
constexpr Vector3 kCarouselTitle{0, 455, 0};
constexpr float kDotsY = 232, kDotGap = 40;
// Higher numbers draw in front. The rows use 5 to 7 (box, text, price over its plate), so the
// carousel can start at 8. The got-reward pop-up, the box opener and the flying rewards stack
// above the previews in that order, and the touch blocker tops them all.
constexpr int kRowsDepth = 5, kCarouselDepth = 8, kPopUpDepth = 40, kGotDepth = 50, kBoxDepth = 55,
              kFlyDepth = 60, kBlockDepth = 70;
const ButtonLook kBackLook{"fe_small_button", 150, 64, 6, 26};
const ButtonLook kOkLook{"fe_ok_button", 200, 70, 3, 30};
const ButtonLook kCloseLook{"fe_small_button", 200, 70, 3, 30};
const eng::Color kInk = Hex("#5B2A4A");
const eng::Color kPink = Hex("#E0447A");
const Ink kCaption{kInk, true, 420, 12};
const Ink kSmall{kInk, false, 200, 8};
const Ink kPrice{kPink, true, 180, 8};
// A pop-up's message: up to two lines.
const Ink kMessage{kInk, true, 480, 50};
// A house's title takes up to three lines over the house's upper half rather than shrinking past reading.
constexpr float kHouseTitleY = 30;
constexpr int kHouseTitleSize = 20;
// The width leaves 10 free on each side of the house. Counting height as font size plus room, the
// title is 20 + 56 = 76 high around y 30, so it ends at -8, clear of the price plate's top edge at
// -26.
const Ink kHouseTitle{kInk, true, kHouseW - 20, 56};
// A house's price stands on a light plate, whatever the house's colour.
constexpr eng::Vector3 kHousePrice{0, -45, 0};
// Centred at -45, the plate runs from -26 down to -64 and so stays inside the house, whose lower
// edge is at -70.
constexpr int kPlateW = 120, kPlateH = 38;
// A bundle's money sign ends where its price begins, whatever the price's width.
constexpr float kPriceLeft = -34, kSignGap = 4;
// Starting at -34, a width of 130 ends at 96, just inside the slot's right edge at 100.
const Ink kBundlePrice{kPink, true, 130, 8};
// The sign ends at -34 - 4 = -38, and its 40 units reach left to -78, still inside the slot's edge
// at -100.
const Ink kSign{kPink, true, 40, 8};
// A preview's rows under its house: the counts, then the guarantee's caption and its grades.
constexpr float kCharRowY = 40, kGoldRowY = 0, kGuaranteeCaptionY = -50, kGuaranteeY = -95;
}  // namespace L

// An English and a Korean caption at one place.
void Captions(GameObject* parent, const std::string& name, Vector3 at, const std::string& en,
              const std::string& ko, eng::Ref<GameObject>& outEn, eng::Ref<GameObject>& outKo) {
    // Both captions stand on the same spot and neither is hidden here, so the holder of the two
    // references has to show one and hide the other.
    outEn = Text(name + "_En", parent, at, en, 30, L::kRowsDepth + 1, L::kCaption)->gameObject();
    outKo = Text(name + "_Ko", parent, at, ko, 30, L::kRowsDepth + 1, L::kCaption)->gameObject();
}

// Makes a tappable box with two lines of text. The upper label is returned and the lower one comes
// back through bottom, which is written without a check and so must not be null.
eng::UILabel* Slot(GameObject* parent, const std::string& name, Vector3 at, eng::EventDelegate handler,
                   const std::string& top, eng::UILabel** bottom) {
    GameObject* slot = Picture(name, parent, at, "store_slot", L::kSlotW, L::kSlotH, L::kRowsDepth);
    Clickable(slot, std::move(handler));
    eng::UILabel* first = Text("Top", slot, {0, 20, 0}, top, 26, L::kRowsDepth + 1, L::kSmall);
    *bottom = Text("Bottom", slot, {0, -22, 0}, "", 26, L::kRowsDepth + 1, L::kPrice);
    return first;
}

// One layout's rows: the four houses, the five bundles with the advert, the three exchange offers.
void BuildRows(GameObject* view, int n, const L::Rows& y, BakeryMgr* mgr, AdsStore*& advertOut) {
    // Picks this layout's entry in the manager's arrays: 0 for the plain view, 1 for the package
    // view. A second call with the same n would replace the first view's references.
    const auto i = static_cast<size_t>(n);
    Captions(view, "HousePack", {0, y.houseCaption, 0}, "Dessert houses", "디저트 하우스",
             mgr->objHousePackEn[i], mgr->objHousePackKo[i]);
    // The price component sits on the view itself, so each layout has its own set of price labels,
    // while the titles go into the shared manager under index i.
    auto* prices = view->AddComponent<Store_PackCtrl>();
    using H = void (BakeryMgr::*)();
    // The six tables from here down to priceLabels run in parallel and are read with the same h.
    // For h = 0 that is House_Cash1, picture store_house_2, white title, ClickCash_1,
    // labelHeartOreo and labelCash_1. Moving a house means moving its entry in each of them.
    const std::array<std::pair<const char*, H>, 4> houses = {
        std::pair<const char*, H>{"House_Cash1", &BakeryMgr::ClickCash_1},
        {"House_Cash2", &BakeryMgr::ClickCash_2},
        {"House_Gold1", &BakeryMgr::ClickGold_1},
        {"House_Gold2", &BakeryMgr::ClickGold_2}};
    // The picture numbers do not follow the house order: each pair is swapped, giving 2, 1, 4, 3.
    const char* art[] = {"store_house_2", "store_house_1", "store_house_4", "store_house_3"};
    // Light on the dark cookie house, dark on the others.
    const eng::Color titleInk[] = {eng::Color::white(), L::kInk, L::kInk, L::kInk};
    const std::string_view methods[] = {MessageNames::kClickCash1, MessageNames::kClickCash2,
                                        MessageNames::kClickGold1, MessageNames::kClickGold2};
    std::array<eng::Ref<eng::UILabel>*, 4> titles = {&mgr->labelHeartOreo[i], &mgr->labelMacaron[i],
                                                     &mgr->labelWafer[i], &mgr->labelCake[i]};
    std::array<eng::Ref<eng::UILabel>*, 4> priceLabels = {&prices->labelCash_1, &prices->labelCash_2,
                                                          &prices->labelCoin_1, &prices->labelCoin_2};
    for (size_t h = 0; h < 4; ++h) {
        GameObject* house = Picture(houses[h].first, view, {L::kHouseX[h], y.houses, 0}, art[h], L::kHouseW,
                                    L::kHouseH, L::kRowsDepth);
        Clickable(house, Call(mgr, methods[h], houses[h].second));
        // A copy, because only the colour differs from house to house and the shared style is
        // constant.
        Ink title = L::kHouseTitle;
        title.color = titleInk[h];
        *titles[h] =
            Text("Title", house, {0, L::kHouseTitleY, 0}, "", L::kHouseTitleSize, L::kRowsDepth + 1, title);
        // The plate sits one depth above the house and the price one above the plate; at equal
        // depths the plate could cover the digits.
        Picture("PricePlate", house, L::kHousePrice, "store_house_plate", L::kPlateW, L::kPlateH,
                L::kRowsDepth + 1);
        *priceLabels[h] = Text("Price", house, L::kHousePrice, "", 26, L::kRowsDepth + 2, L::kPrice);
    }

    Captions(view, "JellyBean", {0, y.bundleCaption, 0}, "Jelly beans", "젤리빈", mgr->objJellyBeanEn[i],
             mgr->objJellyBeanKo[i]);
    auto* list = view->AddComponent<BuyJellyBean>();
    // Bundle taps go to the purchaser directly, unlike the houses and the exchange offers, whose
    // taps go to mgr.
    InAppPurchaser* buyer = InAppPurchaser::Instance();
    using B = void (InAppPurchaser::*)();
    // The loop below indexes this table up to BuyJellyBean::kBundles, so raising that count needs
    // a new entry here and a free place in the grid.
    const B buys[] = {&InAppPurchaser::BuyProduct_1, &InAppPurchaser::BuyProduct_2,
                      &InAppPurchaser::BuyProduct_3, &InAppPurchaser::BuyProduct_4,
                      &InAppPurchaser::BuyProduct_5};
    for (int b = 0; b < BuyJellyBean::kBundles; ++b) {
        // Fills the grid by threes: b = 0 to 2 take the upper row, b = 3 and 4 the first two
        // columns of the lower one. The sixth place is left for the advert.
        const Vector3 at{L::kSlotX[b % 3], b < 3 ? y.bundles1 : y.bundles2, 0};
        eng::UILabel* bottom = nullptr;
        const std::string name = "Bundle" + std::to_string(b + 1);
        // Tables count from 0 but names and messages from 1, so b = 0 is Bundle1 and
        // BuyProduct(1).
        list->labelJellyCount[static_cast<size_t>(b)] =
            Slot(view, name, at, Call(buyer, MessageNames::BuyProduct(b + 1), buys[b]), "0", &bottom);
        list->labelPrice[static_cast<size_t>(b)] = bottom;
        // Slot centres its lower label, which does not suit a price with a sign in front. The
        // label is moved and anchored by its left edge, so a longer price grows to the right and
        // its start stays put.
        bottom->transform()->set_localPosition({L::kPriceLeft, -22, 0});
        // Height is font size plus room, 26 + 8 = 34. The 26 has to match the size Slot gives its
        // lower line.
        bottom->SetDimensions(L::kBundlePrice.width, 26 + L::kBundlePrice.room);
        bottom->set_pivot(eng::UIWidget::Pivot::Left);
        // The sign is a child of the price label, so its position is relative to the price's left
        // edge and it follows if the price is moved. Anchored on its right side, it grows away
        // from the digits.
        eng::UILabel* sign =
            Text("Mark", bottom->gameObject(), {-L::kSignGap, 0, 0}, "", 26, L::kRowsDepth + 1, L::kSign);
        sign->set_pivot(eng::UIWidget::Pivot::Right);
        list->labelPriceMark[static_cast<size_t>(b)] = sign;
    }
    // Takes the third column of the lower bundle row, the place the loop above leaves empty. It is
    // built by hand rather than through Slot because the click handler needs the AdsStore
    // component, which can only be added once the object exists.
    GameObject* free = Picture("FreeJellyBean", view, {L::kSlotX[2], y.bundles2, 0}, "store_slot", L::kSlotW,
                               L::kSlotH, L::kRowsDepth);
    auto* advert = free->AddComponent<AdsStore>();
    advert->bakeryMgr = mgr;
    Clickable(free, Call(advert, MessageNames::kShowRewardedAd, &AdsStore::ShowRewardedAd));
    // This amount is fixed text, whereas the bundles' counts start as "0" and are handed to the
    // list component to be filled in.
    Text("Top", free, {0, 20, 0}, "+10", 26, L::kRowsDepth + 1, L::kSmall);
    Text("Bottom", free, {0, -22, 0}, Key{"Store_Free"}, 26, L::kRowsDepth + 1, L::kPrice);
    advertOut = advert;

    Captions(view, "Coin", {0, y.exchangeCaption, 0}, "Gold for jelly beans", "젤리빈으로 골드",
             mgr->objCoinEn[i], mgr->objCoinKo[i]);
    auto* exchange = view->AddComponent<Store_CoinCtrl>();
    const H offers[] = {&BakeryMgr::ClickCoin1, &BakeryMgr::ClickCoin2, &BakeryMgr::ClickCoin3};
    std::array<eng::Ref<eng::UILabel>*, 3> coins = {&exchange->labelCoin_1, &exchange->labelCoin_2,
                                                    &exchange->labelCoin_3};
    std::array<eng::Ref<eng::UILabel>*, 3> beans = {&exchange->labelJellyBean_1, &exchange->labelJellyBean_2,
                                                    &exchange->labelJellyBean_3};
    // The upper line is the gold received and the lower one the jelly beans paid. The message
    // number is o + 1, so offer 0 answers to ClickCoin(1).
    for (size_t o = 0; o < 3; ++o) {
        eng::UILabel* bottom = nullptr;
        *coins[o] = Slot(view, "Coin" + std::to_string(o + 1), {L::kSlotX[o], y.exchange, 0},
                         Call(mgr, MessageNames::ClickCoin(static_cast<int>(o) + 1), offers[o]), "", &bottom);
        *beans[o] = bottom;
    }
}

// Fills the package view's upper part. No card is created here: the manager gets the template
// paths, the clipped panel and the parent object meant to hold the cards, as well as the rows of
// page dots.
void BuildCarousel(GameObject* view, BakeryMgr* mgr) {
    mgr->objLimitEn =
        Text("LimitTitle_En", view, L::kCarouselTitle, "Limited packages", 30, L::kCarouselDepth, L::kCaption)
            ->gameObject();
    mgr->objLimitKo =
        Text("LimitTitle_Ko", view, L::kCarouselTitle, "한정 패키지", 30, L::kCarouselDepth, L::kCaption)
            ->gameObject();
    GameObject* scroll = Obj("LimitScroll", view, L::kCarousel);
    auto* panel = scroll->AddComponent<eng::UIPanel>();
    panel->set_depth(L::kCarouselDepth);
    panel->set_clipping(eng::UIPanel::Clipping::SoftClip);
    // The window is 680 by 200 for a card of 640 by 180, which leaves 20 free at each side and 10
    // above and below, so the soft edge does not fade a centred card.
    panel->SetClipRegion({0, 0}, {static_cast<float>(L::kCardW + 40), static_cast<float>(L::kCardH + 20)});
    mgr->objLimitScroll = panel;
    mgr->objLimitScrollParent = Obj("LimitScrollParent", scroll);
    // These three paths must match the ones RegisterCards registers, letter for letter, or the
    // templates cannot be found.
    mgr->objCandyCorn = {"Store/LimitCandyCorn"};
    mgr->objCoinQueen = {"Store/LimitCoinQueen"};
    mgr->objCottonCandy = {"Store/LimitCotton"};

    using D = void (BakeryMgr::*)();
    // Builds one hidden row of dots and stores the lit picture of each in images. The array,
    // handlers and methods must each have room for count entries, as nothing checks it.
    auto dots = [&](const char* name, int count, auto& images, const D* handlers,
                    const char* const* methods) {
        GameObject* row = Obj(name, view, {0, L::kDotsY, 0});
        for (int d = 0; d < count; ++d) {
            // Centres the row for either count: three dots land at -40, 0 and 40, two dots at -20
            // and 20.
            const float x = L::kDotGap * (static_cast<float>(d) - static_cast<float>(count - 1) / 2);
            GameObject* dot = Picture("Dot" + std::to_string(d + 1), row, {x, 0, 0}, "store_dot_off", 30, 30,
                                      L::kCarouselDepth + 1);
            Clickable(dot, Call(mgr, methods[d], handlers[d]));
            GameObject* on = Picture("On", dot, {}, "store_dot_on", 22, 22, L::kCarouselDepth + 2);
            // The lit picture lies over the unlit dot and starts hidden, so marking the current
            // page only means switching these objects on and off.
            on->SetActive(false);
            images[static_cast<size_t>(d)] = on;
        }
        row->SetActive(false);
        return row;
    };
    const D three[] = {&BakeryMgr::Limit3_Button_1, &BakeryMgr::Limit3_Button_2, &BakeryMgr::Limit3_Button_3};
    // Here the message names are written out by hand, so they must be kept in the same order as
    // the handlers beside them.
    const char* threeNames[] = {"Limit3_Button_1", "Limit3_Button_2", "Limit3_Button_3"};
    const D two[] = {&BakeryMgr::Limit2_Button_1, &BakeryMgr::Limit2_Button_2};
    const char* twoNames[] = {"Limit2_Button_1", "Limit2_Button_2"};
    mgr->objDot_3 = dots("Dot_3", 3, mgr->objDot_3_Image, three, threeNames);
    mgr->objDot_2 = dots("Dot_2", 2, mgr->objDot_2_Image, two, twoNames);
}

// Makes a hidden full-screen layer with its own panel depth. The collider on the dimmed backdrop
// catches taps that miss the pop-up's buttons, so they do not reach the rows behind. Callers add
// their content to a layer that is already inactive.
GameObject* Panel(const char* name, GameObject* root, int depth) {
    GameObject* p = Obj(name, root);
    p->AddComponent<eng::UIPanel>()->set_depth(depth);
    Picture("Dim", p, {}, "fe_dim", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    p->SetActive(false);
    return p;
}

// A guarantee panel: "Savory" (and "Gorgeous") with their counts.
GameObject* Guarantee(GameObject* parent, const char* name, bool two, bool english) {
    GameObject* g = Obj(name, parent, {0, L::kGuaranteeY, 0});
    const std::pair<std::string_view, const char*> grades[] = {
        {StoreNames::kGuaranteeSavory, english ? "Savory" : "세이보리"},
        {StoreNames::kGuaranteeGorgeous, english ? "Gorgeous" : "고저스"}};
    // With two grades they stand at -120 and 120. With one, only the first grade is built, and it
    // stands in the middle.
    for (int k = 0; k < (two ? 2 : 1); ++k) {
        // The grade objects carry the same names in English and Korean; only the visible caption
        // differs, so one lookup by name serves either language.
        GameObject* grade = Obj(grades[k].first, g, {two ? (k == 0 ? -120.f : 120.f) : 0.f, 0, 0});
        Text("Caption", grade, {-30, 0, 0}, grades[k].second, 26, 4, {L::kInk, true, 160, 8});
        // No reference to the count label is kept, so it has to be found by this name under its
        // grade.
        Text(StoreNames::kGuaranteeCount, grade, {70, 0, 0}, "0", 30, 4, L::kPrice);
    }
    g->SetActive(false);
    return g;
}

// A box's preview. A coin house's box holds no gold bags: its preview has no gold row.
void BuildPreview(GameObject* root, BakeryMgr* mgr, const char* name, bool goldRow,
                  eng::Ref<GameObject>& out) {
    GameObject* p = Panel(name, root, L::kPopUpDepth);
    GameObject* body = Picture("Body", p, {}, "fe_popup", 600, 760, 1);
    auto* preview = p->AddComponent<StorePreviewCtrl>();
    // The animator is on the body rather than on the panel, so the pop-in plays on the box while
    // the dimmed backdrop stays still.
    preview->ani_PopUp = body->AddComponent<eng::Animator>();
    preview->ani_PopUp->set_controller("StorePopIn");
    preview->uiTitleLabelBox = Text("Title", body, {0, 320, 0}, "", 38, 3, {L::kPink, true, 520, 12});
    preview->sprBox =
        Picture("House", body, {0, 170, 0}, "store_house_1", 220, 200, 2)->GetComponent<eng::UISprite>();
    preview->labelCharCaption = Text("CharCaption", body, {-80, L::kCharRowY, 0}, "", 26, 3, L::kSmall);
    preview->labelCharCount = Text("CharCount", body, {80, L::kCharRowY, 0}, "0", 30, 3, L::kPrice);
    // Without the row, labelGoldCaption and labelGoldCount stay unset, so code that fills a
    // preview has to check them first.
    if (goldRow) {
        preview->labelGoldCaption = Text("GoldCaption", body, {-80, L::kGoldRowY, 0}, "", 26, 3, L::kSmall);
        preview->labelGoldCount = Text("GoldCount", body, {80, L::kGoldRowY, 0}, "0", 30, 3, L::kPrice);
    }
    preview->LabelGuarantee =
        Text("Guarantee", body, {0, L::kGuaranteeCaptionY, 0}, "", 26, 3, {L::kInk, true, 300, 8});
    // The four variants share one place and start hidden. At most one may be shown at a time,
    // chosen by language and by number of grades.
    preview->objGuaranteeTwo_eng = Guarantee(body, "GuaranteeTwo_eng", true, true);
    preview->objGuaranteeOne_eng = Guarantee(body, "GuaranteeOne_eng", false, true);
    preview->objGuaranteeTwo_kor = Guarantee(body, "GuaranteeTwo_kor", true, false);
    preview->objGuaranteeOne_kor = Guarantee(body, "GuaranteeOne_kor", false, false);
    // Both buy buttons stand on the same spot and start hidden, so the one for the right currency
    // must be switched on. The button's own caption is left empty because the icon and price take
    // its place, and the price is found by its name.
    auto buy = [&](const char* n, const char* icon, eng::EventDelegate handler) {
        GameObject* b = Button(n, body, {0, -200, 0}, L::kOkLook, "", std::move(handler));
        Picture("Icon", b, {-60, 0, 0}, icon, 40, 40, 4);
        Text(StoreNames::kPriceLabel, b, {20, 0, 0}, "0", 30, 4, {eng::Color::white(), true, 120, 8});
        b->SetActive(false);
        return b;
    };
    preview->obj_jellyBtn = buy("JellyButton", "icon_jellybean",
                                Call(preview, MessageNames::kBuyButton, &StorePreviewCtrl::BuyButton));
    preview->obj_GoldBtn =
        buy("GoldButton", "icon_coin", Call(preview, "BuyGoldButton", &StorePreviewCtrl::BuyGoldButton));
    Button(SceneNames::kCloseButton, body, {0, -300, 0}, L::kCloseLook, Key{"Main_Close"},
           Call(preview, MessageNames::kClosePreviewPopUp, &StorePreviewCtrl::ClosePreviewPopUp));
    preview->bakeryMgr = mgr;
    out = p;
}

// The box opener both previews' buy buttons fire.
void BuildBoxPopUp(GameObject* root, BakeryMgr* mgr, CashGoldMgr* bar) {
    // An existing AniMgr is reused so that a second one is not added. A new one is created without
    // a parent, outside the store's root.
    if (!eng::FindObjectOfType<AniMgr>(true)) Obj(SceneNames::kAniMgr)->AddComponent<AniMgr>();
    GameObject* pop = Obj("StoreBoxPopUp", root);
    auto* opener = pop->AddComponent<StoreBoxPopUp>();
    pop->AddComponent<eng::Animator>()->set_controller("StoreBoxPopUp");
    BoxOpenBuilder::Build(pop, opener, L::kBoxDepth, true);
    opener->cashgoldMgr = bar;
    opener->bakeryMgr = mgr;
    pop->SetActive(false);
    // Reads the previews back from the manager, so both must have been built by now. One that is
    // missing is skipped, and its objGetReward is then left unset.
    for (GameObject* p : {mgr->objStorePreview.get(), mgr->objStoreGoldPreview.get()})
        if (auto* preview = p ? p->GetComponent<StorePreviewCtrl>() : nullptr) preview->objGetReward = pop;
}

void BuildExchange(GameObject* root, BakeryMgr* mgr) {
    GameObject* p = Panel("StoreCoinPopUp", root, L::kPopUpDepth);
    Picture("Body", p, {}, "fe_popup", 560, 420, 1);
    auto* ex = p->AddComponent<StoreCoinPopUp>();
    ex->Mgrbakery = mgr;
    ex->goldLabel = Text("Question", p, {0, 80, 0}, "", 32, 3, L::kMessage);
    const Vector3 yes{-120, -90, 0}, no{120, -90, 0};
    // English and Korean buttons share a position and a handler and are all active here, so one of
    // each pair has to be hidden to suit the language.
    ex->objYes_En = Button("Yes_En", p, yes, L::kOkLook, "Yes",
                           Call(ex, MessageNames::kStoreOk, &StoreCoinPopUp::StoreOk));
    ex->objYes_Ko = Button("Yes_Ko", p, yes, L::kOkLook, "예",
                           Call(ex, MessageNames::kStoreOk, &StoreCoinPopUp::StoreOk));
    ex->objNo_En = Button("No_En", p, no, L::kCloseLook, "No",
                          Call(ex, MessageNames::kStoreCancel, &StoreCoinPopUp::StoreCancel));
    ex->objNo_Ko = Button("No_Ko", p, no, L::kCloseLook, "아니오",
                          Call(ex, MessageNames::kStoreCancel, &StoreCoinPopUp::StoreCancel));
    mgr->coinYesNoPopUp = ex;
}

void BuildRewards(GameObject* root, CashGoldRolling* rolling) {
    GameObject* got = Panel("StoreGetPopUp", root, L::kGotDepth);
    Picture("Body", got, {}, "fe_popup", 560, 380, 1);
    auto* ctrl = got->AddComponent<StoreGetPopUpCtrl>();
    ctrl->mgLabel = Text("Message", got, {0, 60, 0}, "", 32, 3, L::kMessage);
    // The opener sets the OK button's one action each time.
    GameObject* ok = Button("OkButton", got, {0, -90, 0}, L::kOkLook, Key{"Main_Ok"},
                            Call(ctrl, MessageNames::kOkButton, [] {}));
    ctrl->btn = ok->GetComponent<eng::UIButton>();

    // Unlike the pop-ups, this layer is not switched off here. Its depth of 60 puts it over the
    // reward pop-up at 50 and the box opener at 55.
    GameObject* fly = Obj(StoreJellyGold::kObjectName, root);
    fly->AddComponent<eng::UIPanel>()->set_depth(L::kFlyDepth);
    auto* jelly = fly->AddComponent<StoreJellyGold>();
    // Hands over the pop-up built above, which is why that one has to be made first.
    jelly->objGetPopUp = got;
    const FlyIns ins = BuildFlyIns(fly);
    jelly->AniJellyBean = ins.jellyBean->GetComponent<eng::Animator>();
    jelly->AniGold = ins.gold->GetComponent<eng::Animator>();
    jelly->cashgoldMgr = rolling;
}

void RegisterCards() {
    // Registers one card template. The builder sets up what the cards share, and make adds the
    // card's own controller and returns it as the base type, through which the labels are
    // assigned.
    auto card = [](const char* path, auto make) {
        // make is copied into the builder, because the builder can run long after this function
        // has returned and its arguments are gone.
        eng::Resources::RegisterTemplate(path, [make](GameObject& root) {
            Sprite(&root, "store_card", L::kCardW, L::kCardH, L::kCarouselDepth + 1);
            root.AddComponent<eng::BoxCollider>();
            LimitPackCtrl* ctrl = make(root);
            const Ink big{L::kPink, true, 360, 12};
            ctrl->labelName = Text("Name", &root, {-80, 40, 0}, "", 38, L::kCarouselDepth + 2, big);
            ctrl->labelReward =
                Text("Reward", &root, {-80, -10, 0}, "", 26, L::kCarouselDepth + 2, {L::kInk, false, 360, 8});
            ctrl->labelPrice = Text("Price", &root, {200, -50, 0}, "", 32, L::kCarouselDepth + 2, L::kPrice);
        });
    };
    card("Store/LimitCandyCorn",
         [](GameObject& r) -> LimitPackCtrl* { return r.AddComponent<LimitCandyCornCtrl>(); });
    card("Store/LimitCoinQueen",
         [](GameObject& r) -> LimitPackCtrl* { return r.AddComponent<LimitCoinQueenCtrl>(); });
    card("Store/LimitCotton",
         [](GameObject& r) -> LimitPackCtrl* { return r.AddComponent<LimitCottonCtrl>(); });
}

}  // namespace

namespace StoreScene {

void Register() {
    RegisterCards();
    eng::SceneManager::Register("Store", &BuildStore);
}

// Creates the manager first because nearly every later step binds handlers to it or stores
// references in it.
void BuildStore() {
    // A run started at this screen has chosen no language yet.
    LanguageMgr::StoreDefaultLanguage();
    GameObject* script = GameObject::Create(BakeryMgr::kObjectName);
    auto* mgr = script->AddComponent<BakeryMgr>();
    GameObject* root = ScreenRoot("store_bg");

    GameObject* barObj = BuildCurrencyBar(root, L::kTopBar);
    auto* bar = barObj->GetComponent<CashGoldMgr>();
    mgr->cashgoldMgr = bar;
    auto* rolling = barObj->AddComponent<CashGoldRolling>();
    // The store's bar fills only the third and fourth labels, cash and then gold. The first two
    // stay null, so the positions must be kept.
    rolling->m_Label = {nullptr, nullptr, bar->CashLabel, bar->GoldLabel};
    // In the store itself the bar's store button does nothing more.
    if (eng::Transform* plus = barObj->transform()->Find(StoreNames::kStoreButton))
        plus->gameObject()->SetActive(false);

    mgr->objTitleEn =
        Text("Title_En", root, L::kTitle, "Bakery", 48, 4, {L::kPink, true, 400, 12})->gameObject();
    mgr->objTitleKo =
        Text("Title_Ko", root, L::kTitle, "베이커리", 48, 4, {L::kPink, true, 400, 12})->gameObject();
    Button("BackButton", root, L::kBack, L::kBackLook, Key{"Main_Back"},
           Call(mgr, MessageNames::kGoMainScene, &BakeryMgr::GoMainScene));

    AdsStore* advert = nullptr;
    GameObject* plain = Obj("StoreScrollView", root);
    // The index and the row heights belong together: 0 with kPlain, 1 with kPackage. Both views
    // are left active here, at the same place on the screen.
    BuildRows(plain, 0, L::kPlain, mgr, advert);
    mgr->objStoreScrollView = plain;
    GameObject* packs = Obj("Store_LimitScrollView", root);
    BuildRows(packs, 1, L::kPackage, mgr, advert);
    BuildCarousel(packs, mgr);
    mgr->objStore_LimitScrollView = packs;
    // Empty objects with no picture or collider: they only give the manager something to refer to.
    mgr->objCashButton = Obj("CashButton", root);
    mgr->objGoldButton = Obj("GoldButton", root);

    // The flag decides on the gold row. StoreGoldPreview is the one without it, despite its name.
    BuildPreview(root, mgr, "StorePreview", true, mgr->objStorePreview);
    BuildPreview(root, mgr, "StoreGoldPreview", false, mgr->objStoreGoldPreview);
    BuildExchange(root, mgr);
    BuildRewards(root, rolling);
    // Must stay below the two previews, since it looks them up through the manager.
    BuildBoxPopUp(root, mgr, bar);
    mgr->objLimitCharPopUp = InfoPopUpTemplates::BuildStorePackagePopUp(root, mgr);
    mgr->AdsTouchBlock = Blocker(StoreNames::kAdsTouchBlock, root, L::kBlockDepth);
    // Its own panel at depth 70 lifts the blocker over the pop-up panels, which a widget depth
    // under the root would not do. It stays off until touches have to be held back.
    mgr->AdsTouchBlock->AddComponent<eng::UIPanel>()->set_depth(L::kBlockDepth);
    mgr->AdsTouchBlock->SetActive(false);
}

}  // namespace StoreScene
