#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServiceQueue.h"

namespace eng {

class LocalGamesService;
class LocalPurchasing;
class LocalAdverts;

// Owns the service back ends of the run and delivers their completions, one batch per frame in the input
// phase. The local back ends keep their files in <data dir>/services.
class ServicesModule : public EngineModule {
  public:
    explicit ServicesModule(const EngineConfig& config);
    ~ServicesModule() override;
    // The module of the running engine; installed on first use if the engine start did not.
    static ServicesModule& Get();
    static void Install(Engine& engine);

    void InputPhase() override;
    void AnimationPhase(float dt, float unscaledDt) override;
    int order() const override { return -50; }

    ServiceQueue& queue() { return queue_; }
    ServiceOverlays& overlays() { return overlays_; }
    LocalGamesService& localGames() { return *games_; }
    LocalPurchasing& localPurchasing() { return *purchasing_; }
    LocalAdverts& localAdverts() { return *adverts_; }

  private:
    ServiceQueue queue_;
    ServiceOverlays overlays_;
    std::unique_ptr<LocalGamesService> games_;
    std::unique_ptr<LocalPurchasing> purchasing_;
    std::unique_ptr<LocalAdverts> adverts_;
};

}  // namespace eng
