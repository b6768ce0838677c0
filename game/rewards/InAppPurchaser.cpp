/*
 * Sells jellybean bundles and character packages, and turns each delivered purchase into a saved
 * grant. ProcessPurchase writes the goods and the transaction id in one batch, then Acknowledge
 * confirms the purchase to the store, outside the isJenkins case only after the cloud save
 * commits. Until then the transaction sits in awaiting_, or in unwritten_ if the local save
 * failed, which Update retries. Purchases over the limit of open grants stay pending and are asked
 * for again once both are empty.
 */
#include "rewards/InAppPurchaser.h"

#include <algorithm>

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/MessageNames.h"
#include "common/PlayGSSwitch.h"
#include "common/SoundMgr.h"
#include "data/DataMgr.h"
#include "data/InappData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "rewards/BakeryMgr.h"
#include "rewards/LimitPackCtrl.h"
#include "rewards/StoreGetPopUpCtrl.h"
#include "rewards/StoreJellyGold.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {

const std::vector<std::string>& ProductIds() {
    static const std::vector<std::string> ids = {
        InAppPurchaser::productId1,          InAppPurchaser::productId2,
        InAppPurchaser::productId3,          InAppPurchaser::productId4,
        InAppPurchaser::productId5,          InAppPurchaser::productId_cotton,
        InAppPurchaser::productId_candycorn, InAppPurchaser::productId_coinqueen};
    return ids;
}

// Null when the table is not loaded or has no such product, so callers must check before reading
// the row.
const InappData::InAppDataClass* Row(const std::string& productId) {
    InappData* table = DataMgr::Instance()->DataInapp.get();
    return table ? table->dicData.Find(productId) : nullptr;
}

// The product as its store card shows it, in the phone's language, as the platform's purchase screen
// speaks it: the jellybeans it gives (after the package's dessert) and the card's price.
eng::ProductDefinition Listed(const std::string& id) {
    eng::ProductDefinition d{id, id, eng::ProductType::Consumable};
    const InappData::InAppDataClass* row = Row(id);
    // A product without a row is still registered, with its id and type but no title or price set
    // here.
    if (!row) return d;
    const std::string code = ComMethod::WonPrices() ? "KOR" : "ENG";
    auto words = [&](const std::string& key) { return LanguageMgr::Lookup(key, code).value_or(""); };
    d.title = LanguageMgr::Fill(words("Store_JellyBean_Count"), row->JellyBean);
    // For productId_cotton the key is CharName_CottonCandy, so the title becomes that character's
    // words, a plus sign and the jellybean count. A bundle has an empty key and keeps the count
    // alone.
    if (const std::string dessert = InAppPurchaser::PackageCharKey(id); !dessert.empty())
        d.title = words(dessert) + " + " + d.title;
    d.price = LimitPackCtrl::PriceText(id);
    return d;
}

}  // namespace

InAppPurchaser* InAppPurchaser::Instance() {
    return eng::SingletonInstance<InAppPurchaser>("InAppPurchaser", true);
}

void InAppPurchaser::Awake() {
    // The open grants in awaiting_ and unwritten_ live in this object, so it has to survive scene
    // changes.
    eng::DontDestroyOnLoad(gameObject());
}

// An empty result means the product is not a package. The strings serve both as language keys and
// as the names given to FindCharID, so their uneven spelling, such as the space in "CharName_Candy
// corn", must match the data.
std::string InAppPurchaser::PackageCharKey(const std::string& productId) {
    if (productId == productId_cotton) return "CharName_CottonCandy";
    if (productId == productId_candycorn) return "CharName_Candy corn";
    if (productId == productId_coinqueen) return "CharName_Coin_queen";
    return {};
}

bool InAppPurchaser::IsBundle(const std::string& productId) {
    for (const char* id : {productId1, productId2, productId3, productId4, productId5})
        if (productId == id) return true;
    return false;
}

void InAppPurchaser::InitializePurchasing() {
    // The flag covers the time between the request and its answer, when a second store visit would
    // otherwise initialize again.
    if (IsInitialized() || initStarted_) return;
    initStarted_ = true;
    std::vector<eng::ProductDefinition> products;
    for (const auto& id : ProductIds())
        products.push_back(Listed(id));
    eng::Purchasing::Instance().Initialize(this, std::move(products));
}

void InAppPurchaser::OnInitialized(eng::PurchaseController& controller, eng::PurchaseExtensions& extensions) {
    eng::Debug::Log("OnInitialized : PASS");
    // From here on Acknowledge can confirm purchases and RedeliverHeldBack can ask for the held
    // ones; both do without the store while these are null.
    storeController = &controller;
    extensionProvider = &extensions;
}

void InAppPurchaser::OnInitializeFailed(eng::InitializationFailureReason reason) {
    eng::Debug::Log("OnInitializeFailed InitializationFailureReason:" + std::string(eng::ToString(reason)));
    // A later store visit may try again.
    initStarted_ = false;
}

// This only starts a purchase. Its outcome arrives later through ProcessPurchase or
// OnPurchaseFailed.
void InAppPurchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        eng::Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const eng::Product* product = storeController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        eng::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    eng::Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
    storeController->InitiatePurchase(*product);
}

