#pragma once
#include "save/SaveJson.h"

// The tutorial-done flags (key "Tutorial").
class TutorialClass {
  public:
    bool bTutorial = false;
    bool bTutoTurn = false;
    bool bTutoCollection = false;

    bool isTutorial() const { return bTutorial; }
    void Reset() { bTutorial = bTutoTurn = bTutoCollection = false; }
    void Skip() { bTutorial = bTutoTurn = bTutoCollection = true; }

    SaveJson::Json ToJson() const {
        SaveJson::Json j = SaveJson::Json::object();
        j["bTutorial"] = bTutorial;
        j["bTutoTurn"] = bTutoTurn;
        j["bTutoCollection"] = bTutoCollection;
        return j;
    }
    static bool FromJson(const SaveJson::Json& j, TutorialClass& out) {
        return j.is_object() && SaveJson::Read(j, "bTutorial", out.bTutorial) &&
               SaveJson::Read(j, "bTutoTurn", out.bTutoTurn) &&
               SaveJson::Read(j, "bTutoCollection", out.bTutoCollection);
    }
};
