/*
 * Loads the main scene when the credits screen is left.
 */
#include "screens/Credit.h"

#include "engine/core/SceneManager.h"

void Credit::GoMainScene() {
    eng::SceneManager::LoadScene("Main");
}
