// Placeholder until the preference cipher lands: copies the table through unchanged.
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tablecipher encipher|decipher IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "tablecipher: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << in.rdbuf();
    return out ? 0 : 1;
}
