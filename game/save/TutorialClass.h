/*
 * Holds three tutorial flags that are cleared or set together.
 */
#pragma once
#include "data/TableRow.h"
#include "save/SaveJson.h"

// The tutorial-done flags (key "Tutorial").
class TutorialClass {
  public:
    // Reset and Skip name each flag, so a new one must be added there too.
    TABLE_COLUMNS(TutorialClass, (bool, bTutorial), (bool, bTutoTurn), (bool, bTutoCollection))

    bool isTutorial() const { return bTutorial; }
    void Reset() { bTutorial = bTutoTurn = bTutoCollection = false; }
    void Skip() { bTutorial = bTutoTurn = bTutoCollection = true; }

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, TutorialClass& out);
};
