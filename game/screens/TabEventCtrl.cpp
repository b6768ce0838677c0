#include "screens/TabEventCtrl.h"

#include "common/CashGoldMgr.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "rewards/PrizeBox_Base.h"
#include "rewards/StoreBoxPopUp.h"
#include "save/UserData.h"

namespace {
void Toast(const char* key) {
    ComMethod::CreateBasePopUp(LanguageMgr::Instance()->Text(key));
}

void Caption(const eng::Ref<eng::UILabel>& label, const char* key) {
    LanguageMgr::Instance()->GetLanguage(key, label.get(), LanguageMgr::typeFont::typeFontNomal);
}
}  // namespace

std::string TabEventCtrl::CodeOf(const std::string& typed) {
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = typed.find_last_not_of(" \t");
    return typed.substr(first, last - first + 1);
}

void TabEventCtrl::OnEnable() {
    if (inputCode) {
        inputCode->characterLimit = kCodeLimit;
        inputCode->set_value("");
    }
    if (EnterCodeLabel) EnterCodeLabel->set_text("");
    Caption(uiTitle, "OptionCodeEvent_Text1");
    Caption(EventText, "OptionCodeEvent_Text2");
    Caption(Summit, "OptionCodeEvent_Text3");
}

void TabEventCtrl::SummitEventCode() {
    const std::string code = CodeOf(inputCode ? inputCode->value() : "");
    UserData* user = UserData::Instance();
    // The entry is marked in the record read here, and this record is stored back.
    ::cEvent record = UserData::Event();
    UserMyEvent* entry = UserData::GetUserMyEvent(record, code);
    if (!entry) {
        Toast("OptionCodeEvent_Wrong");
        return;
    }
    if (entry->bFinish) {
        Toast("OptionCodeEvent_Used");
        return;
    }
    const EventDataClass& row = entry->eventcode;
    if (row.gold != -1 || row.cash != -1) {
        const bool gold = row.gold != -1;
        {
            // The mark and the reward in one write: a kill never leaves one without the other.
            eng::PrefsBatch batch;
            entry->bFinish = true;
            UserData::set_Event(record);
            if (gold)
                user->SetCoin(row.gold);
            else
                user->SetJellyBean(row.cash);
            batch.Commit();
        }
        eng::Debug::Write(eng::LogLevel::Info, "Grant event code " + row.code + ": " +
                                                   (gold ? "coins +" + std::to_string(row.gold)
                                                         : "jellybeans +" + std::to_string(row.cash)));
        Toast(gold ? "OptionCodeEvent_Gold" : "OptionCodeEvent_Cash");
        if (cashgoldMgr) {
            if (gold)
                cashgoldMgr->initGoldUI();
            else
                cashgoldMgr->initCash(UserData::JellyBean());
        }
        // Uploaded at once, or the next launch's cloud copy would take the reward and the mark back.
        user->SaveData();
        return;
    }
    struct Box {
        int32_t EventDataClass::*column;
        const char *name, *opening, *stop;
    };
    static constexpr Box kBoxes[] = {
        {&EventDataClass::silverbox, "ingame_Silverbox", "silver_box", "silver_box_stop"},
        {&EventDataClass::goldbox, "ingame_Goldbox", "gold_box", "gold_box_stop"},
        {&EventDataClass::rainbowbox, "ingame_Rainbowbox", "rainbow_box", "rainbow_box_stop"},
    };
    for (const Box& box : kBoxes) {
        if (row.*box.column == -1) continue;
        StoreBoxPopUp* pop = objBoxPopUp.get();
        if (!pop || !pop->prizebox) {
            eng::Debug::LogWarning("Event code " + code +
                                   " gives a box, and no box pop-up is here; not used");
            return;
        }
        // A box still revealing keeps its pop-up; the code stays unused until its own box is stored.
        if (pop->opening()) return;
        pop->prizebox->strBoxName = box.name;
        pop->strBoxAnimation = box.opening;
        pop->strBoxStopAnimation = box.stop;
        pop->SetPrice(0, 0);
        // Marked used in the opening's own write, with the box: a kill never leaves a used code unpaid.
        pop->SetEventCode(code);
        pop->gameObject()->SetActive(true);
        if (auto* a = pop->GetComponent<eng::Animator>()) a->SetTrigger("OnEnablePopUp");
        return;
    }
}
