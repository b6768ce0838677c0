#include "common/AniMgr.h"

#include <unordered_map>

std::optional<AniMgr::EnumCharAni> AniMgr::CharAniOf(const std::string& key) {
    using E = EnumCharAni;
    static const std::unordered_map<std::string, E> map{{"CharName_Roll cake", E::eCharRollcake},
                                                        {"CharName_Chocolate ball", E::eCharChocolateBall},
                                                        {"CharName_Eclair", E::eCharEclair},
                                                        {"CharName_Icecream", E::eCharIcecream},
                                                        {"CharName_Cookie", E::eCharCookie},
                                                        {"CharName_cream puff", E::eCharCreampuff},
                                                        {"CharName_Lollipop", E::eCharLollipop},
                                                        {"CharName_Biscuit", E::eCharBiscuit},
                                                        {"CharName_Candy", E::eCharCandy},
                                                        {"CharName_milk tea", E::eCharMilkTea},
                                                        {"CharName_Candy corn", E::eCharCandycorn},
                                                        {"CharName_Marshmallow", E::eCharMarshmallow},
                                                        {"CharName_Donut", E::eCharDonut},
                                                        {"CharName_Pudding", E::eCharPudding},
                                                        {"CharName_Brownie", E::eCharBrownie},
                                                        {"CharName_Macaron", E::eCharMacaron},
                                                        {"CharName_Pretzel", E::eCharPretzel},
                                                        {"CharName_Coin_queen", E::eCharCoinQueen},
                                                        {"CharName_CottonCandy", E::eCharCottonCandy},
                                                        {"CharName_MasterKey", E::eCharMasterKey},
                                                        {"CharName_Eggtarte", E::eCharEggtarte},
                                                        {"CharName_SmallBall", E::eCharSmallBall}};
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

const AniMgr::SkeletonDataAsset& AniMgr::GetCharAniDataAsset(const std::optional<std::string>& key) const {
    auto e = key ? CharAniOf(*key) : std::nullopt;
    return arrCharAniDataAsset[static_cast<size_t>(e.value_or(EnumCharAni::eCharMilkTea))];
}
