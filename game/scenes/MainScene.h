#pragma once

// The main screen ("Main"), the credits ("Credit") and the templates they create from.
namespace MainScene {
void BuildMain();
void BuildCredit();
void RegisterTemplates();
}  // namespace MainScene
