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

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, TutorialClass& out);
};
