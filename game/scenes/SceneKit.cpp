/*
 * Builds the objects, widgets, buttons and world pictures that scene builders ask for. The calls
 * stack up: Obj makes and places an object, Sprite and Label add one widget to it, Picture and
 * Text join the two steps, and Button joins Picture, Clickable and Text. Language texts go through
 * Words first and then get the font of the player's language. Nothing is kept between calls; the
 * caller gets a raw pointer to what was made, and text is looked up once, at build time.
 */
#include "scenes/SceneKit.h"

#include "common/LanguageMgr.h"
#include "data/CharInfoLanguageData.h"
#include "data/DataMgr.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "play/PlayLayout.h"
#include "save/UserData.h"

namespace kit {

eng::Color Hex(const char* hex) {
    return eng::Color::FromHex(hex);
}

// The layer is copied from the parent once, at creation. Moving the parent to another layer later
// leaves this child behind, which is what SetLayer is for. Without a parent the object keeps the
// layer it was created with, and `pos` is then relative to nothing but the scene.
eng::GameObject* Obj(std::string_view name, eng::GameObject* parent, eng::Vector3 pos) {
    eng::GameObject* go = eng::GameObject::Create(std::string(name), parent);
    go->transform()->set_localPosition(pos);
    if (parent) go->set_layer(parent->layer());
    return go;
}

eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth) {
    auto* s = go->AddComponent<eng::UISprite>();
    s->set_spriteName(sprite);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

eng::GameObject* Picture(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                         const std::string& sprite, int w, int h, int depth) {
    eng::GameObject* g = Obj(name, parent, pos);
    Sprite(g, sprite, w, h, depth);
    return g;
}

// The box is one line high: font size plus the ink's room, so size 34 with the default room of 12
// gives 600 x 46. The font set here is a starting choice that the language version of Text
// replaces.
eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth, const Ink& ink) {
    auto* l = go->AddComponent<eng::UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->set_depth(depth);
    l->set_color(ink.color);
    l->SetDimensions(ink.width, size + ink.room);
    l->set_font(eng::Font{"KBIZ_B", ink.bold ? eng::Font::Weight::Bold : eng::Font::Weight::Regular});
    return l;
}

eng::UILabel* Text(std::string_view name, eng::GameObject* parent, eng::Vector3 pos, const std::string& text,
                   int size, int depth, const Ink& ink) {
    return Label(Obj(name, parent, pos), text, size, depth, ink);
}

// Looks the key up in the chosen language first and falls back to the English column of the
// character table. A key found in neither place, or a table not loaded yet, gives an empty text
// and no error. The number is filled in last, so it applies to a text from either source.
std::string Words(const Key& key) {
    std::string text;
    if (auto chosen = LanguageMgr::Instance()->GetLanguage(key.name)) {
        text = *chosen;
    } else if (CharInfoLanguageData* table = DataMgr::Instance()->DataCharInfoLang.get()) {
        if (const CharInfoLangDataClass* row = table->dicData.Find(key.name)) text = row->EN;
    }
    return key.number ? LanguageMgr::Fill(std::move(text), *key.number) : text;
}

eng::UILabel* Text(std::string_view name, eng::GameObject* parent, eng::Vector3 pos, const Key& key, int size,
                   int depth, const Ink& ink) {
    eng::UILabel* l = Text(name, parent, pos, Words(key), size, depth, ink);
    const auto weight = ink.bold ? LanguageMgr::typeFont::typeFontBold : LanguageMgr::typeFont::typeFontNomal;
    LanguageMgr* lang = LanguageMgr::Instance();
    // An empty language setting means that none is chosen yet. It counts as English here because
    // Words falls back to the English text in that case, and font and text have to agree.
    if (lang->isEnglish() || UserData::Language().empty())
        lang->SetEngFont(l, weight);
    else
        lang->SetKorFont(l, weight);
    return l;
}

eng::UILabel* Outlined(eng::UILabel* l, eng::Color color, float distance) {
    l->set_effectStyle(eng::UILabel::Effect::Outline);
    l->set_effectColor(color);
    l->set_effectDistance({distance, distance});
    return l;
}

eng::SpriteRenderer* Look(eng::GameObject* go, const std::string& sprite, eng::Vector2 size, int order) {
    auto* r = go->AddComponent<eng::SpriteRenderer>(sprite);
    r->set_size(size);
    r->set_sortingOrder(order);
    return r;
}

eng::SkeletonAnimation* Skeleton(eng::GameObject* go, const std::string& skeleton) {
    auto* s = go->AddComponent<eng::SkeletonAnimation>();
    s->set_skeletonDataAsset({skeleton});
    return s;
}

