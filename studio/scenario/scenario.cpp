// Steps described in one line each, in the words of the scenario file.
#include "studio/scenario/scenario.h"

namespace studio {

namespace {

// Values go in as they stand, so a quote within one is not escaped. The two-argument arg() fills
// both places in one pass, so a "%2" within a name stays text.
QString joinPairs(const NamedValues &values)
{
    QStringList parts;
    for (const auto &[name, value] : values)
        parts << QString("%1 = \"%2\"").arg(name, value);
    return parts.join(", ");
}

// std::visit needs an overload for every alternative of Step::what, so a new kind of step does not
// compile until it is described here.
struct Describer {
    QString operator()(const Press &p) const
    {
        QString text = (p.twice ? "double-click " : "press ") + p.keys.join(", ");
        return p.target == Target::Button ? text + " (button)" : text;
    }
    QString operator()(const Wait &w) const
    {
        // A dated wait has untilTime set as well, so the date must be tested first; testing the
        // time first would drop the date from the text.
        if (w.untilDate)
            return "wait until " + QDateTime(*w.untilDate, *w.untilTime).toString("yyyy-MM-dd HH:mm:ss");
        if (w.untilTime)
            return "wait until " + w.untilTime->toString("HH:mm:ss");
        // Dividing by 1000.0 keeps the fraction: 1500 ms reads "wait 1.5 s".
        return QString("wait %1 s").arg(w.ms / 1000.0);
    }
    QString operator()(const Expect &e) const
    {
        QStringList parts;
        // One of the two is enough for the pair; with only the state tsClock given it reads
        // "(tsClock, any)".
        if (e.state || e.display)
            parts << QString("(%1, %2)").arg(e.state.value_or("any"), e.display.value_or("any"));
        if (!e.captions.isEmpty())
            parts << "caption " + joinPairs(e.captions);
        if (!e.shown.isEmpty())
            parts << "shown " + e.shown.join(", ");
        if (!e.hidden.isEmpty())
            parts << "hidden " + e.hidden.join(", ");
        if (!e.fonts.isEmpty())
            parts << "font " + joinPairs(e.fonts);
        if (!e.backgrounds.isEmpty())
            parts << "background " + joinPairs(e.backgrounds);
        if (!e.saved.isEmpty())
            parts << "saved " + joinPairs(e.saved);
        return "expect " + parts.join("; ");
    }
    QString operator()(const Screenshot &s) const
    {
        return QString("screenshot of the %1: %2").arg(s.window ? "window" : "screen", s.name);
    }
};

} // namespace

QString describe(const Step &step) { return std::visit(Describer{}, step.what); }

} // namespace studio
