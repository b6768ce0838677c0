#pragma once
#include "engine/core/Component.h"

// One tap target of a touch skill's grid: the cell of the board it stands over.
class TouchBlockCtrl : public eng::Component {
  public:
    // Its column, 0 to 6, set by the skill that builds the grid.
    int nBlockNum = 0;

  protected:
    // The line of the board its grid row covers (1 to 7), or 0 outside a grid row.
    int GridLine() const;
};
