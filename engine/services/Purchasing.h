#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;  // the id in the platform's store; the id itself when empty
    ProductType type = ProductType::Consumable;
    // The product's listing in the platform's store, as its purchase screen shows it: a name and a price.
    std::string title = {};
    std::string price = {};
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string transactionID;  // set on a product handed to ProcessPurchase
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
// Pending: the game has not granted the purchase yet; it is delivered again until confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(InitializationFailureReason r);
std::string_view ToString(PurchaseFailureReason r);

class PurchaseController {
  public:
    virtual ~PurchaseController() = default;
    virtual const std::vector<Product>& products() const = 0;
    virtual const Product* WithID(const std::string& id) const = 0;
    // The outcome arrives later through ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Acknowledges a purchase answered Pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class PurchaseExtensions {
  public:
    virtual ~PurchaseExtensions() = default;
    // Delivers the purchases not yet acknowledged again through ProcessPurchase, then answers.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

// What the game implements to hear from the purchase service; all calls come on later frames.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(PurchaseController& controller, PurchaseExtensions& extensions) = 0;
};

// The in-app purchase service. A purchase the listener did not answer Complete (or that could not be
// delivered because the listener was gone) is delivered again at the next initialisation.
class Purchasing {
  public:
    virtual ~Purchasing() = default;
    static Purchasing& Instance();

    // `listener` is usually a component; the service stops talking to it once `owner` is destroyed.
    virtual void Initialize(StoreListener& listener, const Object& owner,
                            std::vector<ProductDefinition> products) = 0;
    template <class T>
    void Initialize(T* component, std::vector<ProductDefinition> products) {
        Initialize(static_cast<StoreListener&>(*component), static_cast<const Object&>(*component),
                   std::move(products));
    }
};

}  // namespace eng
