// Accepted findings: lines of a finding's form without its condition, each with the figure it was
// accepted at and its reason.
#pragma once

#include "studio/lint/lint.h"

#include <optional>
#include <stdexcept>

namespace studio {

// One line of an accepted file: rule screen element locale, each of the
// last three `*` for any, then the finding's words, the figure it was
// accepted at and `# reason`. Of the words only those before the first colon
// are compared, the kind of what is wrong; no words: every kind. The figure,
// the last word, bounds how bad a finding of the line may be: `>=1.83` the
// lowest contrast ratio, `<=3px` the most pixels clipped or overlapping,
// `<=5presses` the most key presses of a long way. A line without one takes
// any figure.
struct AcceptedFinding {
    QString rule, screen, element, locale;
    QString kind;
    std::optional<double> bound;
    QString reason;
    int line = 0;                            // its line in the file, from 1
};

struct AcceptedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blank lines and lines starting with # are left out. An unknown rule, a line
// of fewer than four words or a figure of another rule's form is an error
// naming the file and line.
std::vector<AcceptedFinding> parseAccepted(const QByteArray &text, const QString &fileName);
// The file's bytes; AcceptedError where it cannot be read.
QByteArray readAcceptedFile(const QString &path);

// Whether `finding` is of the line's rule, screen, element, locale and kind, whatever its figure.
bool matches(const AcceptedFinding &line, const Finding &finding);

// How a finding stands against the accepted lines: accepted by one; of a
// line's kind but worse than every such line's figure; or of no line.
enum class Standing { Accepted, Worse, New };
struct Judgement {
    Standing standing = Standing::New;
    const AcceptedFinding *line = nullptr;   // the line that accepts it, or the nearest whose figure it passes
    // For a worse one, in words: "accepted down to 1.83 : 1", "accepted up to 3 pixels", "accepted up to 5 presses".
    QString passed;
    // What a finding's line ends with: ", accepted down to 1.83 : 1" for a worse one, else nothing.
    QString ending() const { return passed.isEmpty() ? QString() : ", " + passed; }
};
Judgement judge(const Finding &finding, const std::vector<AcceptedFinding> &accepted);
bool isAccepted(const Finding &finding, const std::vector<AcceptedFinding> &accepted);

// The line's figure as the file writes it, for the findings `of` rule
// `rule`: the worst of them. Empty for a rule without figures or no findings.
QString figureWords(const QString &rule, const std::vector<const Finding *> &of);

} // namespace studio
