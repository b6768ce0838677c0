#pragma once
#include <string_view>
#include <type_traits>

// A table row names each column once, as (type, name) in file order:
//
//     struct HitTextDataClass {
//         TABLE_COLUMNS(HitTextDataClass, (int32_t, hitnum), (std::string, text))
//     };
//
// declares the members (value-initialised) and `Columns(visit)`, which calls visit(name, &Row::member)
// for each column in order and stops at the first call that answers false. Reading, writing and the
// table check all walk that list, so a new column is one entry.
#define TABLE_COLUMNS(Row, ...)                                 \
    TABLE_FOR_EACH_(TABLE_MEMBER_, __VA_ARGS__)                 \
    template <class Visit>                                      \
    static constexpr bool Columns(Visit&& visit) {              \
        using ColumnRow_ = Row;                                 \
        return true TABLE_FOR_EACH_(TABLE_VISIT_, __VA_ARGS__); \
    }

#define TABLE_MEMBER_(column) TABLE_MEMBER_I_ column
#define TABLE_MEMBER_I_(type, name) type name{};
#define TABLE_VISIT_(column) TABLE_VISIT_I_ column
#define TABLE_VISIT_I_(type, name) &&visit(#name, &ColumnRow_::name)

// Applies a macro to each argument (up to 256).
#define TABLE_FOR_EACH_(macro, ...) __VA_OPT__(TABLE_EXPAND_(TABLE_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define TABLE_FOR_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(TABLE_FOR_EACH_AGAIN_ TABLE_PARENS_(macro, __VA_ARGS__))
#define TABLE_FOR_EACH_AGAIN_() TABLE_FOR_EACH_STEP_
#define TABLE_PARENS_ ()
#define TABLE_EXPAND_(...) TABLE_EXPAND4_(TABLE_EXPAND4_(TABLE_EXPAND4_(TABLE_EXPAND4_(__VA_ARGS__))))
#define TABLE_EXPAND4_(...) TABLE_EXPAND3_(TABLE_EXPAND3_(TABLE_EXPAND3_(TABLE_EXPAND3_(__VA_ARGS__))))
#define TABLE_EXPAND3_(...) TABLE_EXPAND2_(TABLE_EXPAND2_(TABLE_EXPAND2_(TABLE_EXPAND2_(__VA_ARGS__))))
#define TABLE_EXPAND2_(...) TABLE_EXPAND1_(TABLE_EXPAND1_(TABLE_EXPAND1_(TABLE_EXPAND1_(__VA_ARGS__))))
#define TABLE_EXPAND1_(...) __VA_ARGS__

namespace table_row {

// The column name of a member; "" for a member that is not a column.
template <class Row, class T>
const char* ColumnName(T Row::*member) {
    const char* found = "";
    Row::Columns([&](const char* name, auto column) {
        if constexpr (std::is_same_v<decltype(column), T Row::*>) {
            if (column == member) {
                found = name;
                return false;
            }
        }
        return true;
    });
    return found;
}

// The column of that name when it holds a T; null otherwise.
template <class T, class Row>
const T* ColumnByName(const Row& row, std::string_view wanted) {
    const T* found = nullptr;
    Row::Columns([&](const char* name, auto column) {
        if constexpr (std::is_same_v<decltype(column), T Row::*>) {
            if (wanted == name) {
                found = &(row.*column);
                return false;
            }
        }
        return true;
    });
    return found;
}

}  // namespace table_row
