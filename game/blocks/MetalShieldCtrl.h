#pragma once
#include "blocks/BlockBaseCtrl.h"

// A metal block's shield ("Metal"): a ball striking it bounces off with a metal sound and does no damage.
// It stays with the block it guards.
class MetalShieldCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<BlockBaseCtrl> BCtrl;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    // The pool only resets a shield and leaves it on its block: it must take the next blast as a new one.
    void initBlock() override;
};
