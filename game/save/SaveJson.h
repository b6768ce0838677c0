#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Reading of saved text. Saved text is outside input: every read is checked and reports failure instead of
// throwing. Members missing from an object keep their defaults; a member of the wrong type fails the read.
// This header sees only the library's forward declarations: the templates take the document type as a
// parameter, and the sources that read or write records include <nlohmann/json.hpp>.
class SaveJson {
  public:
    using Json = nlohmann::ordered_json;

    // Decimal integer texts of exactly that width: no blanks, no trailing characters.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // nullopt for text that is not JSON.
    static std::optional<Json> Parse(std::string_view text);
    static std::string Dump(const Json& j);

    static bool Read(const Json& obj, const char* key, int32_t& out);
    static bool Read(const Json& obj, const char* key, float& out);
    static bool Read(const Json& obj, const char* key, bool& out);
    // A JSON null reads as the empty text.
    static bool Read(const Json& obj, const char* key, std::string& out);
    static bool Read(const Json& obj, const char* key, std::optional<std::string>& out);

    // A list of records; each element read by `T::FromJson(const Json&, T&)`.
    template <class T, class J>
    static bool ReadList(const J& obj, const char* key, std::vector<T>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (it->is_null()) {
            out.clear();
            return true;
        }
        if (!it->is_array()) return false;
        std::vector<T> list;
        list.reserve(it->size());
        for (const auto& e : *it) {
            T item;
            if (!T::FromJson(e, item)) return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    }
    template <class T, class J = Json>
    static J WriteList(const std::vector<T>& list) {
        J a = J::array();
        for (const auto& e : list)
            a.push_back(e.ToJson());
        return a;
    }
    static Json Text(const std::optional<std::string>& s);

    // Reads a whole record from its text; false (and `out` untouched) when the text is not that record.
    template <class T, class J = Json>
    static bool FromText(std::string_view text, T& out) {
        J j = J::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return false;
        T record;
        if (!T::FromJson(j, record)) return false;
        out = std::move(record);
        return true;
    }
    template <class T>
    static std::string ToText(const T& record) {
        return Dump(record.ToJson());
    }
};
