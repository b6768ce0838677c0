/*
 * Builds the local service back ends around one shared queue and one shared overlay list, and
 * drives both from the engine's phases. The static Instance accessors all pass through Get, so the
 * first use of a service can install the module.
 */
#include "engine/services/ServicesModule.h"

#include "engine/core/Debug.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalPurchasing.h"

namespace eng {

namespace {
std::filesystem::path ServicesDir(const EngineConfig& config) {
    // An empty data folder stays empty here instead of becoming a relative "services" path.
    return config.dataDir.empty() ? std::filesystem::path{} : config.dataDir / "services";
}
}  // namespace

ServicesModule::ServicesModule(const EngineConfig& config) {
    overlays_.set_interactive(!config.headless);
    auto dir = ServicesDir(config);
    // The back ends are handed queue_ and overlays_, which are declared before them and so are
    // destroyed after them.
    games_ = std::make_unique<LocalGamesService>(dir, queue_, overlays_);
    purchasing_ = std::make_unique<LocalPurchasing>(dir, queue_, overlays_);
    purchasing_->set_korean(config.systemLanguage == "Korean");
    adverts_ = std::make_unique<LocalAdverts>(queue_, overlays_);
}

// Defined here because the unique_ptr members need the complete back end types, which the header
// only forward-declares.
ServicesModule::~ServicesModule() = default;

void ServicesModule::Install(Engine& engine) {
    if (!engine.GetModule<ServicesModule>()) engine.AddModule<ServicesModule>(engine.config());
}

ServicesModule& ServicesModule::Get() {
    Engine& e = Engine::Get();
    if (auto* m = e.GetModule<ServicesModule>()) return *m;
    return *e.AddModule<ServicesModule>(e.config());
}

void ServicesModule::InputPhase() {
    queue_.Deliver();
}

void ServicesModule::AnimationPhase(float, float unscaledDt) {
    overlays_.Tick(unscaledDt);
}

GamesService& GamesService::Instance() {
    return ServicesModule::Get().localGames();
}

Purchasing& Purchasing::Instance() {
    return ServicesModule::Get().localPurchasing();
}

Adverts& Adverts::Instance() {
    return ServicesModule::Get().localAdverts();
}

}  // namespace eng
