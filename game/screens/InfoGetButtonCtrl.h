#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class InfoPopUpBase;

// The store button of an information pop-up: its word picture by the character's grade and the language.
class InfoGetButtonCtrl : public eng::Component {
  public:
    eng::Ref<InfoPopUpBase> infoBase;
    eng::Ref<eng::GameObject> objEnGor, objKoGor, objEnSav, objKoSav, objEnTas, objKoTas;

    void initButton();
};
