/*
 * Passes collisions, triggers and bomb hits on the arrow's body to ParentCtrl, and drops them when
 * no parent is set.
 */
#include "blocks/ArrowBlockSugarCtrl.h"

#include "blocks/ArrowBlockCtrl.h"

void ArrowBlockSugarCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (ParentCtrl) ParentCtrl->ArrowOnCollision(collision);
}

void ArrowBlockSugarCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    if (ParentCtrl) ParentCtrl->ArrowOnTirgger(other);
}

void ArrowBlockSugarCtrl::HitBomb(int damage) {
    if (ParentCtrl) ParentCtrl->HitBomb(damage);
}
