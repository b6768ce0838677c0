#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "save/SaveJson.h"

// The JSON form of a record or table row that lists its members with TABLE_COLUMNS (data/TableRow.h):
// one object, each member under its own name in list order. Numbers, flags and texts are read as
// SaveJson::Read reads them and lists as SaveJson::ReadList; a nested record or row is an object, and null
// or a missing key leaves it as it is. Only the sources that write or read records include this header.
class SaveRecord {
  public:
    using Json = SaveJson::Json;

    template <class R>
    static Json ToJson(const R& record) {
        Json j = Json::object();
        R::Columns([&](const char* name, auto column) {
            j[name] = Write(record.*column);
            return true;
        });
        return j;
    }

    // False (and `out` untouched) at the first member that does not read; keys not listed are passed over.
    template <class R>
    static bool FromJson(const Json& j, R& out) {
        if (!j.is_object()) return false;
        R read{};
        if (!R::Columns([&](const char* name, auto column) { return ReadMember(j, name, read.*column); }))
            return false;
        out = std::move(read);
        return true;
    }

  private:
    using Text = std::optional<std::string>;

    template <class T>
    static constexpr bool kPlain =
        std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
        std::is_same_v<T, std::string> || std::is_same_v<T, Text>;
    template <class T>
    static constexpr bool kNested = requires {
        T::Columns([](const char*, auto) { return true; });
    };
    template <class T>
    struct Shape {
        static constexpr bool optional = false, list = false, places = false;
    };
    template <class T>
    struct Shape<std::optional<T>> {
        static constexpr bool optional = true, list = false, places = false;
    };
    template <class T>
    struct Shape<std::vector<T>> {
        static constexpr bool optional = false, list = true, places = false;
    };
    // Fixed places of texts, each none or a text.
    template <size_t N>
    struct Shape<std::array<Text, N>> {
        static constexpr bool optional = false, list = false, places = true;
    };

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_same_v<T, Text>) {
            return SaveJson::Text(value);
        } else if constexpr (kPlain<T>) {
            return Json(value);
        } else if constexpr (Shape<T>::list) {
            return SaveJson::WriteList(value);
        } else if constexpr (Shape<T>::places) {
            Json a = Json::array();
            for (const auto& text : value)
                a.push_back(SaveJson::Text(text));
            return a;
        } else if constexpr (Shape<T>::optional) {
            return value ? ToJson(*value) : Json(nullptr);
        } else {
            static_assert(kNested<T>, "a member type with no JSON form");
            return ToJson(value);
        }
    }

    template <class T>
    static bool ReadMember(const Json& j, const char* key, T& out) {
        if constexpr (kPlain<T>) {
            return SaveJson::Read(j, key, out);
        } else if constexpr (Shape<T>::list) {
            return SaveJson::ReadList(j, key, out);
        } else {
            auto it = j.find(key);
            if (it == j.end() || it->is_null()) return true;
            if constexpr (Shape<T>::places) {
                return ReadPlaces(*it, out);
            } else if constexpr (Shape<T>::optional) {
                typename T::value_type value{};
                if (!FromJson(*it, value)) return false;
                out = std::move(value);
                return true;
            } else {
                return FromJson(*it, out);
            }
        }
    }

    // A shorter list leaves the last places empty; a longer one is not ours.
    template <size_t N>
    static bool ReadPlaces(const Json& list, std::array<Text, N>& out) {
        if (!list.is_array() || list.size() > N) return false;
        std::array<Text, N> places;
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& e = list[i];
            if (e.is_null()) continue;
            if (!e.is_string()) return false;
            places[i] = e.get<std::string>();
        }
        out = std::move(places);
        return true;
    }
};
