#pragma once
#include <string>

namespace eng {

// Opens a web address in the system's browser. The address is handed over as one argument, never through
// a shell; only http and https addresses are opened. A headless engine only logs it.
class Browser {
  public:
    // False when the address was refused or the platform could not open it.
    static bool OpenURL(const std::string& url);
};

}  // namespace eng