// Gravity and both drags are zero, so the physics step itself neither bends nor slows a ball. The
// layer set here replaces the one Obj copied from the parent. The material goes to the collider,
// not to the body.
void BallBody(eng::GameObject* go, float radius, std::shared_ptr<eng::PhysicsMaterial2D> material) {
    go->set_tag("BALL");
    go->set_layer(PlayLayout::kBallLayer);
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->set_mass(1);
    rb->set_gravityScale(0);
    rb->set_drag(0);
    rb->set_angularDrag(0);
    rb->set_collisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    rb->set_sleepMode(eng::RigidbodySleepMode2D::NeverSleep);
    rb->set_bodyType(eng::RigidbodyType2D::Kinematic);
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->set_radius(radius);
    circle->set_sharedMaterial(std::move(material));
}

void SetLayer(eng::GameObject* go, int layer) {
    // Returning true keeps the walk going; the visitor has no reason to stop early, since the
    // whole tree has to change.
    go->VisitHierarchy(true, [layer](eng::GameObject* o) {
        o->set_layer(layer);
        return true;
    });
}

eng::EventDelegate Call(eng::Component* target, std::string_view method, std::function<void()> body) {
    return eng::EventDelegate(target, std::string(method), std::move(body));
}

// A collider that is already there is kept, so a caller can give the object its own touch area
// beforehand. The button is added without such a check: a second call on the same object would
// give it two buttons, each with its own handler.
eng::UIButton* Clickable(eng::GameObject* go, eng::EventDelegate handler) {
    if (!go->GetComponent<eng::BoxCollider>()) go->AddComponent<eng::BoxCollider>();
    auto* b = go->AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(b->onClick, std::move(handler));
    return b;
}

namespace {
// Works on a copy, so a look shared by several buttons keeps its width of 0. A button 170 wide
// gives its caption 154, which leaves 8 on each side.
Ink CaptionInk(const ButtonLook& look) {
    Ink ink = look.caption;
    if (ink.width == 0) ink.width = look.width - 16;
    return ink;
}
void Styled(eng::UILabel* l, const ButtonLook& look) {
    if (look.outlined) Outlined(l, look.outline);
}
}  // namespace

// The caption sits one depth above the button's sprite, so a look at depth 6 also uses depth 7. An
// empty caption makes no label child at all, and the version below depends on that.
eng::GameObject* Button(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                        const ButtonLook& look, const std::string& caption, eng::EventDelegate handler) {
    eng::GameObject* b = Picture(name, parent, pos, look.sprite, look.width, look.height, look.depth);
    Clickable(b, std::move(handler));
    if (!caption.empty())
        Styled(Text(eng::UINames::kLabel, b, {}, caption, look.captionSize, look.depth + 1, CaptionInk(look)),
               look);
    return b;
}

eng::GameObject* Button(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                        const ButtonLook& look, const Key& caption, eng::EventDelegate handler) {
    // The empty string keeps the plain version from making a label. Otherwise the button would
    // have two children of the same name, and Caption could return the wrong one.
    eng::GameObject* b = Button(name, parent, pos, look, std::string(), std::move(handler));
    Styled(Text(eng::UINames::kLabel, b, {}, caption, look.captionSize, look.depth + 1, CaptionInk(look)),
           look);
    return b;
}

// Finds the label by its child name and uses the result directly, so the button must have been
// made with a non-empty string or with a Key. Renaming the label child breaks this lookup.
eng::UILabel* Caption(eng::GameObject* button) {
    return button->transform()->Find(eng::UINames::kLabel)->gameObject()->GetComponent<eng::UILabel>();
}

// The collider alone catches the touch; with no button on the object, a tap on it runs nothing.
// The depth decides what it covers, so controls that must stay usable need a higher one.
eng::GameObject* Blocker(std::string_view name, eng::GameObject* parent, int depth, int w, int h,
                         eng::Vector3 pos) {
    eng::GameObject* b = Picture(name, parent, pos, "fe_clear", w, h, depth);
    b->AddComponent<eng::BoxCollider>();
    return b;
}

// The camera object stands beside the returned root, not under it, so destroying the root leaves
// the camera. The background is drawn at depth 0, and what is built on the screen needs a higher
// depth to show over it. A null background skips the picture.
eng::GameObject* ScreenRoot(const char* background) {
    eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<eng::Camera>()->set_backgroundColor(Hex("#1A0F1F"));
    camGo->AddComponent<eng::UICamera>();
    eng::GameObject* root = eng::GameObject::Create(std::string(eng::UINames::kRoot));
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<eng::UIPanel>();
    if (background) Picture("Background", root, {}, background, kScreenWidth, kScreenHeight, 0);
    return root;
}

}  // namespace kit
