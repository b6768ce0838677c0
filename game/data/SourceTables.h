#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/TableCheck.h"

class CharData;
class LevelData;
class DataBase;

// Every shipped table read from its plain JSON source (assets/tables/<name>.json), for the build's
// check and the tests; the game itself reads the enciphered resources through DataMgr.
class SourceTables {
  public:
    SourceTables();
    ~SourceTables();

    // Reads the 23 start-up tables and every stage block table the stage modes name, plus
    // "inblock_Tuto". Faults of reading go to `faults`; answers whether there were none.
    bool Load(const std::filesystem::path& dir, std::vector<std::string>& faults);
    // Reads one table again from this text instead of its file (tests break one rule at a time).
    bool Replace(const std::string& name, const std::string& json, std::vector<std::string>& faults);
    // The tables read, for TableCheck::Check.
    const DataTables& tables() const { return tables_; }

  private:
    struct Readers;
    std::unique_ptr<Readers> readers_;
    DataTables tables_;
    std::set<std::string> shipped_;
};
