#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIWidget.h"

namespace eng {

class UIPanel;
class UICenterOnChild;

// Lets the player drag the content of a clipping panel (on the same object). Items forward their touches
// through UIDragScrollView. Released content glides on and springs back inside the panel's region.
class UIScrollView : public Component {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float dampenStrength = 9;
    // Content units one notch of the mouse wheel moves; 0 leaves the wheel alone.
    float scrollWheelStep = 70;
    // Which corner of the content ResetPosition lines up with the region.
    UIWidget::Pivot contentPivot = UIWidget::Pivot::TopLeft;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onStoppedMoving;
    // Set by a UICenterOnChild below: released drags centre a child instead of springing back.
    Ref<UICenterOnChild> centerOnChild;

    UIPanel* panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    // The content's bounds (every active widget below) in the panel's local space.
    UIRect bounds() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    Vector3 currentMomentum() const { return momentum_; }
    void set_currentMomentum(Vector3 m) { momentum_ = m; }
    // False when disableDragIfFits and the content fits the region.
    bool shouldMove() const;

    // Moves the content so that its contentPivot corner lines up with the region's.
    void ResetPosition();
    // 0..1 along each axis: 0 shows the left / top of the content, 1 the right / bottom.
    void SetDragAmount(float x, float y);
    // Moves the content by `relative` (panel parent space), the region staying where it is on screen.
    void MoveRelative(Vector3 relative);
    // Brings the content back inside the region; instantly or with a spring.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void DisableSpring();

    void Press(bool pressed);
    // `screenDelta` in screen pixels.
    void Drag(Vector2 screenDelta);
    // The mouse wheel, `delta` notches (positive: up, towards the content's top or left); not while pressed.
    void Scroll(float delta);

    // Eases a velocity down; returns how far it carries in `dt`.
    static Vector3 SpringDampen(Vector3& velocity, float strength, float dt);

    void LateUpdate() override;

  private:
    bool pressed_ = false;
    bool dragStarted_ = false;
    Vector3 momentum_{};
    bool moving_ = false;
};

}  // namespace eng
