/*
 * Gives the character kinds their classes and lists these in one tuple whose positions are the
 * kind numbers. The classes defined here take their number, level column and skill from
 * CharOfKind, so their bodies are empty. CharMgr.cpp turns the tuple into a table of functions and
 * picks one by kind number, so a class in the wrong place would put the wrong character on a deck
 * slot; the check at the end stops the build instead. A new kind needs its class and its tuple
 * entry at the matching position.
 */
#pragma once
#include <cstddef>
#include <tuple>

#include "characters/BiscuitSkill.h"
#include "characters/BrownieChar.h"
#include "characters/CandyCornSkill.h"
#include "characters/CandySkill.h"
#include "characters/CharOfKind.h"
#include "characters/ChocolateballSkill.h"
#include "characters/CoinQueenSkill.h"
#include "characters/CookieSkill.h"
#include "characters/CottonCandySkill.h"
#include "characters/CreamPuffSkill.h"
#include "characters/DonutSkill.h"
#include "characters/EclairSkill.h"
#include "characters/EggTarteSkill.h"
#include "characters/IcecreamSkill.h"
#include "characters/LollipopSkill.h"
#include "characters/MacaronSkill.h"
#include "characters/MarshmallowSkill.h"
#include "characters/MasterKeySkill.h"
#include "characters/MilkTeaSkill.h"
#include "characters/PretzelSkill.h"
#include "characters/PuddingSkill.h"
#include "characters/RollCakeSkill.h"
#include "characters/SmallBallChar.h"

// The character classes: each is its kind and its skill.
class RollCakeChar : public CharOfKind<CharKind::Ani::eCharRollcake, RollCakeSkill> {};
class ChocolateballChar : public CharOfKind<CharKind::Ani::eCharChocolateBall, ChocolateballSkill> {};
class EclairChar : public CharOfKind<CharKind::Ani::eCharEclair, EclairSkill> {};
class IcecreamChar : public CharOfKind<CharKind::Ani::eCharIcecream, IcecreamSkill> {};
class CookieChar : public CharOfKind<CharKind::Ani::eCharCookie, CookieSkill> {};
class CreamPuffChar : public CharOfKind<CharKind::Ani::eCharCreampuff, CreamPuffSkill> {};
class LollipopChar : public CharOfKind<CharKind::Ani::eCharLollipop, LollipopSkill> {};
// Stands eighth in CharClasses; counting from 0, its kind number has to be 7.
class BiscuitChar : public CharOfKind<CharKind::Ani::eCharBiscuit, BiscuitSkill> {};
class CandyChar : public CharOfKind<CharKind::Ani::eCharCandy, CandySkill> {};
class MilkTeaChar : public CharOfKind<CharKind::Ani::eCharMilkTea, MilkTeaSkill> {};
class CandyCornChar : public CharOfKind<CharKind::Ani::eCharCandycorn, CandyCornSkill> {};
class MarshmallowChar : public CharOfKind<CharKind::Ani::eCharMarshmallow, MarshmallowSkill> {};
class DonutChar : public CharOfKind<CharKind::Ani::eCharDonut, DonutSkill> {};
class PuddingChar : public CharOfKind<CharKind::Ani::eCharPudding, PuddingSkill> {};
class MacaronChar : public CharOfKind<CharKind::Ani::eCharMacaron, MacaronSkill> {};
class PretzelChar : public CharOfKind<CharKind::Ani::eCharPretzel, PretzelSkill> {};
class CoinQueenChar : public CharOfKind<CharKind::Ani::eCharCoinQueen, CoinQueenSkill> {};
class CottonCandyChar : public CharOfKind<CharKind::Ani::eCharCottonCandy, CottonCandySkill> {};
class MasterKeyChar : public CharOfKind<CharKind::Ani::eCharMasterKey, MasterKeySkill> {};
class EggTarteChar : public CharOfKind<CharKind::Ani::eCharEggtarte, EggTarteSkill> {};

// Every character class, in the order of the character kinds.
using CharClasses =
    std::tuple<RollCakeChar, ChocolateballChar, EclairChar, IcecreamChar, CookieChar, CreamPuffChar,
               LollipopChar, BiscuitChar, CandyChar, MilkTeaChar, CandyCornChar, MarshmallowChar, DonutChar,
               PuddingChar, BrownieChar, MacaronChar, PretzelChar, CoinQueenChar, CottonCandyChar,
               MasterKeyChar, EggTarteChar, SmallBallChar>;

// The null tuple pointer only lets the lambda deduce the list of classes; no character is
// constructed.
static_assert(
    []<class... C>(std::tuple<C...>*) {
        std::size_t i = 0;
        // The fold runs from left to right while i rises by one: RollCakeChar must have number 0,
        // ChocolateballChar 1, and so on. The count is compared as well, because the order test
        // alone would still pass if the last kinds were left out.
        return sizeof...(C) == CharKinds::kCount && ((static_cast<std::size_t>(C::kKind) == i++) && ...);
    }(static_cast<CharClasses*>(nullptr)),
    "one character class per character kind, in the order of the kinds");
