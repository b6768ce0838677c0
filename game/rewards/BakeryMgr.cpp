/*
 * Builds the store screen, opens its previews and exchange pop-up, takes payments and runs the
 * carousel of limited packages. Start makes the cards and picks one of two layouts;
 * LimitScrollMove then slides the row one card to the left after each wait, and onComplete wraps
 * the cards round and lights the dots. The panel's clip offset is the shared position: wrapping
 * and dots are both worked out from it, and the panel itself moves by the same amount the other
 * way. DotButton and RemovePack put offset, panel and cards back in a known state before they let
 * the sliding go on.
 */
#include "rewards/BakeryMgr.h"

#include <algorithm>

#include "common/CashGoldMgr.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BoxCollider.h"
#include "rewards/LimitPackCtrl.h"
#include "rewards/StoreCoinPopUp.h"
#include "rewards/StorePreviewCtrl.h"
#include "save/UserData.h"

namespace {

void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void Colliders(eng::GameObject* root, bool on) {
    if (!root) return;
    for (auto* c : root->GetComponentsInChildren<eng::BoxCollider>(true))
        c->set_enabled(on);
}

}  // namespace

BakeryMgr* BakeryMgr::Find() {
    eng::GameObject* obj = eng::GameObject::Find(kObjectName);
    return obj ? obj->GetComponent<BakeryMgr>() : nullptr;
}

void BakeryMgr::Awake() {
    // Start appends to this list, so it has to be empty by then.
    ListLimitPackage.clear();
}

void BakeryMgr::Start() {
    if (started_) return;
    started_ = true;
    // The resting places of up to three cards: x = 0, 700 and 1400. They must be filled before
    // CreateLimitPacks, which reads them.
    vecPos = {eng::Vector3{0, 0, 0}, eng::Vector3{kCardGap, 0, 0}, eng::Vector3{2 * kCardGap, 0, 0}};
    const int count = CreateLimitPacks();
    Show(objStoreScrollView.get(), count == 0);
    Show(objStore_LimitScrollView.get(), count > 0);
    // Comes before TouchDot below, which acts only on a dot row that is already active.
    AssignDots();
    Show(objCashButton.get(), false);
    Show(objGoldButton.get(), false);
    if (count > 0) {
        if (objLimitScroll) objLimitScroll->gameObject()->SetActive(true);
        LanguageMgr::Instance()->EnableObject(objLimitEn.get(), objLimitKo.get());
        ShowLayout(1);
        TouchDot(true);
        LightDotsByPosition();
        if (count > 1) RestartLimitRoutine();
    } else {
        ShowLayout(0);
    }
    SetCashGoldUI();
}

int BakeryMgr::CreateLimitPacks() {
    struct Pack {
        const char* key;
        const eng::Prefab* card;
    };
    const Pack packs[] = {{LimitPackCtrl::strCandyCorn, &objCandyCorn},
                          {LimitPackCtrl::strCoinQueen, &objCoinQueen},
                          {LimitPackCtrl::strCottonCandy, &objCottonCandy}};
    int count = 0;
    UserData* user = UserData::Instance();
    for (const Pack& p : packs) {
        const int32_t id = user->FindCharID(p.key);
        // A pack gets a card only while its character is in the unlocked state; an empty prefab or
        // a missing parent skips it as well.
        if (!user->isUnLockCharacters(id) || p.card->empty() || !objLimitScrollParent) continue;
        eng::GameObject* card = eng::Resources::Instantiate(*p.card, objLimitScrollParent->transform());
        if (!card) continue;
        card->transform()->set_localScale({1, 1, 1});
        // count goes up only once a card exists, so the row has no gaps: if the first pack is
        // skipped, the second one takes x = 0.
        card->transform()->set_localPosition(vecPos[static_cast<size_t>(count)]);
        if (auto* ctrl = card->GetComponent<LimitPackCtrl>()) {
            ctrl->bakeMgr = this;
            ctrl->objScroll = objLimitScroll;
        }
        ListLimitPackage.push_back(card);
        ++count;
    }
    return count;
}

void BakeryMgr::AssignDots() {
    const size_t n = ListLimitPackage.size();
    // A row shows only for its exact number of cards. Going from three cards to two therefore
    // hides the row of three and points both cards at dots of the other row; a single card gets no
    // dot, and the lighting code passes over it.
    Show(objDot_2.get(), n == 2);
    Show(objDot_3.get(), n == 3);
    for (size_t i = 0; i < n; ++i) {
        auto* card = ListLimitPackage[i] ? ListLimitPackage[i]->GetComponent<LimitPackCtrl>() : nullptr;
        if (!card) continue;
        if (n == 2) card->DotImageOn = objDot_2_Image[i];
        if (n == 3) card->DotImageOn = objDot_3_Image[i];
        if (n < 2) card->DotImageOn = nullptr;
    }
}

