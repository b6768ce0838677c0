#include "scenes/GameScenes.h"

#include "scenes/CommonTemplates.h"
#include "scenes/FrontendScenes.h"

void RegisterGameScenes() {
    RegisterCommonTemplates();
    RegisterFrontendScenes();
}
