// The live device: one rig at a time, restarts that begin a new session, and
// each handled event turned into the log, the recorded presses and the coverage.
#include "studio/session/live_device.h"
#include "platform/timer.h"
#include "platform/datetime.h"
#include "studio/rig/device_language.h"
#include "studio/rig/keys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLocale>
#include <QTimeZone>
#include <utility>

namespace studio {

namespace {

// A reading the clock shows twice (the hour a change to winter time repeats)
// means its first time, whatever conversions ran before in this process.
QDateTime earliestReading(const QDate &date, const QTime &time)
{
    const std::vector<QDateTime> readings = platform::localReadings(date, time);
    return readings.empty() ? QDateTime(date, time) : readings.front();
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString localeName() { return QLocale() == QLocale::c() ? QString("C") : QLocale().name(); }

QDateTime wholeSeconds(const QDateTime &t) { return t.addMSecs(-t.time().msec()); }

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

LiveDevice::LiveDevice(QWidget *host) : m_host(host) { qApp->installEventFilter(this); }

LiveDevice::~LiveDevice()
{
    qApp->removeEventFilter(this);
    m_rig.reset();
}

QString LiveDevice::preferencesPath() const { return m_rig ? m_rig->preferencesPath() : QString(); }

QString LiveDevice::open(const QString &folder, const QDateTime &at, const QByteArray &zone)
{
    const QString absolute = QDir(folder).absolutePath();
    // The program's own file lies beside it: the studio never works on that one.
    if (QFileInfo(absolute + "/harlonpell").isExecutable())
        return QString("%1 holds the harlonpell program, whose preferences file is its own; "
                       "choose another folder").arg(absolute);
    if (!QDir().mkpath(absolute))
        return "cannot make the folder " + absolute;
    if (!platform::setLocalTimeZone(zone))
        return QString("unknown time zone \"%1\"").arg(QString::fromUtf8(zone));
    m_zone = zone;
    m_rig.reset();                           // one rig at a time: the seams it sets are process-wide
    m_folder = absolute;
    m_rig = std::make_unique<DeviceRig>(absolute, m_host);
    m_rig->setDesign(m_design);
    applyLanguage();
    m_rig->onEvent = [this](const DeviceEvent &e) { onEvent(e); };
    start(earliestReading(at.date(), at.time()), "Opened " + preferencesPath());
    return {};
}

void LiveDevice::start(const QDateTime &at, const QString &why)
{
    const QDateTime begin = wholeSeconds(at);
    m_rig->restart(begin);
    m_host->layout()->addWidget(m_rig->widget());
    m_session.begin(begin, m_zone, languageName(), fileBytes(preferencesPath()));
    m_log.note(begin, why);
    m_before = pair();
    m_coverage.visit(m_before);
    m_wasOn = true;
    emit restarted();
    emit changed();
}

QString LiveDevice::press(const QString &key, Target target)
{
    if (!on())
        return "the device is off";
    if (busy()) {
        m_waitingKeys.push_back(key);
        return {};
    }
    ++m_busy;
    const QString error = m_rig->press(key, target);
    --m_busy;
    settle();
    return error;
}

void LiveDevice::advance(qint64 ms)
{
    if (!m_rig || ms < 0)
        return;
    if (busy()) {
        m_owedMs += ms;
        return;
    }
    ++m_busy;
    m_rig->advance(ms);
    --m_busy;
    settle();
}

// Runs what waited for the last action, then tells the panels.
void LiveDevice::settle()
{
    checkOff();
    while (m_owedMs > 0 || !m_waitingKeys.empty()) {
        ++m_busy;
        if (m_owedMs > 0) {
            m_rig->advance(std::exchange(m_owedMs, 0));
        } else {
            const QString key = m_waitingKeys.front();
            m_waitingKeys.erase(m_waitingKeys.begin());
            if (m_rig->on())
                m_rig->press(key, Target::Zone);
        }
        --m_busy;
        checkOff();
    }
    if (std::exchange(m_designWaiting, false))
        replaySession();
    emit changed();
}

void LiveDevice::setDesign(std::shared_ptr<const Design> design)
{
    m_design = std::move(design);
    if (!m_rig)
        return;
    m_rig->setDesign(m_design);
    showAgain();
}

QString LiveDevice::setLanguage(const QString &locale, std::shared_ptr<const TranslationFolder> translations)
{
    if (!locale.isEmpty() && !deviceLanguage(locale, builtInDesign(), nullptr))
        return QString("unknown locale \"%1\"").arg(locale);
    m_locale = locale;
    m_translations = std::move(translations);
    if (!m_rig)
        return {};
    m_session.setLocale(languageName());
    showAgain();
    return {};
}

// The design and language as they are now, shown where the device stands: at once, or once a running
// press has ended; when off, the next switch-on builds in them.
void LiveDevice::showAgain()
{
    applyLanguage();                         // a pseudo-locale transforms the design's own wording
    if (busy())
        m_designWaiting = true;
    else if (on())
        replaySession();
}

QString LiveDevice::languageName() const { return m_locale.isEmpty() ? localeName() : m_locale; }

void LiveDevice::applyLanguage()
{
    const std::optional<DeviceLanguage> language =
        deviceLanguage(languageName(), m_design ? *m_design : builtInDesign(), m_translations.get());
    m_rig->setLocale(language ? std::optional(language->dates) : std::nullopt);
    m_rig->setTranslation(language ? language->translation : nullptr);
}

// The session's presses at their times, then the clock to where it was: the
// same inputs give the same device, now in the rig's design. Only the ticks
// that show something new run, so that a long session shows an edit at once.
void LiveDevice::replaySession()
{
    const QDateTime now = m_rig->now();
    const auto handler = std::exchange(m_rig->onEvent, nullptr);
    ++m_busy;
    m_rig->start(m_session.start(), m_session.preferences());
    for (const RecordedPress &p : m_session.presses()) {
        m_rig->advanceQuickly(std::max<qint64>(0, m_rig->now().msecsTo(p.startedAt)));
        m_rig->press(p.key, p.target);
    }
    m_rig->advanceQuickly(std::max<qint64>(0, m_rig->now().msecsTo(now)));
    --m_busy;
    m_rig->onEvent = handler;
    m_host->layout()->addWidget(m_rig->widget());
    emit designShown();
}

LiveDevice::GoTo LiveDevice::goTo(const QDate &date, const QTime &time, const QByteArray &zone, QString *why)
{
    const auto refuse = [&](const QString &text) {
        if (why)
            *why = text;
        return GoTo::Refused;
    };
    if (!m_rig)
        return refuse("no workspace is open");
    const QTimeZone tz(zone);
    if (!tz.isValid())
        return refuse(QString("unknown time zone \"%1\"").arg(QString::fromUtf8(zone)));
    const QDateTime there(date, time, tz);
    if (!there.isValid() || there.time() != time)
        return refuse(QString("the local clock in %1 never reads %2 on %3: it skips it")
                          .arg(QString::fromUtf8(zone), time.toString("HH:mm:ss"), date.toString("yyyy-MM-dd")));
    if (zone == m_zone) {
        const qint64 ahead = m_rig->now().msecsTo(earliestReading(date, time));
        if (ahead >= 0) {
            advance(ahead);
            return GoTo::Moved;
        }
    } else {
        platform::setLocalTimeZone(zone);
        m_zone = zone;
    }
    start(earliestReading(date, time), QString("Restarted from %1 at %2 %3")
                                           .arg(QFileInfo(preferencesPath()).fileName(),
                                                QDateTime(date, time).toString("yyyy-MM-dd HH:mm:ss"),
                                                QString::fromUtf8(zone)));
    return GoTo::Restarted;
}

qint64 LiveDevice::msUntilNextAlarm(QString *timer) const
{
    if (!on())
        return -1;
    qint64 next = -1;
    for (int n : {1, 2}) {
        // The event of an alarm that is off and not snoozing changes nothing.
        const DeviceRig::AlarmStatus alarm = m_rig->alarm(n);
        if (!alarm.enabled && !alarm.ringing)
            continue;
        const platform::Timer *t = m_rig->alarmTimer(n);
        const qint64 ms = m_rig->msUntil(t);
        if (ms >= 0 && (next < 0 || ms < next)) {
            next = ms;
            if (timer)
                *timer = t->objectName();
        }
    }
    return next;
}

bool LiveDevice::skipToNextAlarm(qint64 leadMs)
{
    const qint64 next = msUntilNextAlarm();
    if (next < 0)
        return false;
    advance(next - leadMs);
    return true;
}

void LiveDevice::switchOn()
{
    if (m_rig && !on())
        start(m_rig->now(), "Switched on: " + preferencesPath());
}

QString LiveDevice::walkTo(const StateMap &map, Pair target)
{
    // The way is planned again after each input: a key may lead elsewhere here
    // than where the explorer saw it lead, the device's values being others.
    constexpr int kMostInputs = 30;
    for (int i = 0; i < kMostInputs && on() && pair() != target; ++i) {
        const std::optional<QStringList> route = map.route(pair(), target);
        if (!route)
            return QString("no way from %1 to %2 is known").arg(pairName(pair()), pairName(target));
        const QString input = route->first();
        const int alarm = input == "Alarm1Timer" ? 1 : input == "Alarm2Timer" ? 2 : 0;
        if (alarm == 0) {
            if (const QString why = press(input); !why.isEmpty())
                return why;
            continue;
        }
        const qint64 ms = m_rig->msUntil(m_rig->alarmTimer(alarm));
        if (ms < 0 || (!m_rig->alarm(alarm).enabled && !m_rig->alarm(alarm).ringing))
            return QString("%1 is reached when alarm %2 rings, and alarm %2 is off").arg(pairName(target)).arg(alarm);
        advance(ms);
    }
    if (!on())
        return "the device is off";
    return pair() == target ? QString() : QString("the device did not reach %1").arg(pairName(target));
}

Scenario LiveDevice::sessionScenario(const QString &name) const
{
    std::optional<std::pair<TState, TDisplay>> end;
    if (on())
        end = std::make_pair(m_rig->state(), m_rig->display());
    return m_session.toScenario(name, m_rig->now(), end, preferencesPath());
}

// The handler of a click runs while the click is delivered: the time noted
// here, before delivery, is when the press began.
bool LiveDevice::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()) && on() && watched->isWidgetType() &&
        m_rig->widget()->isAncestorOf(static_cast<QWidget *>(watched)))
        m_inputAt = m_rig->now();
    return false;
}

