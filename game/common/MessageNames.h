#pragma once
#include <string>
#include <string_view>

// Names of the messages the screens' controls send (each the name of the method it stands for): the
// builders bind the handlers by these, and the QA driver finds a control by the message it sends.
namespace MessageNames {
// Back to the main screen: from start-up, the credits, the store and the results; from the mode list.
inline constexpr std::string_view kGoMainScene = "GoMainScene";
inline constexpr std::string_view kBackMainScene = "BackMainScene";

// The start-up screen's three story pages.
inline constexpr std::string_view kPushStory1 = "PushStory_1";
inline constexpr std::string_view kPushStory2 = "PushStory_2";
inline constexpr std::string_view kPushStory3 = "PushStory_3";

// The main screen: a game with the chosen start turn or from the first, the other screens, the options,
// the reward lists (the total-score list also from the mode list), the deck unlock pop-up's touch.
inline constexpr std::string_view kGoPlayScene = "GoPlayScene";
inline constexpr std::string_view kGoPlaySceneNone = "GoPlayScene_None";
inline constexpr std::string_view kGoGameModeScene = "GoGameModeScene";
inline constexpr std::string_view kGoCharacterScene = "GoCharacterScene";
inline constexpr std::string_view kGoBakeryScene = "GoBakeryScene";
inline constexpr std::string_view kMainSetting = "MainSetting";
inline constexpr std::string_view kActiveUserRewardPopUp = "ActiveUserRewardPopUp";
inline constexpr std::string_view kActiveTotalRewardPopUp = "ActiveTotalRewardPopUp";
inline constexpr std::string_view kTouchPopUp = "TouchPopUp";

// A guide's button: the tutorials of the main screen, the options and the collection, a game's info box.
inline constexpr std::string_view kButtonClick = "ButtonClick";

// The options: closing them, the help tab's tutorial and story pages, the credits.
inline constexpr std::string_view kCloseOption = "CloseOption";
inline constexpr std::string_view kPushTutorial = "PushTutorial";
inline constexpr std::string_view kPushCredit = "PushCredit";
inline constexpr std::string_view kBtnIntro = "BtnIntro";
inline constexpr std::string_view kBtnStory1 = "BtnStory_1";
inline constexpr std::string_view kBtnStory2 = "BtnStory_2";
inline constexpr std::string_view kBtnStory3 = "BtnStory_3";

// The reward lists: claiming a row, closing each list, the hand-out's amounts.
inline constexpr std::string_view kChangeGet = "ChangeGet";
inline constexpr std::string_view kCloseUserRewardPopUp = "CloseUserRewardPopUp";
inline constexpr std::string_view kCloseTotalPopUp = "CloseTotalPopUp";
inline constexpr std::string_view kGetGold = "GetGold";
inline constexpr std::string_view kGetCash = "GetCash";

// A box opener: the next reveal, and its level-up pop-up's OK in the store and after a game.
inline constexpr std::string_view kSetBoxAnimation = "SetBoxAnimation";
inline constexpr std::string_view kOkButton = "OkButton";
inline constexpr std::string_view kInGameOkButton = "InGameOkButton";

// A character's information pop-up, opened from the collection, and closed.
inline constexpr std::string_view kShowInfoPopUp = "ShowInfoPopUp";
inline constexpr std::string_view kCloseInfoPopUp = "CloseInfoPopUp";

// The store: the free advert, a preview's buy and close, the exchange's yes and no, a grant's OK.
inline constexpr std::string_view kShowRewardedAd = "ShowRewardedAd";
inline constexpr std::string_view kBuyButton = "BuyButton";
inline constexpr std::string_view kClosePreviewPopUp = "ClosePreviewPopUp";
inline constexpr std::string_view kStoreOk = "StoreOk";
inline constexpr std::string_view kStoreCancel = "StoreCancel";
inline constexpr std::string_view kGetJellyBean = "GetJellyBean";
inline constexpr std::string_view kGetCharacter = "GetCharacter";
// The store's houses, two for jellybeans and two for coins.
inline constexpr std::string_view kClickCash1 = "ClickCash_1";
inline constexpr std::string_view kClickCash2 = "ClickCash_2";
inline constexpr std::string_view kClickGold1 = "ClickGold_1";
inline constexpr std::string_view kClickGold2 = "ClickGold_2";
// The store's numbered offers, counted from 1: a jellybean bundle, a coin exchange.
inline std::string BuyProduct(int n) {
    return "BuyProduct_" + std::to_string(n);
}
inline std::string ClickCoin(int n) {
    return "ClickCoin" + std::to_string(n);
}

// The tutorial's guides, one button each.
inline constexpr std::string_view kPushButtonIntro = "PushButton_intro";
inline constexpr std::string_view kPushButtonTouch = "PushButton_Touch";
inline constexpr std::string_view kPushButtonMap = "PushButton_Map";
inline constexpr std::string_view kPushButtonSkill = "PushButton_Skill";
inline constexpr std::string_view kPushButtonSkip = "PushButton_Skip";
inline constexpr std::string_view kPushButtonGameOver = "PushButton_GameOver";
inline constexpr std::string_view kPushButtonTutorialEnd = "PushButton_TutorialEnd";

// A character's skill, fired by touching it.
inline constexpr std::string_view kActiveSkill = "ActiveSkill";
}  // namespace MessageNames
