/*
 * Builds the contents of the options' help tab: five topic buttons, a full-screen touch blocker
 * and the page sequences behind the topics. BuildHelpTab makes the blocker before the sequences,
 * because each sequence builder copies it from TabTutoCtrl into its own controller. Four builders
 * describe their pages as picture, text and handler lists, let Pages create the cards, and then
 * store the returned objects in controller fields; the turn-start topic wires a guide pop-up
 * instead. TabTutoCtrl receives only the first object of each sequence, while the sequence's own
 * controller holds the whole set.
 */
#include "scenes/OptionHelpPages.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/LanguageMgr.h"
#include "common/MessageNames.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "scenes/GuidePopUp.h"
#include "scenes/SceneKit.h"
#include "screens/ButtonObject.h"
#include "screens/OptionTutoBlock.h"
#include "screens/OptionTutoCollection.h"
#include "screens/OptionTutoControl.h"
#include "screens/OptionTutoStartTurn.h"
#include "screens/OptionTutoStory.h"
#include "screens/TabTutoCtrl.h"

using namespace kit;
using eng::GameObject;
using eng::Vector3;

namespace {

// The help tab's layout: the topic buttons down the tab, and each page a card in the middle of the screen
// with its picture, its text, its number and its button.
namespace L {
constexpr float kTopicTop = 250, kTopicStep = 112;
// The card's place within its holder. The places below are relative to the card, which is 820
// high, so they have to stay within 410 of its middle: the button at -330, 76 high, ends at -368.
constexpr Vector3 kPage{0, -20, 0};
constexpr Vector3 kPageTitle{0, 330, 0};
constexpr Vector3 kFrame{0, 110, 0};
constexpr Vector3 kText{0, -150, 0};
constexpr Vector3 kNumber{0, -245, 0};
constexpr Vector3 kNext{0, -330, 0};
constexpr int kArtSize = 240;
// How far the pages' panels stand above the blocker's panel. It must stay positive, or the blocker
// would cover the page it is meant to leave usable.
constexpr int kPagesDepth = 5;
const ButtonLook kTopicLook{"help_topic_button", 480, 84, 4, 30};
const ButtonLook kNextLook{"help_next", 220, 76, 4, 30};
const eng::Color kInk = Hex("#2F4A45");
const eng::Color kTeal = Hex("#2E9C8A");
}  // namespace L

// A page's text: a key of the text table, or a fixed English and Korean text where the table has none.
struct PageText {
    // Decides which form is used: when the key is set, Texts ignores the two fixed texts. An entry
    // such as {"Tutoiral_First"} fills only this field, and a fixed text has to start with
    // nullptr.
    const char* key = nullptr;
    const char* en = nullptr;
    const char* ko = nullptr;
};

// The label goes to LanguageMgr together with the key, so callers create it with an empty text and
// leave the wording to the table.
void TextByKey(eng::UILabel* label, const std::string& key) {
    LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontNomal);
}

// Makes one label for a keyed text, or a holder with two labels for a fixed one. The object called
// `name` is therefore the label itself in the first case and only its parent in the second, which
// matters to code that looks for it by path.
void Texts(GameObject* parent, const std::string& name, Vector3 at, const PageText& t, int size, int depth,
           const Ink& ink) {
    if (t.key) {
        TextByKey(Text(name, parent, at, "", size, depth, ink), t.key);
        return;
    }
    // The holder takes the position and both labels sit at its origin, so the two languages share
    // one place. ButtonObject needs both objects, since it switches between them.
    GameObject* holder = Obj(name, parent, at);
    auto* two = holder->AddComponent<ButtonObject>();
    two->objEn = Text("En", holder, {}, t.en, size, depth, ink)->gameObject();
    two->objKo = Text("Ko", holder, {}, t.ko, size, depth, ink)->gameObject();
}

// What differs from page to page within a sequence; the title, the frame and the button's look are
// the same throughout.
struct PageArt {
    const char* sprite;
    PageText text;
};

