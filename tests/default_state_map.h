// The built-in device's state map from the explorer's start, explored once for the tests that read it.
#pragma once

#include "studio/explore/explorer.h"

#include <QLocale>

inline const studio::StateMap &defaultMap()
{
    static const studio::StateMap map = [] {
        QLocale::setDefault(QLocale::c());
        return studio::explore({studio::defaultExploreStart(), std::nullopt, nullptr});
    }();
    return map;
}