void BakeryMgr::ShowLayout(int n) {
    LanguageMgr* lang = LanguageMgr::Instance();
    lang->EnableObject(objTitleEn.get(), objTitleKo.get());
    // Used as an index into arrays of two, so n must be 0 or 1.
    const auto i = static_cast<size_t>(n);
    lang->EnableObject(objHousePackEn[i].get(), objHousePackKo[i].get());
    lang->EnableObject(objJellyBeanEn[i].get(), objJellyBeanKo[i].get());
    lang->EnableObject(objCoinEn[i].get(), objCoinKo[i].get());
    const std::pair<eng::UILabel*, const char*> titles[] = {{labelHeartOreo[i].get(), "StoreGatcha_Cash1"},
                                                            {labelMacaron[i].get(), "StoreGatcha_Cash2"},
                                                            {labelWafer[i].get(), "StoreGatcha_Coin1"},
                                                            {labelCake[i].get(), "StoreGatcha_Coin2"}};
    for (auto [label, key] : titles)
        if (label) lang->GetLanguage(key, label, LanguageMgr::typeFont::typeFontNomal);
}

// ---------------------------------------------------------------- houses and exchange

void BakeryMgr::ClickCash_1() {
    EnableStorePreview("shop_cashbox1", "house_2", "house_2_stop");
}
void BakeryMgr::ClickCash_2() {
    EnableStorePreview("shop_cashbox2", "house_1", "house_1_stop");
}
void BakeryMgr::ClickGold_1() {
    EnableStoreGoldPreview("shop_goldbox1", "house_4", "house_4_stop");
}
void BakeryMgr::ClickGold_2() {
    EnableStoreGoldPreview("shop_goldbox2", "house_3", "house_3_stop");
}

void BakeryMgr::EnableStorePreview(const std::string& box, const std::string& boxAni,
                                   const std::string& boxStopAni) {
    auto* preview = objStorePreview ? objStorePreview->GetComponent<StorePreviewCtrl>() : nullptr;
    // If the preview can't be set up from these names, it stays closed.
    if (!preview || !preview->initUI(box, boxAni, boxStopAni)) return;
    preview->bakeryMgr = this;
    objStorePreview->SetActive(true);
    preview->ShowPopUp();
}

void BakeryMgr::EnableStoreGoldPreview(const std::string& box, const std::string& boxAni,
                                       const std::string& boxStopAni) {
    auto* preview = objStoreGoldPreview ? objStoreGoldPreview->GetComponent<StorePreviewCtrl>() : nullptr;
    if (!preview) return;
    // Set before initGoldUI, unlike in EnableStorePreview, so the link is there during the set-up
    // and stays even when that fails.
    preview->bakeryMgr = this;
    if (!preview->initGoldUI(box, boxAni, boxStopAni)) return;
    objStoreGoldPreview->SetActive(true);
    preview->ShowPopUp();
}

void BakeryMgr::OpenExchange(int64_t cash, int64_t gold) {
    if (!coinYesNoPopUp) return;
    // The amounts and the way back to the store are filled in before the pop-up is activated, so
    // it never appears with those of an earlier offer. ClickCoin1, for example, passes 10 cash and
    // 100 gold.
    coinYesNoPopUp->nCashNum = cash;
    coinYesNoPopUp->nGoldNum = gold;
    coinYesNoPopUp->Mgrbakery = this;
    coinYesNoPopUp->gameObject()->SetActive(true);
}

void BakeryMgr::GoMainScene() {
    eng::SceneManager::LoadScene("Main");
}

bool BakeryMgr::UseGold(int64_t price) {
    // A balance equal to the price is enough. SetCoin below takes a change, not a new total, hence
    // the minus sign.
    if (UserData::Coin() < price) return false;
    UserData* user = UserData::Instance();
    user->SaveData();
    user->SetCoin(-price);
    SetCashGoldUI();
    return true;
}

bool BakeryMgr::UseCash(int64_t price) {
    // As with coins, SetJellyBean takes a change: a balance of 25 and a price of 10 leave 15. A
    // refused payment changes nothing and leaves any message to the caller.
    if (UserData::JellyBean() < price) return false;
    UserData* user = UserData::Instance();
    user->SetJellyBean(-price);
    user->SaveData();
    SetCashGoldUI();
    return true;
}

void BakeryMgr::SetCashGoldUI() {
    if (cashgoldMgr) cashgoldMgr->initCashGold(UserData::JellyBean(), UserData::Coin());
}

