// tablecipher encipher|decipher IN OUT: a data table through the saved-data cipher.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/prefs/TableCipher.h"

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when present. Any other mode word stops
    // here, which lets the choice below take whatever is not "encipher" as "decipher".
    if (argc != 4 || (std::string_view(argv[1]) != "encipher" && std::string_view(argv[1]) != "decipher")) {
        std::fprintf(stderr, "usage: tablecipher encipher|decipher IN OUT\n");
        return 2;
    }
    std::string error;
    bool ok = std::string_view(argv[1]) == "encipher"
                  ? eng::TableCipher::EncipherFile(argv[2], argv[3], error)
                  : eng::TableCipher::DecipherFile(argv[2], argv[3], error);
    if (!ok) {
        std::fprintf(stderr, "tablecipher: %s\n", error.c_str());
        // Exit status 1 means the conversion failed, while 2 means a bad command line, so a
        // calling script can tell them apart.
        return 1;
    }
    return 0;
}
