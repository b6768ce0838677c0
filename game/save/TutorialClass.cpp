#include "save/TutorialClass.h"

#include <nlohmann/json.hpp>

SaveJson::Json TutorialClass::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["bTutorial"] = bTutorial;
    j["bTutoTurn"] = bTutoTurn;
    j["bTutoCollection"] = bTutoCollection;
    return j;
}

bool TutorialClass::FromJson(const SaveJson::Json& j, TutorialClass& out) {
    return j.is_object() && SaveJson::Read(j, "bTutorial", out.bTutorial) &&
           SaveJson::Read(j, "bTutoTurn", out.bTutoTurn) &&
           SaveJson::Read(j, "bTutoCollection", out.bTutoCollection);
}
