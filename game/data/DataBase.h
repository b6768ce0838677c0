#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/TableParser.h"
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
    virtual bool LoadData() { return true; }
    // Fills the reader from the plain JSON of its table (also used by the build's table check).
    virtual bool ReadJson(std::string_view json) { return true; }

    // The resource at strFileName, deciphered; nullopt when it is missing or does not decipher.
    std::optional<std::string> GetDecrypt();
    // The JSON writer's text of the resource last loaded.
    std::string GetJsonString() const;
    template <class T>
    static std::optional<T> GetInfo(std::string_view json, TableParser& parser) {
        nlohmann::json doc;
        if (!parser.Parse(json, doc)) return std::nullopt;
        T record{};
        if (!record.Read(parser, doc)) return std::nullopt;
        return record;
    }

    const std::string& LoadError() const { return loadError_; }
    // Drops every row (and the last error).
    void Empty() {
        ReadJson("");
        ClearError();
    }

  protected:
    // strFileName = "JsonData/" + file, then GetDecrypt and ReadJson.
    bool LoadTable(const std::string& file);
    bool Failed(const std::string& message);
    void ClearError() { loadError_.clear(); }

  private:
    std::string loadError_;
};
