#include "scenes/GameScenes.h"

#include "scenes/CommonTemplates.h"

void RegisterGameScenes() {
    RegisterCommonTemplates();
}
