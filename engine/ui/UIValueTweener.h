#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace eng {

// A widget tween of one value: samples blend `from` into `to` with Lerp.
template <class V, V (*Lerp)(V, V, float)>
class UIValueTweener : public UITweener {
  public:
    V from;
    V to;

    virtual V value() const = 0;
    virtual void set_value(V v) = 0;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    explicit UIValueTweener(V rest) : from(rest), to(rest) {}
    void OnUpdate(float f, bool) override { set_value(Lerp(from, to, f)); }
    // From the current value to `target`, the tween just restarted; with no duration it lands at once.
    void Aim(V target, float duration) {
        from = value();
        to = target;
        if (duration <= 0) {
            Sample(1, true);
            set_enabled(false);
        }
    }
};

}  // namespace eng
