#pragma once
#include "blocks/BlockBaseCtrl.h"

class ArrowBlockCtrl;

// An arrow's body: it carries the colliders and hands every contact and blast to its arrow.
class ArrowBlockSugarCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<ArrowBlockCtrl> ParentCtrl;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void HitBomb(int damage) override;
};
