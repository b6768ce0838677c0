/*
 * Creates a text object for a source, fills it with the translated key and destroys it when its
 * animation sends the end event. Both Spawn forms go through Create, then through the matching
 * initText, and answer null when Create finds no manager, template or text component. With an
 * interface root the text becomes its child and the source's place is converted for it; without
 * one it takes the source's own position.
 */
#include "blocks/ExplosionTextCtrl.h"

#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

std::string ExplosionTextCtrl::TextOf(const std::string& key) {
    return LanguageMgr::Instance()->GetLanguage(key).value_or(key);
}

void ExplosionTextCtrl::initText(const std::string& key) {
    if (!label) return;
    // Without a language (a game scene entered directly) the key itself is shown.
    if (!LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontBold))
        label->set_text(key);
}

// Works on the text the plain form has just put on the label. "Gold {0}" with 30 becomes "Gold
// 30", a text equal to the key gets the number appended, and another text without the placeholder
// stays as it is.
void ExplosionTextCtrl::initText(const std::string& key, int32_t number) {
    initText(key);
    if (!label) return;
    std::string text = label->text();
    std::string digits = std::to_string(number);
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, digits);
    else if (text == key)
        text += " " + digits;
    label->set_text(text);
}

void ExplosionTextCtrl::EndAni() {
    eng::Destroy(gameObject());
}

bool ExplosionTextCtrl::OnAnimationEvent(const std::string& name) {
    if (name != "EndAni") return false;
    EndAni();
    return true;
}

namespace {
ExplosionTextCtrl* Create(eng::GameObject* source) {
    GameMgr* g = GameMgr::Instance();
    AniMgr* ani = g ? g->AniMgr() : nullptr;
    if (!ani || ani->objExplosionText.empty()) return nullptr;
    eng::GameObject* ui = ani->objUI.get();
    eng::GameObject* obj = eng::Resources::Instantiate(ani->objExplosionText, ui ? ui->transform() : nullptr);
    if (!obj) return nullptr;
    obj->transform()->set_localScale({1, 1, 1});
    obj->transform()->set_position(ui ? ComMethod::ChangeWidgetPos(source, ui)
                                      : source->transform()->position());
    return obj->GetComponent<ExplosionTextCtrl>();
}
}  // namespace

ExplosionTextCtrl* ExplosionTextCtrl::Spawn(eng::GameObject* source, const std::string& key) {
    ExplosionTextCtrl* t = Create(source);
    if (t) t->initText(key);
    return t;
}

ExplosionTextCtrl* ExplosionTextCtrl::Spawn(eng::GameObject* source, const std::string& key, int32_t number) {
    ExplosionTextCtrl* t = Create(source);
    if (t) t->initText(key, number);
    return t;
}