void LiveDevice::onEvent(const DeviceEvent &e)
{
    m_log.add(e);
    const Pair after{e.state, e.display};
    m_coverage.visit(after);
    if (e.depth > 0)
        return;                              // run inside another event, not an input of its own
    // Only zones (img...) and key buttons (btn...) are keys; the tick is neither.
    const bool keyElement = e.source.startsWith("img") || e.source.startsWith("btn");
    QString input = keyElement ? keyOfElement(e.source) : QString();
    if (!input.isEmpty()) {
        const bool timed = m_inputAt.isValid() && m_inputAt <= e.at;
        m_session.add({timed ? m_inputAt : e.at, e.at, input,
                       e.source.startsWith("btn") ? Target::Button : Target::Zone});
        m_inputAt = QDateTime();
    } else if (mapInputs().contains(e.source)) {
        input = e.source;                    // an alarm timer's event
    }
    if (!input.isEmpty())
        m_coverage.take({m_before, input, after});
    m_before = after;
    // POWER closes the window inside its own handler; the rig lets it go once the handler has ended.
    if (input == "POWER")
        QMetaObject::invokeMethod(this, [this] { advance(0); }, Qt::QueuedConnection);
}

void LiveDevice::checkOff()
{
    if (m_wasOn && !on()) {
        m_wasOn = false;
        m_log.note(m_rig->now(), "POWER saved " + preferencesPath() + "; the device is off");
        emit switchedOff();
    }
}

} // namespace studio
