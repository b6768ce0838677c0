/*
 * Passes hover changes to the object's animator as triggers; without an animator, hovering only
 * writes a log line.
 */
#include "common/Button.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void Button::OnHover(bool hovered) {
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    if (hovered) {
        eng::Debug::Log("touch over ");
        if (animator) {
            // Enabled before the trigger is set, and left enabled afterwards so that "onIdle" can
            // still play.
            animator->set_enabled(true);
            animator->SetTrigger("onButton");
        }
    } else if (animator) {
        animator->SetTrigger("onIdle");
    }
}
