#pragma once
#include <array>
#include <string_view>

// Names of the play scene's objects: its builder names them and every lookup finds them by these.
namespace PlayNames {
// The board's four walls.
inline constexpr std::string_view kLeftWall = "LeftWall";
inline constexpr std::string_view kRightWall = "RightWall";
inline constexpr std::string_view kTopWall = "TopWall";
inline constexpr std::string_view kBottomWall = "BottomWall";

// The scene's managers.
inline constexpr std::string_view kGameMgr = "GameMgr";
inline constexpr std::string_view kBlockMgr = "BlockMgr";
inline constexpr std::string_view kBallMgr = "BallMgr";
inline constexpr std::string_view kCharMgr = "CharMgr";
inline constexpr std::string_view kPoolMgr = "PoolMgr";
inline constexpr std::string_view kUIMgr = "UIMgr";
inline constexpr std::string_view kSoundMgr = "SoundMgr";
inline constexpr std::string_view kCalcBlock = "CalcBlock";
inline constexpr std::string_view kGameMode = "GameMode";
inline constexpr std::string_view kWallMgr = "WallMgr";
inline constexpr std::string_view kScripts = "Scripts";

// Holders the board's balls, blocks, characters and prizes are put under.
inline constexpr std::string_view kAllBall = "AllBall";
inline constexpr std::string_view kAllBlock = "AllBlock";
inline constexpr std::string_view kFreezeAll = "Freeze_All";
inline constexpr std::string_view kPrizeReward = "Prize_reward";
inline constexpr std::string_view kCharacterParent = "CharacterParent";
inline constexpr std::string_view kPoolBlock = "PoolBlock";
inline constexpr std::string_view kPoolParent = "PoolParent";
inline constexpr std::string_view kTurnOne = "Turn_One";
inline constexpr std::string_view kMakeBlock = "MakeBlock";

// The board's interface.
inline constexpr std::string_view kUITop2 = "UI_Top2";
inline constexpr std::string_view kUITop3 = "UI_Top3";
inline constexpr std::string_view kUIBallImage = "UI_Ball_Image";
inline constexpr std::string_view kUIBallPos = "UI_Ball_Pos";
inline constexpr std::string_view kPowerLabel = "PowerLabel";
inline constexpr std::string_view kAdsIngame = "AdsIngame";

// The ball's template.
inline constexpr std::string_view kBall = "Ball";
// The labels of the ball count and the turn.
inline constexpr std::string_view kBallLabel = "BallLabel";
inline constexpr std::string_view kScoreLabel = "ScoreLabel";

// The deck's slots under the character holder, and the middle one the tutorial's character stands on.
inline constexpr std::array<std::string_view, 4> kCharSlots = {"OneChar", "TwoChar", "ThreeChar", "FourChar"};
inline constexpr std::string_view kCenterChar = "CenterChar";

// A character on the deck: its template and the object made from it.
inline constexpr std::string_view kCharacter = "Character";
// A character's skill, under the character.
inline constexpr std::string_view kSkill = "Skill";
// The parts of a character's card.
inline constexpr std::string_view kCardPanel = "Panel";
inline constexpr std::string_view kCardBG = "BG";
inline constexpr std::string_view kDeckReady = "Deck_ready";
inline constexpr std::string_view kCoolDownPanel = "CoolDownPanel";
inline constexpr std::string_view kCooldownImage = "CooldownImage";
inline constexpr std::string_view kLevelPanel = "LevelPanel";
inline constexpr std::string_view kLevelbox = "Levelbox";
inline constexpr std::string_view kLevelLabel = "LevelLabel";

// A row of blocks made when the pool has none left.
inline constexpr std::string_view kBlockRow = "Parent";

// A block's children: its picture, its hit points and the candy's mark.
inline constexpr std::string_view kSugar = "sugar";
inline constexpr std::string_view kBlockHp = "BlockHp";
inline constexpr std::string_view kInOutSpr = "InOutSpr";
// The metal block's shield.
inline constexpr std::string_view kMetal = "Metal";

// The double warning's skeleton, under the warning's root.
inline constexpr std::string_view kDoubleWarningAnimation = "Animation";

// The skills' art.
inline constexpr std::string_view kPuddingTouchBlock = "PuddingTouchBlock";
inline constexpr std::string_view kEggtartBasket = "eggtart_basket";
inline constexpr std::string_view kEggPosition = "eggPosition";

// Whether `name` is one of the four walls' names.
constexpr bool IsWall(std::string_view name) {
    return name == kLeftWall || name == kRightWall || name == kTopWall || name == kBottomWall;
}
}  // namespace PlayNames
