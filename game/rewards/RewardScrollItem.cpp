/*
 * Draws a reward row and hands out what it holds, one item at a time. ChangeGet saves the claim
 * together with the items as owed, and GetItem then works on the front of that saved list, not on
 * the row's pictures. Currency is credited at once and announced on the overlay, whose button
 * leads through DelayReward back to GetItem; a box goes to PrizeMainRewardCtrl, which calls
 * GetItem when it is done. One row at a time may hand out, and the engine-wide HandOut state names
 * it. Whatever stays owed can be taken up later by HandOutOwed.
 */
#include "rewards/RewardScrollItem.h"

#include <algorithm>

#include "common/LanguageMgr.h"
#include "common/MainNames.h"
#include "common/MessageNames.h"
#include "common/RewardListNames.h"
#include "common/SoundMgr.h"
#include "common/StageNames.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/UILabel.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/PrizeMainRewardCtrl.h"
#include "rewards/RewardHost.h"
#include "save/UserData.h"

namespace {

// How much more than the narrower share of the width a crowded row's items keep: their pictures are
// narrower than a place, so they need not shrink as much as the places do.
constexpr float kCrowdedScale = 1.25f;

// Shared by all rows: row is the one now handing out, null when none is, and claims counts the
// claims made with this engine.
struct HandOut {
    eng::Ref<RewardScrollItem> row;
    int32_t claims = 0;
};

// The state belongs to the engine, which is why HandOutRunning and Claims ask whether one exists
// before they come here.
HandOut& State() {
    return eng::Engine::Get().Local<HandOut>();
}

// Ties an owed item's name to the box name PrizeBox_Base rolls and to the opener's two animation
// names.
struct BoxKind {
    const char* item;
    const char* box;
    const char* open;
    const char* stop;
};
constexpr BoxKind kBoxes[] = {
    {RewardScrollItem::strSilverBox, "ingame_Silverbox", "silver_box", "silver_box_stop"},
    {RewardScrollItem::strGoldBox, "ingame_Goldbox", "gold_box", "gold_box_stop"},
    {RewardScrollItem::strRainbowBox, "ingame_Rainbowbox", "rainbow_box", "rainbow_box_stop"},
};

// Matches the whole name. Null means the item is no box, and GetItem then treats it as currency or
// as unknown.
const BoxKind* BoxOf(const std::string& item) {
    for (const BoxKind& k : kBoxes)
        if (item == k.item) return &k;
    return nullptr;
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

eng::GameObject* Child(eng::GameObject* go, std::string_view path) {
    if (!go) return nullptr;
    eng::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

eng::UILabel* LabelAt(eng::GameObject* go, std::string_view path) {
    eng::GameObject* c = Child(go, path);
    return c ? c->GetComponent<eng::UILabel>() : nullptr;
}

void PaintItem(eng::GameObject* item, const std::string& atlas, eng::Color color) {
    if (eng::GameObject* img = Child(item, RewardListNames::kItemImage))
        if (auto* s = img->GetComponent<eng::UISprite>()) s->set_atlas(atlas);
    for (std::string_view l : {RewardListNames::kItemTimes, RewardListNames::kItemCount})
        if (eng::UILabel* label = LabelAt(item, l)) label->set_color(color);
}

// The mode list is tried first, and stage tells the caller which screen it got. A stage object
// without a RewardHost falls through to the main screen.
RewardHost* FindHost(bool& stage) {
    stage = false;
    if (eng::GameObject* g = eng::GameObject::Find(StageNames::kStageMgr))
        if (auto* h = g->GetComponent<RewardHost>()) {
            stage = true;
            return h;
        }
    if (eng::GameObject* g = eng::GameObject::Find(MainNames::kMainMgr)) return g->GetComponent<RewardHost>();
    return nullptr;
}

}  // namespace

bool RewardScrollItem::HandOutRunning() {
    return eng::Engine::Exists() && State().row;
}

int32_t RewardScrollItem::Claims() {
    return eng::Engine::Exists() ? State().claims : 0;
}

void RewardScrollItem::OnEnable() {
    RewardHost* host = FindHost(stage_);
    // Stored even when null, since GetItem reads an empty host_ as having no screen to hand out
    // on.
    host_ = host;
    if (!host) return;
    objGetReward = host->objGetReward;
    RewardButton = host->GetRewardButton;
    // The callbacks hold a Ref to the host and test it when they run, not when they are made.
    eng::Ref<RewardHost> ref = host;
    act_JellyBean_Animation = [ref] {
        if (ref) ref->PlayJellyBeanAni();
    };
    act_Gold_Animation = [ref] {
        if (ref) ref->PlayGoldAni();
    };
    // A row handing out owns the overlay button; the others leave it alone.
    if (HandOutRunning() && State().row.get() != this) return;
    if (RewardButton) {
        // Handlers left by another row would otherwise fire on this row's tap. On the mode list
        // the row's own last handler is put back.
        eng::EventDelegate::Clear(RewardButton->onClick);
        if (stage_ && eventBtn) eng::EventDelegate::Add(RewardButton->onClick, *eventBtn);
    }
}

std::vector<RewardScrollItem::stReward> RewardScrollItem::MakeItems(
    const RewardCounts& c, const eng::Prefab& box, const eng::Prefab& gold, const eng::Prefab& cash,
    const std::string* atlas, eng::GameObject* parent) {
    struct Field {
        int32_t value;
        const eng::Prefab* prefab;
        const char* sprite;
        const char* name;
    };
    // The order here is the hand-out order and matches the one in ChangeGet. Counts of 1 rainbow
    // box and 50 cash give two items, the box first.
    const Field fields[] = {{c.rainbowbox, &box, strRainbowBox, strRainbowBox},
                            {c.goldbox, &box, strGoldBox, strGoldBox},
                            {c.silverbox, &box, strSilverBox, strSilverBox},
                            {c.cash, &cash, nullptr, strCash},
                            {c.gold, &gold, nullptr, strGold}};
    std::vector<stReward> items;
    for (const Field& f : fields) {
        if (f.value <= 0) continue;
        eng::GameObject* obj = eng::Resources::Instantiate(*f.prefab, parent ? parent->transform() : nullptr);
        if (obj) {
            if (eng::GameObject* img = Child(obj, RewardListNames::kItemImage))
                if (auto* s = img->GetComponent<eng::UISprite>()) {
                    if (atlas) s->set_atlas(*atlas);
                    if (f.sprite) s->set_spriteName(f.sprite);
                }
            if (eng::UILabel* count = LabelAt(obj, RewardListNames::kItemCount))
                count->set_text(std::to_string(f.value));
            obj->transform()->set_localScale({1, 1, 1});
            obj->transform()->set_localPosition({0, 0, 0});
        }
        // Added even when no object could be made, so the list still matches the counts; Layout
        // passes over such entries.
        items.push_back({obj, f.name, f.value, false, false});
    }
    return items;
}

// One item takes the middle place, two take the pair of anchors made for them, and three take one
// place each. Four or more are spread around the middle, unless one of the three places is
// missing; then the third item and those after it all go to the last place.
void RewardScrollItem::Layout(const std::vector<stReward>& items, const Anchors& a) {
    auto put = [](const stReward& item, eng::GameObject* anchor) {
        if (!item.objReward || !anchor) return;
        item.objReward->transform()->SetParent(anchor->transform(), false);
        item.objReward->transform()->set_localPosition({0, 0, 0});
        item.objReward->transform()->set_localScale({1, 1, 1});
    };
    if (items.size() == 1) {
        put(items[0], a.two);
        return;
    }
    if (items.size() == 2) {
        put(items[0], a.pair1);
        put(items[1], a.pair2);
        return;
    }
    if (items.size() <= 3 || !a.one || !a.two || !a.three) {
        for (size_t i = 0; i < items.size(); ++i)
            put(items[i], i == 0 ? a.one : i == 1 ? a.two : a.three);
        return;
    }
    // Four or five items share the width of the three places, each on its own and shrunk a little, so that
    // no count is drawn over another.
    const float step = (a.three->transform()->localPosition().x - a.one->transform()->localPosition().x) / 2;
    const float n = static_cast<float>(items.size());
    // With places at -100, 0 and 100 the step is 100. Five items get a gap of 300 / 5 = 60 and a
    // scale of 0.6 * 1.25 = 0.75; four get a gap of 75 and a scale of about 0.94.
    const float gap = step * 3 / n;
    const float scale = std::min(1.f, gap / step * kCrowdedScale);
    for (size_t i = 0; i < items.size(); ++i) {
        put(items[i], a.two);
        if (!items[i].objReward) continue;
        eng::Transform* t = items[i].objReward->transform();
        // Centred on the middle place: five items with a gap of 60 stand at -120, -60, 0, 60 and
        // 120. It has to follow put, which sets the position and scale back.
        t->set_localPosition({(static_cast<float>(i) - (n - 1) / 2) * gap, 0, 0});
        t->set_localScale({scale, scale, 1});
    }
}

RewardScrollItem::Anchors RewardScrollItem::anchors() const {
    return {PosReward_1.get(), PosReward_2.get(), PosReward_3.get(), Pos2_Reward_1.get(),
            Pos2_Reward_2.get()};
}

void RewardScrollItem::CountReward(std::vector<stReward>& list, const std::string& atlas) {
    list = MakeItems(Counts(), objBoxItem, objGoldItem, objCashItem, &atlas, gameObject());
}

// The old objects are destroyed before the list is cleared, as the list is what leads to them; a
// redraw would otherwise leave them under the new ones.
void RewardScrollItem::initItem(const std::string& atlas) {
    for (auto& item : ListObjReward)
        if (item.objReward) eng::Destroy(item.objReward.get());
    ListObjReward.clear();
    CountReward(ListObjReward, atlas);
    Layout(ListObjReward, anchors());
}

void RewardScrollItem::initTurnColor(const std::string& sprite, eng::Color color, const std::string& text) {
    if (!objTurn) return;
    objTurn->set_spriteName(sprite);
    if (eng::UILabel* l = LabelAt(objTurn->gameObject(), RewardListNames::kTurnLabel)) {
        l->set_color(color);
        l->set_text(text);
    }
}

// look is 0 for a locked row, 1 for one that can be claimed and 2 for a claimed one. The items are
// built anew first, since the painting below goes through ListObjReward.
void RewardScrollItem::BuildLook(int look) {
    DataMgr* dm = DataMgr::Instance();
    const std::string& atlas = look == 2 ? dm->atlasBlack : dm->atlasColor;
    initItem(atlas);
    const eng::Color itemColor = look == 0   ? colorLocItemkNumber
                                 : look == 1 ? colorUnlockItemNumber
                                             : colorGetItemNumber;
    for (auto& item : ListObjReward)
        PaintItem(item.objReward.get(), atlas, itemColor);
    Show(objGetTouch.get(), look == 1);
    Show(objRewardBG.get(), look == 1);
    Show(objRewardGetBG.get(), look == 2);
    Show(objRewardlockBG.get(), look == 0);
    Show(objLock.get(), look == 0);
    const std::string text = std::to_string(RowValue());
    if (look == 0) initTurnColor(strLockBG, colorLockNumber, text);
    if (look == 1) initTurnColor(strBG, eng::Color::white(), text);
    if (look == 2) initTurnColor(strGetBG, colorGetNumber, text);
}

// Recolours the items already there instead of rebuilding them as BuildLook does, so it can run in
// the middle of a claim.
void RewardScrollItem::ClaimedLook() {
    Show(objGetTouch.get(), false);
    Show(objRewardBG.get(), false);
    Show(objRewardGetBG.get(), true);
    if (objTurn) {
        objTurn->set_spriteName(strGetBG);
        if (eng::UILabel* l = LabelAt(objTurn->gameObject(), RewardListNames::kTurnLabel))
            l->set_color(colorGetNumber);
    }
    for (auto& item : ListObjReward)
        PaintItem(item.objReward.get(), DataMgr::Instance()->atlasBlack, colorGetNumber);
}

void RewardScrollItem::ChangeGet() {
    // The overlay button and the prize opener serve one row at a time, so a second claim is
    // refused before anything is recorded.
    if (HandOutRunning()) {
        eng::Debug::Log("Claim refused: another claim is still handing out its items");
        return;
    }
    // Read before RecordClaim, so the amounts are those the row had when it was claimed.
    const RewardCounts c = Counts();
    {
        // The claimed record and the row's items as owed: one write.
        eng::PrefsBatch batch;
        RecordClaim();
        cOwedReward owed = UserData::OwedReward();
        const std::pair<const char*, int32_t> items[] = {{strRainbowBox, c.rainbowbox},
                                                         {strGoldBox, c.goldbox},
                                                         {strSilverBox, c.silverbox},
                                                         {strCash, c.cash},
                                                         {strGold, c.gold}};
        // New items go behind those still owed, so older ones are handed out first and the first
        // item GetItem meets need not be this row's.
        for (auto [name, n] : items)
            if (n > 0) owed.listItem.push_back({name, n});
        UserData::set_OwedReward(owed);
        batch.Commit();
    }
    ++State().claims;
    eng::Debug::Write(eng::LogLevel::Info,
                      "Claim " + gameObject()->name() + " " + std::to_string(RowValue()));
    ClaimedLook();
    UserData::Instance()->SaveData();
    MoveNextReward();
    // Set before GetItem, which may end the hand-out at once; set afterwards, the state would stay
    // taken and block later claims.
    State().row = this;
    GetItem();
}

// Creates a bare row just to run GetItem over the saved list. True means that a hand-out was
// started, not that an item was granted: without a screen GetItem only logs and ends it.
bool RewardScrollItem::HandOutOwed(eng::GameObject* parent) {
    if (HandOutRunning() || UserData::OwedReward().empty()) return false;
    eng::GameObject* go = eng::GameObject::Create("OwedReward", parent);
    auto* row = go->AddComponent<RewardScrollItem>();
    State().row = row;
    eng::Debug::Log("Handing out the reward-list items still owed");
    row->GetItem();
    return true;
}

void RewardScrollItem::EndHandOut() {
    // Only the row that holds the state may release it, so a call from another row changes
    // nothing.
    if (State().row.get() == this) State().row = nullptr;
}

// Keeps the row's list in step with the owed one, box by box: an entry of 3 boxes takes three
// calls to go. Returning right after the erase matters, as the iterator is no longer valid.
void RewardScrollItem::BoxStored(const std::string& itemName) {
    for (auto it = ListObjReward.begin(); it != ListObjReward.end(); ++it) {
        if (it->strItemName != itemName) continue;
        if (--it->nItemCount <= 0) ListObjReward.erase(it);
        return;
    }
}

// Handles the front item and returns; the next call comes from the opener or from DelayReward.
// With nothing owed, or no screen, it releases the hand-out.
void RewardScrollItem::GetItem() {
    cOwedReward owed = UserData::OwedReward();
    if (owed.empty() || !host_) {
        if (!host_ && !owed.empty())
            eng::Debug::LogWarning("Reward items owed but no screen to hand them out");
        EndHandOut();
        return;
    }
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::ReceivePopupRewards);
    // A copy, because the entry is erased from owed below while its name and count are still
    // needed.
    const cOwedReward::Item item = owed.listItem.front();
    // A nameless item (a restored body can carry one) is dropped below like any unknown kind: left in
    // place it would hold back every item behind it.
    if (item.strItemName.empty()) eng::Debug::Log("item empty");
    PrizeMainRewardCtrl* opener =
        host_->objPrizePopUp ? host_->objPrizePopUp->GetComponent<PrizeMainRewardCtrl>() : nullptr;
    if (opener) opener->RewardItem = this;
    if (const BoxKind* k = BoxOf(item.strItemName)) {
        // The box is still on the owed list here, so giving up does not lose it.
        if (!opener || !opener->prizebox) {
            eng::Debug::LogError("Reward box not opened: this screen has no prize opener");
            EndHandOut();
            return;
        }
        // The opener is fully set up before it is shown and triggered, since its opening works
        // from these fields. The box leaves the owed list only in its StoreExtra, together with
        // the stored result.
        opener->prizebox->strBoxName = k->box;
        opener->strBoxAniPrize = k->open;
        opener->strBoxStopAni = k->stop;
        opener->strItemName = item.strItemName;
        host_->objPrizePopUp->SetActive(true);
        if (auto* a = host_->objPrizePopUp->GetComponent<eng::Animator>()) a->SetTrigger("Reward_NotIngame");
        return;
    }
    // Matches part of the name, and gold wins if a name holds both. Box names never get this far.
    const bool gold = item.strItemName.find(strGold) != std::string::npos;
    const bool cash = !gold && item.strItemName.find(strCash) != std::string::npos;
    {
        // The credit and the item off the owed list: one write.
        eng::PrefsBatch batch;
        // The whole entry goes at once, unlike a box entry, because its full amount is credited in
        // one step.
        owed.listItem.erase(owed.listItem.begin());
        if (gold) UserData::Instance()->SetCoin(item.nItemCount);
        if (cash) UserData::Instance()->SetJellyBean(item.nItemCount);
        UserData::set_OwedReward(owed);
        batch.Commit();
    }
    for (auto it = ListObjReward.begin(); it != ListObjReward.end(); ++it)
        if (it->strItemName == item.strItemName) {
            ListObjReward.erase(it);
            break;
        }
    if (!gold && !cash) {
        eng::Debug::LogWarning("Reward item " + item.strItemName + " is of no known kind; dropped");
        // The dropped item is already off the saved list, so each nested call has one item fewer
        // and the recursion ends.
        GetItem();
        return;
    }
    UserData::Instance()->SaveData();
    eng::Debug::Write(eng::LogLevel::Info, std::string("Grant reward list: ") +
                                               (gold ? "coins +" : "jellybeans +") +
                                               std::to_string(item.nItemCount));
    if (gold) {
        nRewardGold = item.nItemCount;
        SetTextItem(nRewardGold, "Gold_Received");
        PutOverlayHandler(MessageNames::kGetGold, &RewardScrollItem::GetGold);
    } else {
        nRewardCash = item.nItemCount;
        SetTextItem(nRewardCash, "JellyBean_Received");
        PutOverlayHandler(MessageNames::kGetCash, &RewardScrollItem::GetCash);
    }
}

// Clearing first leaves one handler on the button, so a tap continues the hand-out once. eventBtn
// keeps the handler for OnEnable to put back.
void RewardScrollItem::PutOverlayHandler(std::string_view method, void (RewardScrollItem::*fn)()) {
    eventBtn = eng::EventDelegate(this, std::string(method), [this, fn] { (this->*fn)(); });
    if (!RewardButton) return;
    eng::EventDelegate::Clear(RewardButton->onClick);
    eng::EventDelegate::Add(RewardButton->onClick, *eventBtn);
}

// Shows the amount on the overlay and sets the caller's field to 0. A key without a translation is
// shown as it is.
void RewardScrollItem::SetTextItem(int32_t& amount, const std::string& key) {
    if (amount == 0) return;
    std::string text = LanguageMgr::Instance()->GetLanguage(key).value_or(key);
    const std::string number = std::to_string(amount);
    // The search resumes behind the inserted number, so each {0} is replaced once: "{0} of {0}"
    // with 50 becomes "50 of 50".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    if (eng::UILabel* l = host_ ? host_->GetRewardMessage.get() : nullptr) l->set_text(text);
    Show(objGetReward.get(), true);
    amount = 0;
}

// GetItem has already credited and saved the coins; the tap only closes the overlay, plays the
// fly-in and moves on to the next item.
void RewardScrollItem::GetGold() {
    Show(objGetReward.get(), false);
    if (act_Gold_Animation) act_Gold_Animation();
    StartCoroutine(DelayReward());
}

void RewardScrollItem::GetCash() {
    Show(objGetReward.get(), false);
    if (act_JellyBean_Animation) act_JellyBean_Animation();
    StartCoroutine(DelayReward());
}

eng::Routine RewardScrollItem::DelayReward() {
    // Leaves the fly-in some time before GetItem brings up the next overlay or box, or ends the
    // hand-out.
    co_await eng::WaitForSeconds{kDelayReward};
    GetItem();
}
