// The lint's rules, each with its name: what is wrong on one screen as the device shows it.
#pragma once

#include "model/design.h"
#include "studio/rig/device_rig.h"

#include <vector>

namespace studio {

struct ScreenFinding {
    QString rule;                            // clipped, overlap, contrast, empty or glyph
    QString element;                         // for an overlap, upper/lower
    QString kind;                            // what is wrong, in words that stay the same from case to case
    QString detail;                          // how much: the pixels, the ratio, the text
    double severity = 0;                     // larger is worse: pixels, an area, a ratio's shortfall
    // What an accepted line bounds: the ratio (to two places) for contrast,
    // the pixels for clipped and overlap.
    double figure = 0;
};

// The rules, in the order they are reported: the screen rules, untranslated, then the interaction rules.
const QStringList &lintRules();

// Every rule on one screen: its shown elements in painting order, in `design`.
// kind: detail
QString findingWords(const QString &kind, const QString &detail);

std::vector<ScreenFinding> checkScreen(const std::vector<ElementView> &views, const Design &design);

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

} // namespace studio