// The hidden pages of one sequence under `holder`, the n-th bound to handler n.
std::vector<GameObject*> Pages(GameObject* holder, const char* titleKey, const std::vector<PageArt>& pages,
                               const std::vector<eng::EventDelegate>& handlers) {
    // Filled in page order, as the callers match the results to their fields by index. `handlers`
    // is indexed by the same number without a check, so it needs at least as many entries as
    // `pages`.
    std::vector<GameObject*> out;
    const int d = 1;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Adding one to the index, instead of taking one from the size, keeps the unsigned
        // arithmetic from wrapping. Of three pages, i = 2 is the last and gets "OK"; the first two
        // get "NEXT".
        const bool last = i + 1 == pages.size();
        GameObject* page =
            Picture("Page" + std::to_string(i + 1), holder, L::kPage, "help_page", 600, 820, d);
        TextByKey(Text("Title", page, L::kPageTitle, "", 40, d + 2, {L::kTeal, true, 480}), titleKey);
        Picture("Frame", page, L::kFrame, "help_frame", 480, 360, d + 1);
        Picture("Art", page, L::kFrame, pages[i].sprite, L::kArtSize, L::kArtSize, d + 2);
        Texts(page, "Text", L::kText, pages[i].text, 30, d + 2, {L::kInk, false, 520, 40});
        // Counted from 1 for the player: the second of eight pages shows "2 / 8". The total comes
        // from the list, so adding a page corrects it on all cards.
        Text("Number", page, L::kNumber, std::to_string(i + 1) + " / " + std::to_string(pages.size()), 26,
             d + 2, {L::kTeal, true, 120});
        // Created without a caption of its own, because the wording depends on the language and on
        // whether the page is the last; the pair of labels is added to the button just below.
        GameObject* next = Button("NextButton", page, L::kNext, L::kNextLook, "", handlers[i]);
        Texts(next, "Caption", {}, last ? PageText{nullptr, "OK", "확인"} : PageText{nullptr, "NEXT", "다음"},
              30, L::kNextLook.depth + 1, {eng::Color::white(), true, 200});
        // Each card is left hidden once its children are in place. Showing one is up to the
        // controllers that receive the returned objects.
        page->SetActive(false);
        out.push_back(page);
    }
    return out;
}

// Gives a sequence its own panel, so that the small widget depths inside the cards are ordered
// among themselves and the whole sequence is placed by the panel's depth.
GameObject* Holder(GameObject* tab, const char* name, int depth) {
    GameObject* h = Obj(name, tab);
    h->AddComponent<eng::UIPanel>()->set_depth(depth);
    return h;
}

void BuildStory(GameObject* tab, TabTutoCtrl* help, int depth) {
    GameObject* h = Holder(tab, "OptionTutoStory", depth);
    auto* c = h->AddComponent<OptionTutoStory>();
    // Copied at build time, so help->objTouchBlock must already be set when this runs. The same
    // holds for the other sequence builders.
    c->objTouchBlock = help->objTouchBlock;
    const auto pages = Pages(h, "Option_TutirialUI_Button1",
                             {{"fe_story_party", {"Tutoiral_First"}},
                              {"fe_story_witch",
                               {nullptr, "But the witch wants every cake for herself!",
                                "그런데 마녀가 케이크를 모두 혼자 차지하려고 해요!"}},
                              {"fe_story_cakes",
                               {nullptr, "Bounce the balls, break her sugar blocks and save the bakery.",
                                "볼을 튕겨 설탕 블록을 부수고 빵집을 지켜 주세요."}}},
                             {Call(c, MessageNames::kBtnStory1, &OptionTutoStory::BtnStory_1),
                              Call(c, MessageNames::kBtnStory2, &OptionTutoStory::BtnStory_2),
                              Call(c, MessageNames::kBtnStory3, &OptionTutoStory::BtnStory_3)});
    c->objStory_1 = pages[0];
    c->objStory_2 = pages[1];
    c->objStory_3 = pages[2];
    // The tab's controller gets the opening page only; the later ones are reached through
    // OptionTutoStory's fields.
    help->objIntro_1 = pages[0];
}

