#include "scenes/GameScenes.h"

void RegisterGameScenes() {}
