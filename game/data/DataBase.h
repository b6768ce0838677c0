#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableDict.h"
#include "data/TableParser.h"
#include "data/TableRow.h"
#include "engine/core/Component.h"

// Base of the table readers. A reader loads one enciphered text resource, deciphers it, parses the JSON
// and keeps its rows in file order and by key. A table that is missing, does not decipher, has the wrong
// shape or repeats a key leaves the reader empty and answers false, with LoadError() naming the table
// and the row: the caller must not go on with it.
class DataBase : public eng::Component {
  public:
    // The text resource last loaded.
    std::optional<std::string> _txtFile;
    // "JsonData/" + the table's file name.
    std::string strFileName;

    virtual void init() {}
    // Loads the reader's own table.
    virtual bool LoadData() { return LoadTable(table_); }
    // Fills the reader from the plain JSON of its table (also used by the build's table check).
    virtual bool ReadJson(std::string_view json) { return true; }

    // The resource at strFileName, deciphered; nullopt when it is missing or does not decipher.
    std::optional<std::string> GetDecrypt();
    // The JSON writer's text of the resource last loaded.
    std::string GetJsonString() const;

    const std::string& LoadError() const { return loadError_; }
    // Drops every row (and the last error).
    void Empty() {
        ReadJson("");
        ClearError();
    }

  protected:
    DataBase() = default;
    // `table`: the file name, which messages name too.
    explicit DataBase(std::string table) : table_(std::move(table)) {}

    // strFileName = "JsonData/" + file, then GetDecrypt and ReadJson.
    bool LoadTable(const std::string& file);
    bool Failed(const std::string& message);
    void ClearError() { loadError_.clear(); }
    // The name messages give the table: the file last loaded, else the reader's own.
    std::string TableName() const;

    // The rows of a listed table (holder -> list), into `rows` (a member of `root`), each indexed in
    // `dict` by its `key` column; a row whose `placeholder` column reads "dummy" stays out of the index.
    // A repeated key fails the table. On any fault `root` and `dict` are left empty.
    template <class Root, class Row, class K>
    bool ReadKeyed(std::string_view json, const char* holder, const char* list, Root& root,
                   std::vector<Row>& rows, TableDict<K, Row>& dict, K Row::*key,
                   std::string Row::*placeholder = nullptr) {
        ClearError();
        root = Root{};
        dict.Clear();
        TableParser parser(TableName());
        bool ok = parser.ReadRows(json, holder, list, rows);
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            if (placeholder && rows[i].*placeholder == "dummy") continue;
            if (!dict.Add(rows[i].*key, &rows[i]))
                ok = parser.FailRow(i, std::string(table_row::ColumnName(key)) + " " +
                                           TableParser::KeyText(rows[i].*key) + " repeats an earlier row");
        }
        if (ok) return true;
        root = Root{};
        dict.Clear();
        return Failed(parser.error());
    }
    // As ReadKeyed, but row k (from 1, in file order) has the key k.
    template <class Root, class Row>
    bool ReadNumbered(std::string_view json, const char* holder, const char* list, Root& root,
                      std::vector<Row>& rows, TableDict<int32_t, Row>& dict) {
        ClearError();
        root = Root{};
        dict.Clear();
        TableParser parser(TableName());
        if (!parser.ReadRows(json, holder, list, rows)) {
            root = Root{};
            return Failed(parser.error());
        }
        for (size_t i = 0; i < rows.size(); ++i)
            dict.Add(static_cast<int32_t>(i) + 1, &rows[i]);
        return true;
    }
    // The one row of a table without a list; left as a new row on a fault.
    template <class Row>
    bool ReadSingle(std::string_view json, const char* holder, Row& row) {
        ClearError();
        TableParser parser(TableName());
        if (parser.ReadSingle(json, holder, row)) return true;
        row = Row{};
        return Failed(parser.error());
    }

  private:
    std::string table_;
    std::string loadError_;
};
