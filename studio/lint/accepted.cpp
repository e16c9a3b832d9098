// Reading accepted findings with their figures, and judging a finding against them.
#include "studio/lint/accepted.h"
#include "studio/lint/rules.h"

#include <QFile>
#include <QRegularExpression>

namespace studio {

namespace {

// The rules whose findings have a figure an accepted line bounds, and how it is written.
struct FigureForm {
    // Also the key formOf looks up, so it must be spelt as the finding's rule.
    const char *rule;
    const char *sign;                        // ">=": the figure may not fall below; "<=": not rise above
    // Compared exactly with the letters after the number; it is empty for contrast, so ">=1.83px"
    // is refused there.
    const char *unit;
    // The digits figureWords and the notes are rounded to.
    int decimals;
    const char *meaning;                     // for the error of a figure of another form
    const char *passed;                      // a worse finding's note, %1 the line's figure
};
// A rule without a row has no figure: parseAccepted refuses one on its lines, and figureWords
// gives an empty string. The sign alone tells which way is worse.
const FigureForm Figures[] = {
    {"contrast", ">=", "", 2, "the lowest ratio accepted", "accepted down to %1 : 1"},
    {"clipped", "<=", "px", 0, "the most pixels accepted", "accepted up to %1 pixels"},
    {"overlap", "<=", "px", 0, "the most pixels accepted", "accepted up to %1 pixels"},
    {"long-way", "<=", "presses", 0, "the most key presses accepted", "accepted up to %1 presses"},
};

const FigureForm *formOf(const QString &rule)
{
    for (const FigureForm &f : Figures)
        if (rule == QLatin1String(f.rule))
            return &f;
    return nullptr;
}

// contrast, clipped, overlap and long-way.
QString figureRules()
{
    QStringList rules;
    for (const FigureForm &f : Figures)
        rules << f.rule;
    return rules.mid(0, rules.size() - 1).join(", ") + " and " + rules.last();
}

bool lowerIsWorse(const FigureForm &form) { return QLatin1String(form.sign) == QLatin1String(">="); }

// Whether figure `a` is worse than `b`; both are written to the form's decimals, hence the margin.
bool worse(const FigureForm &form, double a, double b)
{
    // With ">=", 1.82 is worse than 1.83 but 1.83 is not; with "<=", 4 is worse than 3. The margin
    // keeps two equal figures from differing by a rounding error in the double.
    constexpr double Margin = 1e-9;
    return lowerIsWorse(form) ? a < b - Margin : a > b + Margin;
}

QString number(const FigureForm &form, double figure) { return QString::number(figure, 'f', form.decimals); }

bool fits(const QString &pattern, const QString &value) { return pattern == "*" || pattern == value; }

} // namespace

std::vector<AcceptedFinding> parseAccepted(const QByteArray &text, const QString &fileName)
{
    // Takes "<=3px" apart as "<=", "3" and "px". It is anchored at both ends, so the whole word
    // must be a figure.
    static const QRegularExpression figure("^(>=|<=)(\\d+(?:\\.\\d+)?)([a-z]*)$");
    std::vector<AcceptedFinding> out;
    const QStringList lines = QString::fromUtf8(text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a CRLF line end.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A # starts the reason only after a space, so one inside a word stays part of that word.
        const qsizetype hash = line.indexOf(" #");
        QStringList words = line.left(hash < 0 ? line.size() : hash).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // This always throws, so code after a failed check is not reached: words[0] to words[3]
        // exist, and `form` is not null where it is read.
        const auto fail = [&](const QString &message) {
            throw AcceptedError(QString("%1:%2: %3").arg(fileName).arg(i + 1).arg(message).toStdString());
        };
        if (words.size() < 4)
            fail("an accepted finding begins with its rule, screen, element and locale");
        if (!lintRules().contains(words[0]))
            fail(QString("there is no rule '%1'; the rules are %2").arg(words[0], lintRules().join(", ")));
        AcceptedFinding a{words[0], words[1], words[2], words[3], {}, {}, hash < 0 ? QString() : line.mid(hash + 2).trimmed(),
                          i + 1};
        // Only a fifth or later word can be the figure, so the four leading words are not taken
        // for one. A last word of another form stays among the finding's words.
        const QRegularExpressionMatch m = words.size() > 4 ? figure.match(words.last()) : QRegularExpressionMatch();
        if (m.hasMatch()) {
            const FigureForm *form = formOf(a.rule);
            if (!form)
                fail(QString("%1 findings have no figure; a figure bounds those of %2").arg(a.rule, figureRules()));
            // "<=1.83" on a contrast line fails for its sign and "<=3" on a clipped line for its
            // missing unit; the message shows a figure in the right form.
            if (m.captured(1) != QLatin1String(form->sign) || m.captured(3) != QLatin1String(form->unit))
                fail(QString("a %1 figure is %2, as %3%4%5, not %6")
                         .arg(a.rule, form->meaning, form->sign, form->decimals ? "1.83" : "3", form->unit,
                              words.last()));
            a.bound = m.captured(2).toDouble();
            words.removeLast();
        }
        // With the figure removed, "too low: 1.83 : 1" leaves the kind "too low". Words without a
        // colon are the kind as a whole, with single spaces between them.
        a.kind = words.mid(4).join(' ').section(':', 0, 0).trimmed();
        out.push_back(a);
    }
    return out;
}

QByteArray readAcceptedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AcceptedError(QString("%1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

bool matches(const AcceptedFinding &line, const Finding &finding)
{
    return line.rule == finding.rule && fits(line.screen, finding.screen) && fits(line.element, finding.element)
           && fits(line.locale, finding.locale) && (line.kind.isEmpty() || line.kind == finding.kind);
}

Judgement judge(const Finding &finding, const std::vector<AcceptedFinding> &accepted)
{
    // Null for a rule without figures. That is sound below because parseAccepted gives a line of
    // such a rule no bound, and `form` is read only where there is one.
    const FigureForm *form = formOf(finding.rule);
    Judgement j;
    // The first line that accepts ends the search, even after others were passed. Otherwise the
    // loosest bound wins: for a contrast of 1.50 against >=3.00 and >=2.00, the second replaces
    // the first. The result points into `accepted`, which must outlive it.
    for (const AcceptedFinding &a : accepted) {
        if (!matches(a, finding))
            continue;
        if (!a.bound || !worse(*form, finding.figure, *a.bound))
            return {Standing::Accepted, &a, {}};
        // Of the lines it passes, the one nearest to accepting it.
        if (!j.line || worse(*form, *a.bound, *j.line->bound))
            j = {Standing::Worse, &a, QString(form->passed).arg(number(*form, *a.bound))};
    }
    return j;
}

bool isAccepted(const Finding &finding, const std::vector<AcceptedFinding> &accepted)
{
    return judge(finding, accepted).standing == Standing::Accepted;
}

QString figureWords(const QString &rule, const std::vector<const Finding *> &of)
{
    const FigureForm *form = formOf(rule);
    if (!form || of.empty())
        return {};
    // Starts from a real finding rather than zero, as zero would be the worst contrast of all.
    // Overlaps of 3 and 5 pixels give "<=5px", a form parseAccepted reads back.
    double worst = of.front()->figure;
    for (const Finding *f : of)
        if (worse(*form, f->figure, worst))
            worst = f->figure;
    return form->sign + number(*form, worst) + form->unit;
}

} // namespace studio