void BakeryMgr::ShowNotEnoughMoney(const std::string& key) {
    // A key without a text is shown as it is, so the toast is never left without words.
    ComMethod::CreateBasePopUp(LanguageMgr::Instance()->GetLanguage(key).value_or(key));
}

// ---------------------------------------------------------------- carousel

void BakeryMgr::StopLimitRoutine() {
    if (CRLimit.running()) StopCoroutine(CRLimit);
    // Ends only the waiting loop. A slide already handed to the tween is not touched here, which
    // is why DotButton stops that one itself.
    CRLimit = {};
}

void BakeryMgr::RestartLimitRoutine() {
    // Stopping first keeps it to one loop at a time; two would slide the row twice per wait.
    StopLimitRoutine();
    // One card does not slide.
    if (LimitListCount() > 1) CRLimit = StartCoroutine(LimitScrollMove());
}

void BakeryMgr::PlayLimitTween() {
    RestartLimitRoutine();
}

eng::Routine BakeryMgr::LimitScrollMove() {
    // The loop doesn't wait for the tween: the slide takes 0.3 s and the next wait 3 s, so
    // onComplete normally has run long before the next round reads its starting values.
    for (;;) {
        co_await eng::WaitForSeconds{kSlideWait};
        eng::UIPanel* panel = objLimitScroll.get();
        if (!panel) co_return;
        bTouch = false;
        // Cards take no presses while they move; onComplete switches them on again.
        SetCardColliders(false);
        const eng::Vector2 fromOffset = panel->clipOffset();
        const eng::Vector3 fromPos = panel->transform()->localPosition();
        // The tween's callbacks test this reference before use, because the store may be gone by
        // the time they run.
        eng::Ref<BakeryMgr> self(this);
        eng::Tween::Value(panel->gameObject(), 0.f, 1.f, kSlideSeconds,
                          [self, fromOffset, fromPos](float t) {
                              if (!self) return;
                              // Both values are worked out from the start of the slide, so no
                              // rounding adds up over the frames. The offset goes first because
                              // OnScrollPosUpdated lights the dots from it.
                              self->OnClipOffsetUpdated({fromOffset.x + kCardGap * t, fromOffset.y});
                              self->OnScrollPosUpdated({fromPos.x - kCardGap * t, fromPos.y, fromPos.z});
                          })
            .Ease(eng::Ease::OutExpo)
            .OnComplete(this, [self] {
                if (self) self->onComplete();
            });
    }
}

void BakeryMgr::OnClipOffsetUpdated(eng::Vector2 offset) {
    if (objLimitScroll) objLimitScroll->set_clipOffset(offset);
}

void BakeryMgr::OnScrollPosUpdated(eng::Vector3 position) {
    if (objLimitScroll) objLimitScroll->transform()->set_localPosition(position);
    LightDotsByPosition();
}

void BakeryMgr::onComplete() {
    WrapCards();
    LightDotsByPosition();
    SetCardColliders(true);
}

// The cards form an endless row: one that has slid out on the left goes to the right end.
void BakeryMgr::WrapCards() {
    if (!objLimitScroll || ListLimitPackage.size() < 2) return;
    const float x = objLimitScroll->clipOffset().x;
    const float span = kCardGap * static_cast<float>(ListLimitPackage.size());
    for (auto& card : ListLimitPackage)
        if (card) {
            eng::Vector3 p = card->transform()->localPosition();
            // Example with three cards, span 2100: after the first slide x is 700, the card at 0
            // lies below 350 and moves to 2100, right behind the one at 1400. The loop repeats the
            // step for a card that is more than one span behind.
            while (p.x < x - kCardGap / 2)
                p.x += span;
            card->transform()->set_localPosition(p);
        }
}

void BakeryMgr::LightDotsByPosition() {
    const float x = objLimitScroll ? objLimitScroll->clipOffset().x : 0.f;
    for (auto& card : ListLimitPackage) {
        auto* ctrl = card ? card->GetComponent<LimitPackCtrl>() : nullptr;
        if (!ctrl || !ctrl->DotImageOn) continue;
        const float cx = card->transform()->localPosition().x;
        // A dot is lit while its card is within half a gap of the middle: at offset 700, that
        // means cards from 350 to 1050.
        ctrl->DotImageOn->SetActive(x - kCardGap / 2 <= cx && cx <= x + kCardGap / 2);
    }
}

