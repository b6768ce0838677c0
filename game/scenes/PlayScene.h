#pragma once

// The game scenes "Play" and "Tutorial" (the same game with the guide on top) and the templates they use
// ("Ball", "GuideDot").
void RegisterPlayScene();
