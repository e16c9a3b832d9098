// Contexts: the process's own, the one entered, the one a window was built in; zone and locale put in place.
#include "platform/context.h"
#include "platform/datetime.h"
#include "platform/form.h"

namespace platform {

namespace {
// Null while no Scope is alive; current() then falls back to the process's context.
Context *g_current = nullptr;
}

Context &Context::process()
{
    static Context context;
    return context;
}

Context &Context::current() { return g_current ? *g_current : process(); }

Context &Context::of(const QObject *object)
{
    // Starts at the object itself; a Form without a context is passed over, so one further out can
    // still decide.
    for (; object; object = object->parent())
        if (const auto *form = qobject_cast<const Form *>(object); form && form->context())
            return *form->context();
    return current();
}

Context::Scope::Scope(Context &context) : m_previous(g_current)
{
    g_current = &context;
    if (!context.timeZone.isEmpty() && context.timeZone != localTimeZone()) {
        // Saved only when the zone changes, so the destructor knows whether to act. An empty saved
        // value still counts: it makes restoreLocalTimeZone() unset TZ.
        m_previousZone = localTimeZone();
        setLocalTimeZone(context.timeZone);
    }
    if (context.locale && !(*context.locale == QLocale())) {
        m_previousLocale = QLocale();
        QLocale::setDefault(*context.locale);
    }
}

Context::Scope::~Scope()
{
    if (m_previousLocale)
        QLocale::setDefault(*m_previousLocale);
    if (m_previousZone)
        restoreLocalTimeZone(*m_previousZone);
    // Nested scopes must end in reverse order of entry, since each puts back the pointer it found.
    g_current = m_previous;
}

} // namespace platform
