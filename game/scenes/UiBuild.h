#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

// Small builders the scene and template code shares for laying out widgets.
namespace uibuild {

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vector3 localPosition = {});
eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth);
eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth, bool bold = false,
                    int width = 600);
// A sprite with a touch area the size of the sprite.
eng::UISprite* ButtonSprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth);

}  // namespace uibuild
