#pragma once
#include <string>

// Soaks: the heap in use each time the QA driver comes home from a game, for the summary line's
// "heap_kb=<after the first game>:<highest later>:<last>" (a leak shows as a climb after the first game).
class HeapWatch {
  public:
    static void Install();
    static std::string Summary();
};
