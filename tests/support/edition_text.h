#pragma once
// The edition's texts as the tests expect them: both literals stand side by
// side in the test, and the build's edition picks one, so that a text the
// program shows in the wrong edition, or not at all, fails.
#include "edition.h"

#include <QString>

inline QString editionText(const char* ru, const char* en)
{
    Q_UNUSED(ru);
    Q_UNUSED(en);
    return QString::fromUtf8(EDITION_TEXT(ru, en));
}

// "ru" or "en", as the files the tools write are named.
inline const char* editionName()
{
    return EDITION_TEXT("ru", "en");
}
