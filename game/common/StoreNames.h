#pragma once
#include <string_view>

// Names of the store's objects: its builder names them and every lookup finds them by these.
namespace StoreNames {
// The way into the store, on the main screen and on every currency bar (hidden in the store itself).
inline constexpr std::string_view kStoreButton = "StoreButton";
// A product button's price.
inline constexpr std::string_view kPriceLabel = "PriceLabel";
// A box preview's guarantee panel: a part per grade guaranteed, each with its count.
inline constexpr std::string_view kGuaranteeSavory = "Savory";
inline constexpr std::string_view kGuaranteeGorgeous = "Gorgeous";
inline constexpr std::string_view kGuaranteeCount = "NumLabel";
// Lies over the store while an advert plays.
inline constexpr std::string_view kAdsTouchBlock = "AdsTouchBlock";
}  // namespace StoreNames
