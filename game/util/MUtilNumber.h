#pragma once
#include <cmath>

namespace M {

class MUtilNumber {
  public:
    // Strictly less: equal floats with an epsilon of 0 are not "equal".
    static bool FloatsEqual(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }
};

}  // namespace M