// Same scheme as the story, with four keyed pages. The handlers are OptionTutoControl's own
// methods, although OptionTutoCollection has methods of the same names; the pointer's class tells
// them apart.
void BuildControl(GameObject* tab, TabTutoCtrl* help, int depth) {
    GameObject* h = Holder(tab, "OptionTutoControl", depth);
    auto* c = h->AddComponent<OptionTutoControl>();
    c->objTouchBlock = help->objTouchBlock;
    const auto pages = Pages(h, "Option_TutirialUI_Button2",
                             {{"ball", {"Tutoiral_DrawBall"}},
                              {"block_sugar", {"Tutoiral_Pipe1"}},
                              {"witch", {"Tutoiral_Pipe2"}},
                              {"fe_char_figure", {"Tutoiral_SkillUse"}}},
                             {Call(c, "BtnCollection_1", &OptionTutoControl::BtnCollection_1),
                              Call(c, "BtnCollection_2", &OptionTutoControl::BtnCollection_2),
                              Call(c, "BtnCollection_3", &OptionTutoControl::BtnCollection_3),
                              Call(c, "BtnCollection_4", &OptionTutoControl::BtnCollection_4)});
    c->objTutoControl_1 = pages[0];
    c->objTutoControl_2 = pages[1];
    c->objTutoControl_3 = pages[2];
    c->objTutoControl_4 = pages[3];
    help->objControl_1 = pages[0];
}

void BuildBlock(GameObject* tab, TabTutoCtrl* help, int depth) {
    GameObject* h = Holder(tab, "OptionTutoBlock", depth);
    auto* c = h->AddComponent<OptionTutoBlock>();
    c->objTouchBlock = help->objTouchBlock;
    using B = void (OptionTutoBlock::*)();
    // One row for each page, keeping the picture, text key, handler and target field together.
    // `page` points to a member of OptionTutoBlock, so a loop can fill fields that have different
    // names.
    struct Kind {
        const char* sprite;
        const char* key;
        const char* method;
        B handler;
        eng::Ref<GameObject> OptionTutoBlock::*page;
    };
    // The row order is the page order and supplies the number on the card: "power_box" is the
    // third row, so it shows "3 / 8", calls BtnPower and is stored in objTutoBlock_Power.
    const std::array<Kind, 8> kinds = {{
        {"prize_silver", "Tutoiral_Item_DessertBox", "BtnReward", &OptionTutoBlock::BtnReward,
         &OptionTutoBlock::objTutoBlock_Reward},
        {"skill_mid", "Tutoiral_Item_Potion", "BtnSkill", &OptionTutoBlock::BtnSkill,
         &OptionTutoBlock::objTutoBlock_Skill},
        {"power_box", "Tutoiral_Item_PowerBox", "BtnPower", &OptionTutoBlock::BtnPower,
         &OptionTutoBlock::objTutoBlock_Power},
        {"coin_box", "Tutoiral_Item_CoinBox", "BtnCoin", &OptionTutoBlock::BtnCoin,
         &OptionTutoBlock::objTutoBlock_Coin},
        {"honey_splat", "Tutoiral_Item_Honey", "BtnHoney", &OptionTutoBlock::BtnHoney,
         &OptionTutoBlock::objTutoBlock_Honey},
        {"black_hole", "Tutoiral_Item_Coffee", "BtnCoffee", &OptionTutoBlock::BtnCoffee,
         &OptionTutoBlock::objTutoBlock_Coffee},
        {"lock_closed", "Tutoiral_Item_Lock", "BtnLock", &OptionTutoBlock::BtnLock,
         &OptionTutoBlock::objTutoBlock_Lock},
        {"slot_machine", "Tutoiral_Item_Slotbox", "BtnSlot", &OptionTutoBlock::BtnSlot,
         &OptionTutoBlock::objTutoBlock_Slot},
    }};
    // Pages takes pictures and handlers as separate lists. Both are filled in one pass over the
    // table, which keeps entry n of each on the same row.
    std::vector<PageArt> arts;
    std::vector<eng::EventDelegate> handlers;
    for (const Kind& k : kinds) {
        arts.push_back({k.sprite, {k.key}});
        handlers.push_back(Call(c, k.method, k.handler));
    }
    const auto pages = Pages(h, "Option_TutirialUI_Button3", arts, handlers);
    for (size_t i = 0; i < kinds.size(); ++i)
        c->*kinds[i].page = pages[i];
    // Whatever stands in the first row opens this sequence, so moving the rows changes the page
    // handed over here.
    help->objBlock_1 = pages[0];
}

