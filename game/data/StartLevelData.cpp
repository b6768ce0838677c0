/*
 * Loads the start_level text through the engine's resources and passes it to ReadJson, failing
 * with an emptied table when the resource is missing.
 */
#include "data/StartLevelData.h"

#include "engine/core/Debug.h"
#include "engine/res/Resources.h"

bool StartLevelData::LoadData() {
    strFileName = "JsonData/start_level";
    eng::Debug::Log("Load data " + strFileName);
    // Drops an earlier error before either outcome can set a new one.
    ClearError();
    _txtFile = eng::Resources::LoadText(strFileName);
    if (!_txtFile) {
        Empty();
        return Failed("table start_level: resource " + strFileName + " is missing");
    }
    return ReadJson(*_txtFile);
}
