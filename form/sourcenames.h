#pragma once
// The twenty sound sources of the decibel scale, from the hearing threshold to
// a sonic weapon. The list on the page and the name drawn on the plot are the
// same texts, so the plot always names the item that was picked.
#include "edition.h"

inline constexpr int sourceCount = 20;

inline constexpr const char* sourceNames[sourceCount] = {
    EDITION_TEXT("порог слышимости", "acoustic threshold"),
    EDITION_TEXT("шелест листьев", "light leaf rustling"),
    EDITION_TEXT("шёпот", "whispering"),
    EDITION_TEXT("тиканье часов", "calm room"),
    EDITION_TEXT("обычная речь", "normal conversation"),
    EDITION_TEXT("тихая улица", "calm street"),
    EDITION_TEXT("громкий разговор", "loud conversation"),
    EDITION_TEXT("шумная улица", "loud street"),
    EDITION_TEXT("крик", "passenger car"),
    EDITION_TEXT("пневматический молоток", "jackhammer"),
    EDITION_TEXT("метро", "underground railway"),
    EDITION_TEXT("вертолет", "helicopter"),
    EDITION_TEXT("болевой порог", "pain threshold"),
    EDITION_TEXT("сирена", "trumpet"),
    EDITION_TEXT("макс.громкость на рок-концерте", "max.volume at a rock concert"),
    EDITION_TEXT("старт ракеты", "jet engine"),
    EDITION_TEXT("выстрел из ружья близко от уха", "a rifle shot close to the ear"),
    EDITION_TEXT("светошумовая граната", "stun grenade"),
    EDITION_TEXT("смертельная интенсивность", "lethal intensity"),
    EDITION_TEXT("шумовое оружие", "sonic weapon"),
};
