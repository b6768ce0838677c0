#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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

    // The columns of the row being read; each answers false on a missing member or a wrong type.
    bool Int(const char* column, int32_t& out);
    bool Float(const char* column, float& out);
    bool Text(const char* column, std::string& out);

    // root object -> holder object -> list of row objects, each member read by Row::Read.
    template <class Row>
    bool ReadList(const nlohmann::json& root, const char* holder, const char* list, std::vector<Row>& out) {
        const nlohmann::json* h = Member(root, holder, "the table");
        if (!h) return false;
        const nlohmann::json* l = Member(*h, list, holder);
        if (!l) return false;
        if (!l->is_array()) return Fail(std::string(list) + " is not a list");
        out.clear();
        out.reserve(l->size());
        for (size_t i = 0; i < l->size(); ++i) {
            Row row{};
            if (!BeginRow((*l)[i], i) || !row.Read(*this) || !EndRow()) return false;
            out.push_back(std::move(row));
        }
        return true;
    }
    // root object -> the one row (a table without a list).
    template <class Row>
    bool ReadSingle(const nlohmann::json& root, const char* holder, Row& out) {
        const nlohmann::json* h = Member(root, holder, "the table");
        if (!h) return false;
        out = Row{};
        return BeginRow(*h, 0) && out.Read(*this) && EndRow();
    }
    // Reads a single record outside a table (a saved copy of a row).
    template <class Row>
    bool ReadRecord(const nlohmann::json& j, Row& out) {
        out = Row{};
        return BeginRow(j, 0) && out.Read(*this) && EndRow();
    }

    // A key as it appears in messages.
    static std::string KeyText(int32_t key) { return std::to_string(key); }
    static std::string KeyText(const std::string& key) { return "\"" + key + "\""; }

    // Plain JSON text to a document; false (with the fault) when it is not JSON.
    bool Parse(std::string_view text, nlohmann::json& out);

  private:
    const nlohmann::json* Member(const nlohmann::json& obj, const char* name, const char* where);
    bool BeginRow(const nlohmann::json& row, size_t index);
    bool EndRow();
    const nlohmann::json* Column(const char* column);
    bool ColumnFault(const char* column, const char* what);

    std::string table_;
    std::string error_;
    const nlohmann::json* row_ = nullptr;
    size_t rowIndex_ = 0;
    size_t columnsRead_ = 0;
};
