#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/Purchasing.h"

namespace eng {

class ServiceQueue;
class ServiceOverlays;

// The purchase service of this machine. In the window every purchase asks the player through a confirmation
// overlay; in tests the outcomes come from a script; headless with nothing scripted a purchase fails as
// unavailable. Purchases bought but not acknowledged are kept in <dir>/purchases.json.
class LocalPurchasing : public Purchasing, public PurchaseController, public PurchaseExtensions {
  public:
    // Open purchases handed over again per frame.
    static constexpr size_t kDeliveriesPerFrame = 16;

    struct Outcome {
        bool success = true;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };

    LocalPurchasing(std::filesystem::path dir, ServiceQueue& queue, ServiceOverlays& overlays);

    void Initialize(StoreListener& listener, const Object& owner,
                    std::vector<ProductDefinition> products) override;
    using Purchasing::Initialize;
    const std::vector<Product>& products() const override { return products_; }
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // Scripting for tests: the outcomes of the next purchases, in order, and of the next initialisation.
    void ScriptPurchase(Outcome outcome) { script_.push_back(outcome); }
    void ScriptSuccess() { ScriptPurchase({true, PurchaseFailureReason::Unknown}); }
    void ScriptFailure(PurchaseFailureReason reason) { ScriptPurchase({false, reason}); }
    void ScriptInitializeFailure(InitializationFailureReason reason) { initFailure_ = reason; }
    // The outcome of every purchase with nothing scripted (headless runs that script the whole run).
    void set_defaultOutcome(std::optional<Outcome> o) { defaultOutcome_ = o; }
    bool initialized() const { return initialized_; }
    // The confirmation box speaks the phone's language, as the platform's own screen does.
    void set_korean(bool on) { korean_ = on; }
    // What the confirmation box asks of a product.
    std::string Question(const Product& product) const;
    // Transactions bought and not yet acknowledged.
    std::vector<std::string> UnacknowledgedProducts() const;

  private:
    bool korean_ = false;
    struct Pending {
        std::string transaction;
        std::string product;
    };
    StoreListener* Listener() const;
    void Load();
    void Save();
    void Finish(const std::string& productId, Outcome outcome);
    void Deliver(const Pending& p);
    // Queues every open purchase to be handed over again; a few go each frame (DeliverSome), so that
    // however many are open the start and each frame stay short.
    void RedeliverPending();
    void DeliverSome();

    std::filesystem::path file_;
    ServiceQueue& queue_;
    ServiceOverlays& overlays_;
    StoreListener* listener_ = nullptr;
    std::shared_ptr<LifeToken> listenerLife_;
    std::vector<Product> products_;
    bool initialized_ = false;
    bool inFlight_ = false;
    std::optional<InitializationFailureReason> initFailure_;
    std::deque<Outcome> script_;
    std::optional<Outcome> defaultOutcome_;
    std::vector<Pending> pending_;
    uint64_t nextTransaction_ = 1;         // purchases made so far, plus one; the ids themselves are random
    std::vector<std::string> delivering_;  // transactions handed over and not yet answered this frame
    std::deque<std::string> redeliver_;    // transactions queued to be handed over again
    std::unordered_set<std::string> queued_;
    bool pumping_ = false;   // the next frame's DeliverSome is posted
    bool holdSave_ = false;  // inside DeliverSome: one write of the file for all its confirmations
    bool saveHeld_ = false;
    std::vector<std::function<void(bool)>> restoreDone_;  // answered once the queue is empty
};

}  // namespace eng