void BakeryMgr::Update() {
    if (!bTouch || !objLimitScroll) return;
    // The dots follow the card nearest the middle while the player drags.
    const float x = objLimitScroll->clipOffset().x;
    LimitPackCtrl* nearest = nullptr;
    float best = 0;
    for (auto& card : ListLimitPackage)
        if (auto* ctrl = card ? card->GetComponent<LimitPackCtrl>() : nullptr) {
            const float d = std::abs(card->transform()->localPosition().x - x);
            // The strict comparison leaves a tie with the earlier card, so just one card is the
            // nearest.
            if (!nearest || d < best) {
                nearest = ctrl;
                best = d;
            }
        }
    for (auto& card : ListLimitPackage)
        if (auto* ctrl = card ? card->GetComponent<LimitPackCtrl>() : nullptr; ctrl && ctrl->DotImageOn)
            ctrl->DotImageOn->SetActive(ctrl == nearest);
}

void BakeryMgr::TouchDot(bool on) {
    // A row that is hidden keeps its colliders as they were.
    for (eng::GameObject* row : {objDot_3.get(), objDot_2.get()})
        if (row && row->activeSelf()) Colliders(row, on);
}

void BakeryMgr::SetCardColliders(bool on) {
    for (auto& card : ListLimitPackage)
        Colliders(card.get(), on);
}

void BakeryMgr::DotButton(int k) {
    // The buttons of both dot rows end up here, so a number beyond the present cards is dropped
    // before it can index the list.
    if (k < 1 || k > LimitListCount()) return;
    bTouch = false;
    StopLimitRoutine();
    // Stopped before the positions are written below, since a running slide would overwrite them
    // in its next frame.
    if (objLimitScroll) eng::Tween::Stop(objLimitScroll->gameObject(), true);
    SetCardColliders(false);
    if (eng::UIPanel* panel = objLimitScroll.get()) {
        // Button 1 stands for offset 0, button 3 for 1400; the panel goes to the negative of that,
        // which brings the chosen card to the middle.
        const float x = kCardGap * static_cast<float>(k - 1);
        panel->set_clipOffset({x, panel->clipOffset().y});
        eng::Vector3 p = panel->transform()->localPosition();
        panel->transform()->set_localPosition({-x, p.y, p.z});
    }
    // Wrapping may have carried cards far to the right. Back in their first places, card k lies
    // exactly at the offset just set.
    for (size_t i = 0; i < ListLimitPackage.size(); ++i)
        if (ListLimitPackage[i]) ListLimitPackage[i]->transform()->set_localPosition(vecPos[i]);
    if (ListLimitPackage[static_cast<size_t>(k - 1)])
        ListLimitPackage[static_cast<size_t>(k - 1)]->SetActive(true);
    LightDotsByPosition();
    SetCardColliders(true);
    RestartLimitRoutine();
}

void BakeryMgr::RemovePack(int32_t charID) {
    bTouch = false;
    const auto children = [this] {
        return objLimitScrollParent ? objLimitScrollParent->transform()->childCount() : 0;
    };
    eng::Debug::Log("LimitPacks.Length = " + std::to_string(children()));
    // Searched from the back; at most one card is taken out per call.
    for (auto it = ListLimitPackage.rbegin(); it != ListLimitPackage.rend(); ++it) {
        auto* ctrl = *it ? (*it)->GetComponent<LimitPackCtrl>() : nullptr;
        if (!ctrl || ctrl->nCharID != charID) continue;
        eng::GameObject* card = it->get();
        // A reverse iterator's base points one element further on, so next(it).base() is the
        // element `it` stands for. The raw pointer was taken before, as the erase removes the
        // reference.
        ListLimitPackage.erase(std::next(it).base());
        eng::DestroyImmediate(card);
        // The erase has invalidated the iterators, so the loop must not go on.
        break;
    }
    eng::Debug::Log("AfterLimitPacks.Length = " + std::to_string(children()));
    // Drops references whose object is gone, so the loop below can use each card without a test.
    std::erase_if(ListLimitPackage, [](const eng::Ref<eng::GameObject>& c) { return !c; });
    for (size_t i = 0; i < ListLimitPackage.size() && i < vecPos.size(); ++i)
        ListLimitPackage[i]->transform()->set_localPosition(vecPos[i]);
    if (eng::UIPanel* panel = objLimitScroll.get()) {
        // Back to the first card, so that what is left is in view.
        panel->set_clipOffset({0, panel->clipOffset().y});
        eng::Vector3 p = panel->transform()->localPosition();
        panel->transform()->set_localPosition({0, p.y, p.z});
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
    }
    const int left = LimitListCount();
    // With the last package gone the store falls back to the plain view that Start shows when
    // there is none.
    if (left == 0) {
        StopLimitRoutine();
        Show(objStore_LimitScrollView.get(), false);
        Show(objStoreScrollView.get(), true);
        ShowLayout(0);
        return;
    }
    // The number of cards has changed, so the old dots no longer fit; they are assigned anew
    // before being lit.
    AssignDots();
    LightDotsByPosition();
    if (left == 1)
        StopLimitRoutine();
    else
        RestartLimitRoutine();
}
