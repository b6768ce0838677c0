#pragma once
#include <string_view>

// Names of the collection screen's objects: its builder names them and every lookup finds them by these.
namespace CollectionNames {
// The screen's manager.
inline constexpr std::string_view kCollectionMgr = "CollectionMgr";
// A deck slot's touch area while the slot is empty.
inline constexpr std::string_view kEmptyTouchBG = "EmptyTouchBG";
// A list item's marks: the level reached, the price in jellybeans or in money, the event.
inline constexpr std::string_view kLevelLabel = "LevelLabel";
inline constexpr std::string_view kCashPriceLabel = "CashPriceLabel";
inline constexpr std::string_view kDollarPriceLabel = "DollarPriceLabel";
inline constexpr std::string_view kEventLabel = "EventLabel";
}  // namespace CollectionNames
