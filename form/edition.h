#pragma once
// The edition is fixed when the program is built: ACOUSTICS_EDITION_RU gives the
// Russian texts, anything else the English ones. Both texts stand side by side
// where they are used, so a missing translation shows at once.
#ifdef ACOUSTICS_EDITION_RU
#define EDITION_TEXT(ru, en) ru
#else
#define EDITION_TEXT(ru, en) en
#endif
