#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A table's rows by key. Enumerates in the order the rows were added (file order): several screens
// walk a table through it and rely on that order. The rows themselves live in the reader's row list.
template <class K, class V>
class TableDict {
  public:
    using Item = std::pair<K, const V*>;

    // False when the key is there already.
    bool Add(const K& key, const V* row) {
        if (!index_.emplace(key, items_.size()).second) return false;
        items_.emplace_back(key, row);
        return true;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }
    // Null when the key is absent.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : items_[it->second].second;
    }
    size_t Count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    typename std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<Item>::const_iterator end() const { return items_.end(); }
    const std::vector<Item>& items() const { return items_; }

  private:
    std::vector<Item> items_;
    std::unordered_map<K, size_t> index_;
};
