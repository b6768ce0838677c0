/*
 * Runs a store without a payment platform: a script, a default outcome or a confirmation overlay
 * decides each purchase, and results reach the listener through work posted to the service queue.
 * A successful purchase is first recorded in pending_ and written to purchases.json, then handed
 * to ProcessPurchase, and leaves the list once confirmed. What is still open is handed over again
 * after an initialisation or a restore, a few per frame. Initialize must have taken effect before
 * a purchase or restore can succeed, since its posted work fills products_ and sets initialized_.
 */
#include "engine/services/LocalPurchasing.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/services/ServiceFile.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServiceQueue.h"

namespace eng {

namespace {

// Drawn from the system, not the game's seeded generator: ids must stay unique across runs even when
// purchases.json (and with it the count) is lost, or a new purchase would read as one already granted.
std::string NewTransactionId() {
    std::random_device rd;
    std::string id = "local-";
    // Four 32-bit draws, each padded to eight hex digits (42 gives "0000002a"), so the part after
    // "local-" is 32 digits long; part holds eight and the terminator.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(rd()));
        id += part;
    }
    return id;
}

}  // namespace

std::string_view ToString(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

std::string_view ToString(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

LocalPurchasing::LocalPurchasing(std::filesystem::path dir, ServiceQueue& queue, ServiceOverlays& overlays)
    : file_(dir.empty() ? std::filesystem::path{} : dir / "purchases.json"),
      queue_(queue),
      overlays_(overlays) {
    // An empty dir leaves file_ empty, and Load and Save then do nothing: purchases live in memory
    // only.
    Load();
}

void LocalPurchasing::Load() {
    if (file_.empty()) return;
    auto j = ServiceFile::Load(file_);
    if (!j) return;
    bool ok = j->contains("pending") && (*j)["pending"].is_array() && j->contains("nextTransaction") &&
              (*j)["nextTransaction"].is_number_unsigned();
    // Entries are gathered here first, so one malformed entry rejects the whole file and pending_
    // and nextTransaction_ keep their initial values.
    std::vector<Pending> loaded;
    if (ok)
        for (auto& p : (*j)["pending"]) {
            if (!p.is_object() || !p.contains("transaction") || !p["transaction"].is_string() ||
                !p.contains("product") || !p["product"].is_string()) {
                ok = false;
                break;
            }
            loaded.push_back({p["transaction"].get<std::string>(), p["product"].get<std::string>()});
        }
    if (!ok) {
        // Moved out of the way because the next Save would write over it.
        ServiceFile::SetAside(file_, "does not hold purchases");
        return;
    }
    pending_ = std::move(loaded);
    nextTransaction_ = (*j)["nextTransaction"].get<uint64_t>();
}

void LocalPurchasing::Save() {
    if (file_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (auto& p : pending_)
        list.push_back({{"transaction", p.transaction}, {"product", p.product}});
    ServiceFile::Save(file_, nlohmann::json{{"nextTransaction", nextTransaction_}, {"pending", list}});
}

// Posted work asks here when it runs, not when it is posted, because the owner may be destroyed in
// between; listener_ must not be used without this check.
StoreListener* LocalPurchasing::Listener() const {
    return listenerLife_ && listenerLife_->alive ? listener_ : nullptr;
}

// One entry per transaction: a product bought twice and not yet confirmed is listed twice.
std::vector<std::string> LocalPurchasing::UnacknowledgedProducts() const {
    std::vector<std::string> out;
    for (auto& p : pending_)
        out.push_back(p.product);
    return out;
}

void LocalPurchasing::Initialize(StoreListener& listener, const Object& owner,
                                 std::vector<ProductDefinition> definitions) {
    listener_ = &listener;
    listenerLife_ = owner.lifeToken();
    // A scripted failure is used up by one initialisation, and it takes precedence over the empty
    // product list.
    auto failure = initFailure_;
    initFailure_.reset();
    if (!failure && definitions.empty()) failure = InitializationFailureReason::NoProductsAvailable;
    if (failure) {
        queue_.Post([this, r = *failure] {
            if (auto* l = Listener()) l->OnInitializeFailed(r);
        });
        return;
    }
    queue_.Post([this, definitions = std::move(definitions)] {
        // The old products stay visible until this runs; pointers obtained from WithID end here.
        products_.clear();
        for (auto d : definitions) {
            if (d.storeSpecificId.empty()) d.storeSpecificId = d.id;
            products_.push_back({d, true, {}});
        }
        initialized_ = true;
        auto* l = Listener();
        if (!l) return;
        // Comes before the redelivery so that the listener has its controller when the first
        // ProcessPurchase arrives.
        l->OnInitialized(*this, *this);
        RedeliverPending();
    });
}

const Product* LocalPurchasing::WithID(const std::string& id) const {
    for (auto& p : products_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

void LocalPurchasing::InitiatePurchase(const Product& product) {
    std::string id = product.definition.id;
    if (!initialized_ || !WithID(id)) {
        Finish(id, {false, initialized_ ? PurchaseFailureReason::ProductUnavailable
                                        : PurchaseFailureReason::PurchasingUnavailable});
        return;
    }
    if (inFlight_) {
        // The answer to the purchase already running is still to come; this one fails on its own.
        Product copy = *WithID(id);
        // Posted directly, not through Finish, which would clear inFlight_ while the other
        // purchase still runs.
        queue_.Post([this, copy] {
            if (auto* l = Listener())
                l->OnPurchaseFailed(copy, PurchaseFailureReason::ExistingPurchasePending);
        });
        return;
    }
    inFlight_ = true;
    // The script comes first, then the default, then the player. With one scripted success and a
    // failing default, the first purchase succeeds and the second fails.
    if (!script_.empty()) {
        Outcome o = script_.front();
        script_.pop_front();
        Finish(id, o);
    } else if (defaultOutcome_) {
        Finish(id, *defaultOutcome_);
    } else if (overlays_.interactive()) {
        overlays_.Show({korean_ ? "구매" : "Purchase",
                        Question(*WithID(id)),
                        {korean_ ? "구매" : "Buy", korean_ ? "취소" : "Cancel"},
                        -1,
                        1,
                        [this, id](int button) {
                            Finish(id, button == 0 ? Outcome{true, PurchaseFailureReason::Unknown}
                                                   : Outcome{false, PurchaseFailureReason::UserCancelled});
                        }});
    } else {
        Debug::LogWarning("Purchases: no scripted result for \"" + id + "\"");
        Finish(id, {false, PurchaseFailureReason::PurchasingUnavailable});
    }
}

std::string LocalPurchasing::Question(const Product& product) const {
    const ProductDefinition& d = product.definition;
    // A product without a title is named by its quoted id. Title "Coins" with price "$1" asks "Buy
    // Coins for $1?"; without a price it asks "Buy Coins?".
    const std::string name = d.title.empty() ? "\"" + d.id + "\"" : d.title;
    if (korean_) {
        const std::string ask = d.price.empty() ? "구매할까요?" : d.price + "에 구매할까요?";
        return name + "\n" + ask + "\n(로컬 스토어: 실제로 결제되지 않아요)";
    }
    const std::string ask = d.price.empty() ? "Buy " + name + "?" : "Buy " + name + " for " + d.price + "?";
    return ask + "\n(local store: no money is spent)";
}

void LocalPurchasing::Finish(const std::string& productId, Outcome outcome) {
    if (!outcome.success) {
        const Product* p = WithID(productId);
        // OnPurchaseFailed needs a Product even for an id the store does not know, so one is built
        // from the id and marked as not available.
        Product copy = p ? *p : Product{{productId, productId, ProductType::Consumable}, false, {}};
        queue_.Post([this, copy, reason = outcome.reason] {
            inFlight_ = false;
            if (auto* l = Listener()) l->OnPurchaseFailed(copy, reason);
        });
        return;
    }
    // Kept before it is handed over, so that a crash in between never loses a paid purchase.
    ++nextTransaction_;
    Pending p{NewTransactionId(), productId};
    pending_.push_back(p);
    Save();
    queue_.Post([this, p] {
        // Cleared before the delivery, so the listener may start its next purchase from inside
        // ProcessPurchase.
        inFlight_ = false;
        Deliver(p);
    });
}

void LocalPurchasing::Deliver(const Pending& p) {
    auto* l = Listener();
    const Product* known = WithID(p.product);
    if (!l || !known) return;  // stays unacknowledged until an initialisation can deliver it
    // Settled meanwhile (a restore or an initialisation delivered it first): never granted twice.
    bool pending = std::any_of(pending_.begin(), pending_.end(),
                               [&](const Pending& q) { return q.transaction == p.transaction; });
    if (!pending) return;
    // A transaction whose ProcessPurchase is still running is not handed over a second time.
    if (std::find(delivering_.begin(), delivering_.end(), p.transaction) != delivering_.end()) return;
    Product copy = *known;
    copy.transactionID = p.transaction;
    delivering_.push_back(p.transaction);
    PurchaseProcessingResult r = l->ProcessPurchase(copy);
    delivering_.erase(std::find(delivering_.begin(), delivering_.end(), p.transaction));
    // Answering Pending leaves the entry in pending_ for a later confirmation or redelivery. If
    // the listener confirmed it during the call, this finds nothing and does no harm.
    if (r == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(copy);
}

void LocalPurchasing::RedeliverPending() {
    // queued_ mirrors redeliver_, so a second restore while the first is still running adds no
    // transaction twice.
    for (auto& p : pending_)
        if (queued_.insert(p.transaction).second) redeliver_.push_back(p.transaction);
    if (!pumping_) DeliverSome();  // else the next frame's share is already on its way
}

// Hands over up to kDeliveriesPerFrame queued transactions, then posts itself for the rest. With
// 40 open purchases, three runs take 16, 16 and 8, and waiting restores are answered after the
// third. A transaction settled meanwhile still counts towards the share.
void LocalPurchasing::DeliverSome() {
    holdSave_ = true;
    for (size_t n = 0; n < kDeliveriesPerFrame && !redeliver_.empty(); ++n) {
        const std::string transaction = redeliver_.front();
        redeliver_.pop_front();
        queued_.erase(transaction);
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const Pending& p) { return p.transaction == transaction; });
        if (it == pending_.end()) continue;  // settled meanwhile
        // Copied because a confirmation during the delivery erases from pending_, which would
        // leave the iterator invalid.
        const Pending copy = *it;
        Deliver(copy);
    }
    holdSave_ = false;
    if (saveHeld_) {
        saveHeld_ = false;
        Save();
    }
    if (!redeliver_.empty()) {
        if (!pumping_) {
            pumping_ = true;
            queue_.Post([this] {
                pumping_ = false;
                DeliverSome();
            });
        }
        return;
    }
    // The callbacks are taken out of the member before any of them runs. Their true means that the
    // queue has been worked through, not that each purchase was confirmed.
    auto answers = std::move(restoreDone_);
    restoreDone_.clear();
    for (auto& done : answers)
        done(true);
}

void LocalPurchasing::ConfirmPendingPurchase(const Product& product) {
    // Matched by transaction, not product id, since one product can have several open purchases.
    // An unknown or already confirmed transaction is ignored.
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Pending& p) { return p.transaction == product.transactionID; });
    if (it == pending_.end()) return;
    pending_.erase(it);
    // A confirmation the file has not caught up with is delivered again after a kill, and found granted.
    if (holdSave_)
        saveHeld_ = true;
    else
        Save();
}

void LocalPurchasing::RestoreTransactions(std::function<void(bool)> done) {
    queue_.Post([this, done = std::move(done)] {
        // Checked when the posted work runs, so an initialisation that completes before then still
        // counts.
        if (!initialized_) {
            if (done) done(false);
            return;
        }
        if (done) restoreDone_.push_back(done);
        RedeliverPending();
    });
}

}  // namespace eng