void InAppPurchaser::RestorePurchase() {
    if (!IsInitialized()) {
        eng::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Only the phone platforms with a restore have one; this build runs on none of them.
    eng::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// Complete is returned only for a transaction found in the ledger and no longer open. Every other
// path answers Pending, so the store keeps the purchase open.
eng::PurchaseProcessingResult InAppPurchaser::ProcessPurchase(const eng::Product& purchased) {
    const std::string& id = purchased.definition.id;
    const std::string& transaction = purchased.transactionID;
    eng::Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");

    // Both open states are tested before the ledger because WriteGrant has already added their ids
    // to it. With the ledger first, a repeated delivery would be answered Complete while its save
    // or cloud commit is still outstanding.
    if (IsUnwritten(transaction)) {
        eng::Debug::LogWarning("Purchase " + id + " id=" + transaction +
                               " was granted but not saved yet; it is acknowledged once saved");
        return eng::PurchaseProcessingResult::Pending;
    }
    if (awaiting_.contains(transaction)) return eng::PurchaseProcessingResult::Pending;
    // An id the ledger cannot hold could not be recognised on a second delivery, so it must not
    // lead to a grant.
    if (!cPurchaseLedger::FitsId(transaction)) {
        eng::Debug::LogError("Purchase " + id + " with a transaction id of " +
                             std::to_string(transaction.size()) + " characters (over " +
                             std::to_string(cPurchaseLedger::kIdLimit) + "): nothing granted, left open");
        return eng::PurchaseProcessingResult::Pending;
    }
    if (UserData::PurchaseLedger().Contains(transaction)) {
        eng::Debug::Log("Purchase " + id + " id=" + transaction + " already granted");
        return eng::PurchaseProcessingResult::Complete;
    }
    const InappData::InAppDataClass* row = Row(id);
    const bool known = IsBundle(id) || !PackageCharKey(id).empty();
    // An empty transaction id is refused as well, since the ledger could not tell one such
    // purchase from the next.
    if (!known || !row || transaction.empty()) {
        eng::Debug::LogError("Purchase of an unknown product '" + id + "' id=" + transaction +
                             ": nothing granted, left open");
        return eng::PurchaseProcessingResult::Pending;
    }

    // Both kinds of open grant count towards one limit: two awaiting and one unwritten make three.
    // The flag also keeps the log to one line until the held purchases are asked for again.
    if (awaiting_.size() + unwritten_.size() >= kMaxOpenGrants) {
        if (!redeliverLater_)
            eng::Debug::Log("Purchase " + id + " id=" + transaction +
                            " waits: " + std::to_string(awaiting_.size() + unwritten_.size()) +
                            " grants are not acknowledged yet");
        redeliverLater_ = true;
        return eng::PurchaseProcessingResult::Pending;
    }

    Grant grant;
    grant.jellybeans = row->JellyBean;
    if (!IsBundle(id)) {
        grant.charID = UserData::Instance()->FindCharID(PackageCharKey(id));
        // Kept beyond this call because GetCharacter reads it when the pop-up's button is pressed.
        PackageJellyBean = row->JellyBean;
    }
    // The log line is built after the write because WriteGrant sets charGot.
    const bool written = WriteGrant(transaction, grant);
    std::string line =
        "Grant " + id + " id=" + transaction + ": jellybeans +" + std::to_string(grant.jellybeans);
    if (grant.charGot) line += ", " + PackageCharKey(id) + " Get";
    if (!written) {
        // The goods are already in memory, so only the product and its log line are kept. Update
        // saves and acknowledges them but must not grant again.
        unwritten_.push_back({purchased, line});
        retryIn_ = kRetrySeconds;
        eng::Debug::LogError("Purchase " + id + " id=" + transaction +
                             ": the grant could not be saved yet; it stays open until it is");
        return eng::PurchaseProcessingResult::Pending;
    }
    eng::Debug::Write(eng::LogLevel::Info, line);

    // User data is saved before Acknowledge starts waiting for the cloud commit; Update keeps the
    // same order.
    UserData::Instance()->SaveData();
    Acknowledge(purchased);
    ShowGrant(id, grant);
    // Pending even on success, because confirming is left to Acknowledge. Complete here would
    // close the purchase before the cloud commit.
    return eng::PurchaseProcessingResult::Pending;
}

// One batch carries the jellybeans, the character and the ledger id, so the goods are not saved
// without the record that blocks a second grant. False means the save failed, not that the values
// were taken back; calling again for the same transaction would add the goods twice.
bool InAppPurchaser::WriteGrant(const std::string& transaction, Grant& grant) {
    eng::PrefsBatch batch;
    UserData* user = UserData::Instance();
    user->SetJellyBean(grant.jellybeans);
    // A charID of 0 stands for no character, and then only the jellybeans are given.
    if (grant.charID != 0) grant.charGot = user->Change_UnLock_To_Get(grant.charID);
    cPurchaseLedger ledger = UserData::PurchaseLedger();
    ledger.Add(transaction);
    UserData::set_PurchaseLedger(ledger);
    return batch.Commit();
}

bool InAppPurchaser::IsUnwritten(const std::string& transaction) const {
    return std::any_of(unwritten_.begin(), unwritten_.end(),
                       [&](const Unwritten& u) { return u.product.transactionID == transaction; });
}

void InAppPurchaser::Update() {
    if (unwritten_.empty()) return;
    // If some other save has succeeded in the meantime, the countdown is skipped and the grants
    // are settled at once.
    if (!eng::PlayerPrefs::saved()) {
        // Unscaled time keeps the retries running while the game's time scale is zero.
        retryIn_ -= eng::Time::unscaledDeltaTime();
        if (retryIn_ > 0) return;
        retryIn_ = kRetrySeconds;
        eng::PlayerPrefs::Save();
        if (!eng::PlayerPrefs::saved()) return;
    }
    // A later write has landed, and with it every grant held in memory.
    auto landed = std::move(unwritten_);
    // Emptied before the acknowledgements, because RedeliverHeldBack does nothing while unwritten_
    // has entries.
    unwritten_.clear();
    for (const Unwritten& u : landed)
        eng::Debug::Write(eng::LogLevel::Info, u.line);
    UserData::Instance()->SaveData();
    for (const Unwritten& u : landed)
        Acknowledge(u.product);
    // Needed when isJenkins is true, since Acknowledge then confirms directly and no callback
    // makes this call.
    RedeliverHeldBack();
}

void InAppPurchaser::Acknowledge(const eng::Product& product) {
    if (PlayGSSwitch::isJenkins()) {
        if (storeController) storeController->ConfirmPendingPurchase(product);
        return;
    }
    awaiting_.insert(product.transactionID);
    // The commit may come after this component is gone, so the life token is tested before any
    // member is touched. The product is captured by value because the caller's reference may have
    // ended by then.
    UserDataCloud::Instance()->WhenCommitted([life = lifeToken(), this, product] {
        if (!life->alive) return;
        awaiting_.erase(product.transactionID);
        if (!storeController) return;
        eng::Debug::Log("Purchase " + product.definition.id + " id=" + product.transactionID +
                        " is in the cloud save: acknowledged");
        storeController->ConfirmPendingPurchase(product);
        RedeliverHeldBack();
    });
}

// Purchases held back while too many grants waited are handed over again once none waits.
void InAppPurchaser::RedeliverHeldBack() {
    if (!redeliverLater_ || !awaiting_.empty() || !unwritten_.empty() || !extensionProvider) return;
    // Cleared before the request, because redelivered purchases go through ProcessPurchase, which
    // may hit the limit and set the flag again. Clearing it afterwards could lose that.
    redeliverLater_ = false;
    extensionProvider->RestoreTransactions({});
}

// Outside the store there is nothing to show: the grant stands all the same.
void InAppPurchaser::ShowGrant(const std::string& productId, const Grant& grant) {
    StoreJellyGold* jelly = StoreJellyGold::Find();
    if (IsBundle(productId)) {
        if (jelly) jelly->PlayJellyBean(grant.jellybeans);
        return;
    }
    BakeryMgr* bakery = Bakery();
    // A package needs the bakery for its display, so without one not even the store's pop-up
    // appears.
    if (!bakery) return;
    // Only the id is tested, so the pack is removed even when charGot is false.
    if (grant.charID != 0) DeleteLimitPack(grant.charID);
    if (bakery->objLimitCharPopUp && bakery->objLimitCharPopUp->activeSelf())
        bakery->objLimitCharPopUp->SetActive(false);
    eng::GameObject* popUp = jelly ? jelly->objGetPopUp.get() : nullptr;
    auto* got = popUp ? popUp->GetComponent<StoreGetPopUpCtrl>() : nullptr;
    if (!got) return;
    // A bundle plays its jellybeans at once, while a package waits until this button calls
    // GetCharacter.
    got->SetButton(
        eng::EventDelegate(this, std::string(MessageNames::kGetCharacter), [this] { GetCharacter(); }));
    got->SetMessageLabel("PopUp_purchase");
    popUp->SetActive(true);
}

// Grants nothing: WriteGrant has already added the jellybeans, and this passes on the latest
// package's amount for the animation and closes the pop-up.
void InAppPurchaser::GetCharacter() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Decision);
    if (StoreJellyGold* jelly = StoreJellyGold::Find()) {
        jelly->LnJellyCount = PackageJellyBean;
        jelly->PlayJellyBeanAnimation();
        if (jelly->objGetPopUp) jelly->objGetPopUp->SetActive(false);
    }
}

// There is nothing to take back, as goods are given only in ProcessPurchase.
void InAppPurchaser::OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) {
    eng::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                    "', PurchaseFailureReason: " + std::string(eng::ToString(reason)));
}

void InAppPurchaser::DeleteLimitPack(int32_t charID) {
    if (BakeryMgr* bakery = Bakery()) bakery->RemovePack(charID);
}

BakeryMgr* InAppPurchaser::Bakery() {
    // Looked up again whenever the kept ref is empty. The result can still be null, so callers
    // must check it.
    if (!bakerMgr) bakerMgr = BakeryMgr::Find();
    return bakerMgr.get();
}
