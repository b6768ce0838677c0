// tablecheck DIR: reads every data table's JSON source in DIR and checks what the game relies on.
#include <cstdio>

#include "data/SourceTables.h"
#include "data/TableCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tablecheck TABLES_DIR\n");
        return 2;
    }
    SourceTables source;
    std::vector<std::string> faults;
    source.Load(argv[1], faults);
    for (auto& f : TableCheck::Check(source.tables()))
        faults.push_back(f);
    for (auto& f : faults)
        std::fprintf(stderr, "tablecheck: %s\n", f.c_str());
    if (!faults.empty()) {
        std::fprintf(stderr, "tablecheck: %zu fault(s) in %s\n", faults.size(), argv[1]);
        return 1;
    }
    return 0;
}
