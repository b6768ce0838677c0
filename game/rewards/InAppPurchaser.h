#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/Purchasing.h"
#include "save/cPurchaseLedger.h"

class BakeryMgr;

// The one purchase handler of the run: it lives across scenes, initialises the purchase service once the
// start-up's cloud read has ended, and grants every delivered purchase whether the store is open or not.
// Each transaction is granted once (the saved ledger remembers it) and acknowledged only once the grant is
// durable: at once without the cloud, else once a cloud commit carries it.
class InAppPurchaser : public eng::Component, public eng::StoreListener {
  public:
    static constexpr const char* productId1 = "jellybean_01";
    static constexpr const char* productId2 = "jellybean_02";
    static constexpr const char* productId3 = "jellybean_03";
    static constexpr const char* productId4 = "jellybean_04";
    static constexpr const char* productId5 = "jellybean_05";
    static constexpr const char* productId_cotton = "package_cotton";
    static constexpr const char* productId_coinqueen = "package_coinqueen";
    static constexpr const char* productId_candycorn = "package_candycorn";

    static InAppPurchaser* Instance();
    void Awake() override;
    void Update() override;

    // Starts the service's initialisation unless it already ran in this run.
    void InitializePurchasing();
    bool IsInitialized() const { return storeController != nullptr && extensionProvider != nullptr; }

    void BuyProduct_1() { BuyProductID(productId1); }
    void BuyProduct_2() { BuyProductID(productId2); }
    void BuyProduct_3() { BuyProductID(productId3); }
    void BuyProduct_4() { BuyProductID(productId4); }
    void BuyProduct_5() { BuyProductID(productId5); }
    void BuyProduct_PackageCotton() { BuyProductID(productId_cotton); }
    void BuyProduct_PackageCandyCorn() { BuyProductID(productId_candycorn); }
    void BuyProduct_PackageCoinQueen() { BuyProductID(productId_coinqueen); }
    void RestorePurchase();
    void BuyProductID(const std::string& productId);

    // The package got pop-up's OK.
    void GetCharacter();
    // Takes a bought package's card out of the store's carousel.
    void DeleteLimitPack(int32_t charID);

    int32_t PackageJellyBean = 0;

    // The service's answers.
    void OnInitializeFailed(eng::InitializationFailureReason reason) override;
    eng::PurchaseProcessingResult ProcessPurchase(const eng::Product& purchased) override;
    void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override;
    void OnInitialized(eng::PurchaseController& controller, eng::PurchaseExtensions& extensions) override;

    // The character key a package unlocks; empty for any other product.
    static std::string PackageCharKey(const std::string& productId);
    static bool IsBundle(const std::string& productId);
    static bool IsProduct(const std::string& productId) {
        return IsBundle(productId) || !PackageCharKey(productId).empty();
    }

  private:
    struct Grant {
        int64_t jellybeans = 0;
        int32_t charID = 0;  // the package's character, 0 for a bundle
        bool charGot = false;
    };
    // Writes the grant and its ledger entry together; false when the write failed.
    bool WriteGrant(const std::string& transaction, Grant& grant);
    void Acknowledge(const eng::Product& product);
    void ShowGrant(const std::string& productId, const Grant& grant);
    BakeryMgr* Bakery();

    // The service's objects for the run (not owned).
    eng::PurchaseController* storeController = nullptr;
    eng::PurchaseExtensions* extensionProvider = nullptr;
    bool initStarted_ = false;
    eng::Ref<BakeryMgr> bakerMgr;
    // Granted in this run while the store could not be written: logged and acknowledged once a later
    // write lands (retried every kRetrySeconds); a kill before that loses the grant and leaves it open.
    struct Unwritten {
        eng::Product product;
        std::string line;
    };
    std::vector<Unwritten> unwritten_;
    float retryIn_ = 0;
    static constexpr float kRetrySeconds = 5.f;
    bool IsUnwritten(const std::string& transaction) const;
    // Granted and waiting for the cloud commit that acknowledges them. The ledger keeps only its newest
    // entries, so no more than kMaxOpenGrants may wait at once: further purchases wait for a redelivery.
    std::unordered_set<std::string> awaiting_;
    bool redeliverLater_ = false;
    void RedeliverHeldBack();
    static constexpr size_t kMaxOpenGrants = cPurchaseLedger::kLimit / 2;
};
