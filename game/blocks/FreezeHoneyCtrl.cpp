/*
 * Counts down by turns: from 3, the first call leaves the picture whole, the second fades it to
 * 210/255 and the third clears it and destroys the object.
 */
#include "blocks/FreezeHoneyCtrl.h"

#include "engine/render/SpriteRenderer.h"

void FreezeHoneyCtrl::ReduceAlpha() {
    const int old = HoneyTurn;
    HoneyTurn = old - 1;
    if (old <= 0) {
        HoneyTurn = 0;
        return;
    }
    if (old == 1) {
        if (Spr) {
            eng::Color c = Spr->color();
            c.a = 0;
            Spr->set_color(c);
        }
        eng::Destroy(gameObject());
        return;
    }
    if (old == 2 && Spr) {
        eng::Color c = Spr->color();
        c.a = kFadedAlpha / 255.f;
        Spr->set_color(c);
    }
}
