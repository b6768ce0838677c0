#pragma once
#include "engine/core/Component.h"

namespace eng {

class DrawContext;

// Where a drawable stands among the others that one camera draws: by group, then order, then farther z
// first, then creation.
struct DrawOrder {
    int group = 0;  // sorting layer; for widgets the panel depth
    int order = 0;  // order in layer; for widgets the widget depth
};

// A component that draws itself. Each enabled drawable on an active object is drawn once a frame by every
// camera whose culling mask holds the object's layer.
class Drawable : public Component {
  public:
    Drawable();
    ~Drawable() override;
    virtual void Draw(DrawContext& dc) = 0;
    virtual DrawOrder drawOrder() const { return {}; }
    uint64_t drawSerial() const { return serial_; }

  private:
    uint64_t serial_;
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace eng
