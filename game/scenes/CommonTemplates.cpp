#include "scenes/CommonTemplates.h"

#include "common/CashGoldMgr.h"
#include "common/PopUp.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "scenes/UiBuild.h"

void RegisterSkillActTemplate();

void RegisterCommonTemplates() {
    RegisterSkillActTemplate();
    eng::Resources::RegisterTemplate("UIMessagePopUp", [](eng::GameObject& root) {
        // Above every panel of the screens; the toast catches the touch that closes it.
        root.AddComponent<eng::UIPanel>()->set_depth(900);
        uibuild::Sprite(&root, "toast_bg", 560, 120, 0);
        root.AddComponent<eng::BoxCollider>();
        eng::GameObject* text = uibuild::Child("MessageLabel", &root);
        eng::UILabel* label = uibuild::Label(text, "", 34, 1, false, 520);
        label->set_color(eng::Color::FromHex("#FFF6E8"));
        auto* popUp = root.AddComponent<PopUp>();
        popUp->MessageLabel = label;
    });
}

void RegisterSkillActTemplate() {
    eng::Resources::RegisterTemplate("UI/SkillActText", [](eng::GameObject& root) {
        root.AddComponent<eng::UIPanel>()->set_depth(800);
        uibuild::Sprite(&root, "skillact_bg", 600, 90, 0);
        eng::UILabel* label = uibuild::Label(uibuild::Child("Label", &root), "", 36, 1, true, 560);
        label->set_color(eng::Color::FromHex("#FFF2B0"));
        // The announcement leaves by itself.
        eng::Destroy(&root, 1.5f);
    });
}

eng::GameObject* BuildCurrencyBar(eng::GameObject* parent, eng::Vector3 localPosition) {
    eng::GameObject* bar = uibuild::Child("CashGold", parent, localPosition);
    auto* mgr = bar->AddComponent<CashGoldMgr>();
    uibuild::Sprite(bar, "currency_bar_bg", 660, 76, 20);

    eng::GameObject* cash = uibuild::Child("Cash", bar, {-160, 0});
    uibuild::Sprite(uibuild::Child("Icon", cash, {-110, 0}), "icon_jellybean", 52, 52, 21);
    eng::UILabel* cashLabel =
        uibuild::Label(uibuild::Child("CashLabel", cash, {10, 0}), "0", 34, 22, true, 200);
    cashLabel->set_color(eng::Color::FromHex("#FFFFFF"));

    eng::GameObject* gold = uibuild::Child("Gold", bar, {100, 0});
    uibuild::Sprite(uibuild::Child("Icon", gold, {-130, 0}), "icon_coin", 52, 52, 21);
    eng::UILabel* goldLabel =
        uibuild::Label(uibuild::Child("GoldLabel", gold, {30, 0}), "0", 34, 22, true, 200);
    goldLabel->set_color(eng::Color::FromHex("#FFE27A"));

    eng::GameObject* store = uibuild::Child("StoreButton", bar, {290, 0});
    uibuild::ButtonSprite(store, "button_plus", 60, 60, 23);
    auto* button = store->AddComponent<eng::UIButton>();
    eng::Ref<CashGoldMgr> ref(mgr);
    eng::EventDelegate::Add(button->onClick, [ref] {
        if (ref) ref->GoStore();
    });

    mgr->CashLabel = cashLabel;
    mgr->GoldLabel = goldLabel;
    return bar;
}
