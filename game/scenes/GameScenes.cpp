/*
 * Runs the common, front-end and play registrations, in that order.
 */
#include "scenes/GameScenes.h"

#include "scenes/CommonTemplates.h"
#include "scenes/FrontendScenes.h"
#include "scenes/PlayScene.h"

void RegisterGameScenes() {
    RegisterCommonTemplates();
    RegisterFrontendScenes();
    RegisterPlayScene();
}
