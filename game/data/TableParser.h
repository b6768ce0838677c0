#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Reads one table's JSON into typed rows without throwing. The first fault is kept as a message that
// names the table, the row (1-based, in file order) and the column.
class TableParser {
  public:
    explicit TableParser(std::string table) : table_(std::move(table)) {}

    const std::string& table() const { return table_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Records the fault (only the first one counts) and answers false.
    bool Fail(const std::string& what);
    bool FailRow(size_t row, const std::string& what);

    // A column of the row being read; false on a missing member or a wrong type.
    bool Column(const char* column, int32_t& out);
    bool Column(const char* column, float& out);
    bool Column(const char* column, std::string& out);

    // Every column of a row (see TableRow.h), with nothing else in it.
    template <class Row>
    bool ReadColumns(Row& row) {
        return Row::Columns([&](const char* name, auto column) { return Column(name, row.*column); });
    }

    // Table text: root object -> holder object -> list of row objects, in file order.
    template <class Row>
    bool ReadRows(std::string_view json, const char* holder, const char* list, std::vector<Row>& out) {
        out.clear();
        return ReadList(
            json, holder, list, [&](size_t count) { out.reserve(count); },
            [&] {
                Row row{};
                if (!ReadColumns(row)) return false;
                out.push_back(std::move(row));
                return true;
            });
    }
    // Table text: root object -> the one row (a table without a list).
    template <class Row>
    bool ReadSingle(std::string_view json, const char* holder, Row& out) {
        out = Row{};
        return ReadOne(json, holder, [&] { return ReadColumns(out); });
    }

    // A key as it appears in messages.
    static std::string KeyText(int32_t key) { return std::to_string(key); }
    static std::string KeyText(const std::string& key) { return "\"" + key + "\""; }

  private:
    bool ReadList(std::string_view json, const char* holder, const char* list,
                  const std::function<void(size_t)>& reserve, const std::function<bool()>& readRow);
    bool ReadOne(std::string_view json, const char* holder, const std::function<bool()>& readRow);
    const nlohmann::json* Member(const nlohmann::json& obj, const char* name, const char* where);
    bool BeginRow(const nlohmann::json& row, size_t index);
    bool EndRow();
    const nlohmann::json* Find(const char* column);
    bool ColumnFault(const char* column, const char* what);

    std::string table_;
    std::string error_;
    const nlohmann::json* row_ = nullptr;
    size_t rowIndex_ = 0;
    size_t columnsRead_ = 0;
};
