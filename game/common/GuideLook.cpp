/*
 * Drives a guide through its two states: Show arms the button and Ready disarms it until the next
 * Show. Null parts are skipped.
 */
#include "common/GuideLook.h"

#include "common/LanguageMgr.h"

namespace GuideLook {

void Show(eng::SkeletonAnimation* guide, eng::BoxCollider* button, eng::GameObject* en, eng::GameObject* ko) {
    if (button) button->set_enabled(true);
    if (guide) {
        guide->Initialize(true);
        guide->state().SetAnimation(0, "wait", true);
    }
    LanguageMgr::Instance()->EnableObject(en, ko);
}

void Ready(eng::SkeletonAnimation* guide, eng::BoxCollider* button) {
    if (button) button->set_enabled(false);
    // Plays once, on the state that Show initialized, without rebuilding the skeleton.
    if (guide) guide->state().SetAnimation(0, "ready", false);
}

void SetText(eng::UILabel* label, const std::string& key) {
    if (label) LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontNomal);
}

}  // namespace GuideLook
