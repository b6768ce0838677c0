/*
 * Turns the JSON text of one table into typed column values and reports bad text or values as
 * false plus a stored message. ReadList and ReadOne parse the text and walk down to the rows. For
 * each row, BeginRow sets the shared row state, the caller's readRow pulls values through Column,
 * and EndRow checks that nothing was left over. That state points into a JSON tree local to
 * ReadList or ReadOne, so Column may only be called from inside readRow.
 */
#include "data/TableParser.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

bool TableParser::Fail(const std::string& what) {
    // The first message wins, so a later failure on the way out cannot hide the cause. Nothing
    // here clears error_.
    if (error_.empty()) error_ = "table " + table_ + ": " + what;
    return false;
}

bool TableParser::FailRow(size_t row, const std::string& what) {
    return Fail("row " + std::to_string(row + 1) + ": " + what);
}

namespace {

bool ParseText(std::string_view text, nlohmann::json& out) {
    // The final false turns parse exceptions off; bad text then yields a discarded value instead.
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    return !out.is_discarded();
}

}  // namespace

bool TableParser::ReadList(std::string_view json, const char* holder, const char* list,
                           const std::function<void(size_t)>& reserve, const std::function<bool()>& readRow) {
    nlohmann::json root;
    if (!ParseText(json, root)) return Fail("the text is not JSON");
    const nlohmann::json* h = Member(root, holder, "the table");
    if (!h) return false;
    const nlohmann::json* l = Member(*h, list, holder);
    if (!l) return false;
    if (!l->is_array()) return Fail(std::string(list) + " is not a list");
    // The size is announced before any row is read, so the caller can allocate once. An empty list
    // succeeds with no rows.
    reserve(l->size());
    // The order matters: BeginRow sets the row that readRow looks into, and EndRow needs the count
    // readRow leaves behind. The first bad row ends the read.
    for (size_t i = 0; i < l->size(); ++i)
        if (!BeginRow((*l)[i], i) || !readRow() || !EndRow()) return false;
    return true;
}

bool TableParser::ReadOne(std::string_view json, const char* holder, const std::function<bool()>& readRow) {
    nlohmann::json root;
    if (!ParseText(json, root)) return Fail("the text is not JSON");
    const nlohmann::json* h = Member(root, holder, "the table");
    return h && BeginRow(*h, 0) && readRow() && EndRow();
}

// The returned pointer refers into obj and lives no longer than it.
const nlohmann::json* TableParser::Member(const nlohmann::json& obj, const char* name, const char* where) {
    if (!obj.is_object()) {
        Fail(std::string(where) + " is not an object");
        return nullptr;
    }
    auto it = obj.find(name);
    if (it == obj.end()) {
        Fail(std::string(where) + " has no member " + name);
        return nullptr;
    }
    // The name was found, so a size of 1 proves it stands alone; otherwise the loop names the
    // first other member.
    if (obj.size() != 1) {
        for (auto m = obj.begin(); m != obj.end(); ++m)
            if (m.key() != name) {
                Fail(std::string(where) + " has an unexpected member " + m.key());
                return nullptr;
            }
    }
    return &*it;
}

bool TableParser::BeginRow(const nlohmann::json& row, size_t index) {
    rowIndex_ = index;
    columnsRead_ = 0;
    row_ = &row;
    if (!row.is_object()) return FailRow(index, "is not an object");
    return true;
}

// Find counts each column it meets, so 7 columns read from a row of 8 members fails here. This
// relies on each column being read once.
bool TableParser::EndRow() {
    // Every member must be a column of the row: a misspelt column would otherwise read as a default.
    if (row_->size() != columnsRead_) {
        std::string extra;
        for (auto m = row_->begin(); m != row_->end(); ++m)
            extra += (extra.empty() ? "" : ", ") + m.key();
        return FailRow(rowIndex_, "has members that are not columns (members: " + extra + ")");
    }
    return true;
}

bool TableParser::ColumnFault(const char* column, const char* what) {
    return FailRow(rowIndex_, std::string("column ") + column + ": " + what);
}

const nlohmann::json* TableParser::Find(const char* column) {
    auto it = row_->find(column);
    if (it == row_->end()) {
        ColumnFault(column, "missing");
        return nullptr;
    }
    ++columnsRead_;
    return &*it;
}

bool TableParser::Column(const char* column, int32_t& out) {
    const nlohmann::json* v = Find(column);
    if (!v) return false;
    // Tested first because is_number_integer also accepts unsigned values, and one above the
    // int64_t range would be misread there. 3000000000 fails here, -5 goes to the next branch, and
    // 7.0 is refused as not whole.
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return ColumnFault(column, "out of the 32-bit range");
        out = static_cast<int32_t>(u);
        return true;
    }
    if (v->is_number_integer()) {
        auto i = v->get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return ColumnFault(column, "out of the 32-bit range");
        out = static_cast<int32_t>(i);
        return true;
    }
    return ColumnFault(column, "not a whole number");
}

bool TableParser::Column(const char* column, float& out) {
    const nlohmann::json* v = Find(column);
    if (!v) return false;
    if (!v->is_number()) return ColumnFault(column, "not a number");
    double d = v->get<double>();
    // Checked before the cast, because converting a double beyond the float range is undefined;
    // 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return ColumnFault(column, "out of the float range");
    out = static_cast<float>(d);
    return true;
}

bool TableParser::Column(const char* column, std::string& out) {
    const nlohmann::json* v = Find(column);
    if (!v) return false;
    if (!v->is_string()) return ColumnFault(column, "not a text");
    out = v->get<std::string>();
    return true;
}
