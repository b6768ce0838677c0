#pragma once

// The game scene "Play" and the templates it uses ("Ball", "GuideDot").
void RegisterPlayScene();
