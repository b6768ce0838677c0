#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

// The options' help tab: one button per help topic, each opening the topic's first page over a blocker
// that the topic's last page takes away again.
class TabTutoCtrl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objIntro_1;
    eng::Ref<eng::GameObject> objBlock_1;
    eng::Ref<eng::GameObject> objControl_1;
    eng::Ref<eng::GameObject> objCollection_1;
    eng::Ref<eng::GameObject> objTurnStart_1;
    eng::Ref<eng::UILabel> uiIntro;
    eng::Ref<eng::UILabel> uiControl;
    eng::Ref<eng::UILabel> uiBlock;
    eng::Ref<eng::UILabel> uiCollection;
    eng::Ref<eng::UILabel> uiTurn;

    void OnEnable() override;
    void BtnIntro();
    void BtnControl();
    void BtnBlock();
    void BtnCollection();
    void BtnTurnStart();

  private:
    void Open(eng::GameObject* firstPage);
};
