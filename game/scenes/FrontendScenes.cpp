/*
 * Ties four scene names to their builder functions, which are passed as pointers and not run here,
 * then lets the main, store, stage and collection modules register their own entries.
 */
#include "scenes/FrontendScenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/CollectionScene.h"
#include "scenes/LoginScene.h"
#include "scenes/MainScene.h"
#include "scenes/StageScene.h"
#include "scenes/StoreScene.h"

void RegisterFrontendScenes() {
    eng::SceneManager::Register("Logo", &LoginScene::BuildLogo);
    eng::SceneManager::Register("Login", &LoginScene::BuildLogin);
    eng::SceneManager::Register("Main", &MainScene::BuildMain);
    eng::SceneManager::Register("Credit", &MainScene::BuildCredit);
    MainScene::RegisterTemplates();
    StoreScene::Register();
    StageScene::Register();
    CollectionScene::Register();
}
