#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/res/Resources.h"

namespace eng {
class SpriteRenderer;
class TextMesh;
}  // namespace eng

// The slot machine's jackpot: the number won and the gold.
class SlotAniCtrl : public eng::Component, public eng::AnimationEventReceiver {
  public:
    // The picture of number n is element n - 1.
    std::array<std::string, 9> sprSlot{};
    std::vector<eng::Ref<eng::SpriteRenderer>> sprSlotNum;
    eng::Ref<eng::TextMesh> textMesh;
    eng::Ref<eng::Animator> slotAni;
    eng::Prefab objParticle;

    void initNumber(int n);
    void initCoinNumber(int gold);
    void PlayAni();
    void FinishSlot();
    bool OnAnimationEvent(const std::string& name) override;
};
