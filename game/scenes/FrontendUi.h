#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

// Small builders of the start-up and main screens' widgets.
namespace FrontendUi {

eng::GameObject* Obj(const std::string& name, eng::GameObject* parent, eng::Vector3 pos = {});
eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth);
// A child object drawing one sprite.
eng::GameObject* Picture(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                         const std::string& sprite, int w, int h, int depth);
eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth,
                    eng::Color color = eng::Color::white(), bool bold = false, int width = 600);
// A child object with a label, outlined for legibility on busy backgrounds.
eng::UILabel* Text(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                   const std::string& text, int size, int depth, eng::Color color = eng::Color::white(),
                   bool bold = false, int width = 600);
// Makes the object a button: a touch area the size of its widget and a click handler named `method`.
void Clickable(eng::GameObject* go, const std::string& method, std::function<void()> fn);
// A button with a sprite and an optional caption.
eng::GameObject* Button(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                        const std::string& sprite, int w, int h, int depth, const std::string& caption,
                        const std::string& method, std::function<void()> fn, int captionSize = 34);
eng::Color Hex(const char* hex);
// The camera and interface root of a screen; returns the root.
eng::GameObject* ScreenRoot(const char* background);

}  // namespace FrontendUi
