/*
 * Holds posted callbacks with the tick of their posting and runs them on a later Deliver, which
 * raises the tick first.
 */
#include "engine/services/ServiceQueue.h"

namespace eng {

void ServiceQueue::Post(std::function<void()> fn) {
    if (fn) items_.push_back({tick_, std::move(fn)});
}

void ServiceQueue::Deliver() {
    ++tick_;
    std::vector<Item> due;
    // With the list swapped out, a callback that posts appends to items_ and cannot invalidate the
    // vector being walked.
    due.swap(items_);
    size_t i = 0;
    for (; i < due.size(); ++i) {
        if (due[i].tick >= tick_) break;
        auto fn = std::move(due[i].fn);
        fn();
    }
    // Whatever was posted meanwhile goes after what was already waiting.
    if (i < due.size()) {
        std::vector<Item> rest(std::make_move_iterator(due.begin() + static_cast<long>(i)),
                               std::make_move_iterator(due.end()));
        for (auto& it : items_)
            rest.push_back(std::move(it));
        items_ = std::move(rest);
    }
}

}  // namespace eng
