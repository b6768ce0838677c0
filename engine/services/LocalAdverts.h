#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/Adverts.h"

namespace eng {

class ServiceQueue;
class ServiceOverlays;

// Adverts of this machine: in the window a short placeholder with a skip button (it finishes by itself
// after `kLength` seconds); in tests scripted results; headless with nothing scripted an advert fails.
class LocalAdverts : public Adverts {
  public:
    static constexpr float kLength = 3.f;
    LocalAdverts(ServiceQueue& queue, ServiceOverlays& overlays);

    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(ShowResult)> done) override;
    bool isShowing() const override { return showing_; }

    // Every placement is ready unless set otherwise.
    void set_ready(const std::string& placement, bool ready) { ready_[placement] = ready; }
    void ScriptResult(ShowResult r) { script_.push_back(r); }
    // The answer of every show with nothing scripted (headless runs that script the whole run).
    void set_defaultResult(std::optional<ShowResult> r) { defaultResult_ = r; }

  private:
    void Answer(std::function<void(ShowResult)> done, ShowResult r);

    ServiceQueue& queue_;
    ServiceOverlays& overlays_;
    std::map<std::string, bool> ready_;
    std::deque<ShowResult> script_;
    std::optional<ShowResult> defaultResult_;
    bool showing_ = false;
};

}  // namespace eng