void BuildCollection(GameObject* tab, TabTutoCtrl* help, int depth) {
    GameObject* h = Holder(tab, "OptionTutoCollection", depth);
    auto* c = h->AddComponent<OptionTutoCollection>();
    c->objTouchBlock = help->objTouchBlock;
    const auto pages = Pages(h, "Option_TutirialUI_Button4",
                             {{"fe_slot_empty", {"Tutoiral_Collection_Deck"}},
                              {"fe_char_figure", {"Tutoiral_Collection_Info"}},
                              {"fe_level_circle", {"Tutoiral_Collection_LvUp1"}}},
                             {Call(c, "BtnCollection_1", &OptionTutoCollection::BtnCollection_1),
                              Call(c, "BtnCollection_2", &OptionTutoCollection::BtnCollection_2),
                              Call(c, "BtnCollection_3", &OptionTutoCollection::BtnCollection_3)});
    c->objTutoCollection_1 = pages[0];
    c->objTutoCollection_2 = pages[1];
    c->objTutoCollection_3 = pages[2];
    help->objCollection_1 = pages[0];
}

// The exception among the sequences: one guide pop-up with two texts takes the place of separate
// cards, and a single handler serves it. The controller sits on the pop-up's root, and that root
// is what TabTutoCtrl receives.
void BuildStartTurn(GameObject* tab, TabTutoCtrl* help, int depth) {
    GuidePopUp guide = BuildGuidePopUp("OptionTutoStartTurn", tab, depth, 2);
    auto* c = guide.root->AddComponent<OptionTutoStartTurn>();
    guide.WireChoco(*c);
    c->uiDesText_1 = guide.texts[0];
    c->uiDesText_2 = guide.texts[1];
    c->objStartTurnTouchBlock = help->objTouchBlock;
    guide.Bind(Call(c, MessageNames::kButtonClick, &OptionTutoStartTurn::ButtonClick));
    help->objTurnStart_1 = guide.root;
}

}  // namespace

void BuildHelpTab(GameObject* tab, TabTutoCtrl* help, int depth) {
    using T = void (TabTutoCtrl::*)();
    // The first entry names its pair type so that the remaining ones can be written as plain
    // braces; with bare braces at the start, the compiler would take them for the array's inner
    // list.
    const std::array<std::pair<std::string_view, T>, 5> topics = {
        std::pair<std::string_view, T>{MessageNames::kBtnIntro, &TabTutoCtrl::BtnIntro},
        {"BtnControl", &TabTutoCtrl::BtnControl},
        {"BtnBlock", &TabTutoCtrl::BtnBlock},
        {"BtnCollection", &TabTutoCtrl::BtnCollection},
        {"BtnTurnStart", &TabTutoCtrl::BtnTurnStart}};
    // Must keep the order of `topics`, since the two arrays are joined only by index. Pointers to
    // the fields let the loop assign each button's label.
    std::array<eng::Ref<eng::UILabel>*, 5> labels = {&help->uiIntro, &help->uiControl, &help->uiBlock,
                                                     &help->uiCollection, &help->uiTurn};
    for (size_t i = 0; i < topics.size(); ++i) {
        // Places the buttons downwards from 250 in steps of 112: 250, 138, 26, -86 and -198. With
        // a height of 84, neighbours are 28 apart.
        const float y = L::kTopicTop - L::kTopicStep * static_cast<float>(i);
        GameObject* b = Button(topics[i].first, tab, {0, y, 0}, L::kTopicLook, " ",
                               Call(help, topics[i].first, topics[i].second));
        *labels[i] = Caption(b);
    }

    // Over the whole screen, so that nothing but the open page takes a touch.
    GameObject* block = Obj("TouchBlock", tab);
    // For a `depth` of 110 the blocker's panel is at 110 and the pages' panels at 115, so an open
    // page stays above it.
    block->AddComponent<eng::UIPanel>()->set_depth(depth);
    Picture("Dim", block, {}, "help_block", kScreenWidth, kScreenHeight, 0)->AddComponent<eng::BoxCollider>();
    block->SetActive(false);
    // Has to be set before the builders below run, because they read it from `help`.
    help->objTouchBlock = block;

    const int pages = depth + L::kPagesDepth;
    BuildStory(tab, help, pages);
    BuildControl(tab, help, pages);
    BuildBlock(tab, help, pages);
    BuildCollection(tab, help, pages);
    BuildStartTurn(tab, help, pages);
}
