#pragma once
// The edition's texts and values as the tests expect them: both stand side
// by side in the test, and the build's edition picks one, so that a text the
// program shows in the wrong edition, or not at all, fails.
#include "edition.h"

#include <QString>

template <class T>
T inEdition(T ru, T en)
{
    Q_UNUSED(ru);
    Q_UNUSED(en);
    return EDITION_TEXT(ru, en);
}

inline QString editionText(const char* ru, const char* en)
{
    return QString::fromUtf8(inEdition(ru, en));
}

// "ru" or "en", as the files the tools write are named.
inline const char* editionName()
{
    return inEdition("ru", "en");
}
