#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// A list of handlers that can be added and removed while it is being invoked (a handler may remove itself).
template <class... Args>
class Delegate {
  public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) {
        int id = next_++;
        handlers_->push_back({id, std::make_shared<Handler>(std::move(h))});
        return id;
    }
    int operator+=(Handler h) { return Add(std::move(h)); }
    // A handler that removes itself before its first call: it runs once, however often the delegate fires.
    int AddOnce(Handler h) {
        int id = next_++;
        std::weak_ptr<std::vector<Entry>> list = handlers_;
        auto once = [id, list, fn = std::move(h)](Args... args) {
            if (auto l = list.lock()) std::erase_if(*l, [&](const Entry& e) { return e.id == id; });
            fn(args...);
        };
        handlers_->push_back({id, std::make_shared<Handler>(std::move(once))});
        return id;
    }
    void Remove(int id) {
        std::erase_if(*handlers_, [&](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_->clear(); }
    bool empty() const { return handlers_->empty(); }
    size_t size() const { return handlers_->size(); }
    // Calls the handlers present when it starts, skipping those removed meanwhile.
    void Invoke(Args... args) const {
        if (handlers_->empty()) return;
        auto snapshot = *handlers_;
        auto list = handlers_;  // survives the owner being cleared inside a handler
        for (auto& e : snapshot) {
            bool still = false;
            for (auto& h : *list)
                still = still || h.id == e.id;
            if (still) (*e.fn)(args...);
        }
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;
    };
    std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
    int next_ = 1;
};

}  // namespace eng
