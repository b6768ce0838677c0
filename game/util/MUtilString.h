#pragma once
#include <string>

namespace M {

class MUtilString {
  public:
    // Empties the builder and gives its storage back.
    static void Clear(std::string& builder) {
        builder.clear();
        builder.shrink_to_fit();
    }
};

}  // namespace M
