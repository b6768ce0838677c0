#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIWidget.h"

namespace eng {

// Lays its children out in cells: left to right in rows of maxPerLine (Horizontal), or top to bottom in
// columns of maxPerLine (Vertical); 0 puts every child on one line.
class UIGrid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Which corner of the laid-out block sits at the grid's origin.
    UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Leaves inactive children out of the layout.
    bool hideInactive = false;
    std::function<bool(Transform*, Transform*)> onCustomSort;
    std::function<void()> onReposition;

    // Lays the children out on the next update.
    bool repositionNow() const { return repositionNow_; }
    void set_repositionNow(bool v) { repositionNow_ = v; }
    // Lays the children out now.
    void Reposition();
    // The children in layout order.
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;

  private:
    bool repositionNow_ = false;
};

}  // namespace eng
