// The review as a page that opens from the file: groups of changed screens, each screen old against
// new side by side, with a slider and blinking, its difference boxed and named; missing and removed
// screens; where the keys now lead.
#pragma once

#include "studio/explore/review.h"

namespace studio {

// Writes review.html and its pictures (screens/) into `outDir`, with the new
// storyboard's scenario of each changed or unaccepted screen (<pair>.yaml);
// `accept` is the command line that accepts, without the screen names.
// Returns what could not be written, or an empty string.
QString writeReview(const Review &review, const QString &outDir, const QString &accept);

// What is not accepted, counted: "7 screens changed in 2 groups, 1 transition changed"; empty when nothing.
QString verdict(const Review &review);

// The difference picture: the new screen faded, changed pixels red, each
// region boxed and labelled with the elements under it.
QImage differencePicture(const ScreenChange &change);

} // namespace studio
