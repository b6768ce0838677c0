/*
 * Answers advert requests without a real advert network. Show() takes the first source that
 * applies: a failure when the placement is not ready, the next scripted result, the default
 * result, and last the placeholder overlay if there is a screen to show it on. Results go through
 * Answer(), which posts the callback to the queue, so the caller's code does not run inside
 * Show().
 */
#include "engine/services/LocalAdverts.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServiceQueue.h"

namespace eng {

std::string_view ToString(ShowResult r) {
    switch (r) {
        case ShowResult::Finished:
            return "Finished";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Failed:
            return "Failed";
    }
    return "Failed";
}

LocalAdverts::LocalAdverts(ServiceQueue& queue, ServiceOverlays& overlays)
    : queue_(queue), overlays_(overlays) {}

bool LocalAdverts::IsReady(const std::string& placement) const {
    // While one advert shows no placement is ready, so a second Show() fails instead of stacking
    // overlays.
    if (showing_ || placement.empty()) return false;
    auto it = ready_.find(placement);
    return it == ready_.end() || it->second;
}

void LocalAdverts::Answer(std::function<void(ShowResult)> done, ShowResult r) {
    queue_.Post([done = std::move(done), r] {
        if (done) done(r);
    });
}

void LocalAdverts::Show(const std::string& placement, std::function<void(ShowResult)> done) {
    if (!IsReady(placement)) {
        Answer(std::move(done), ShowResult::Failed);
        return;
    }
    // Scripted results are used up in order, one for each ready show, and do not set showing_.
    if (!script_.empty()) {
        ShowResult r = script_.front();
        script_.pop_front();
        Answer(std::move(done), r);
        return;
    }
    if (defaultResult_) {
        Answer(std::move(done), *defaultResult_);
        return;
    }
    if (!overlays_.interactive()) {
        Debug::LogWarning("Adverts: no scripted result for \"" + placement + "\"");
        Answer(std::move(done), ShowResult::Failed);
        return;
    }
    showing_ = true;
    // Shared so that the overlay's one answer (skip or time out) is the only path to the callback.
    auto once = std::make_shared<std::function<void(ShowResult)>>(std::move(done));
    overlays_.Show(
        {"Advert", "A short advert would play here.", {"Skip"}, kLength, -1, [this, once](int button) {
             // Cleared before the answer is posted, so the callback can start another advert.
             showing_ = false;
             if (!*once) return;
             // A moved-from std::function has an unspecified value, hence the explicit null that
             // makes a second call return early.
             auto fn = std::move(*once);
             *once = nullptr;
             // Button 0 is Skip; another value counts as watched to the end.
             Answer(std::move(fn), button == 0 ? ShowResult::Skipped : ShowResult::Finished);
         }});
}

}  // namespace eng
