// The remote's keys by name, as the device's key table lists them: zone, button, the element's key.
#include "studio/rig/keys.h"
#include "app/TfrmMain.h"
#include "frontpanel/remote_keys.h"

namespace studio {

const QStringList &keyNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const RemoteKeyRow &r : RemoteKeys)
            n << r.name;
        return n;
    }();
    return names;
}

QWidget *zoneOf(TfrmMain &form, const QString &key)
{
    const RemoteKeyRow *r = remoteKey(key);
    return r ? static_cast<QWidget *>(form.*(r->zone)) : nullptr;
}

QWidget *buttonOf(TfrmMain &form, const QString &key)
{
    const RemoteKeyRow *r = remoteKey(key);
    return r ? static_cast<QWidget *>(form.*(r->button)) : nullptr;
}

QString keyOfElement(const QString &objectName)
{
    for (const RemoteKeyRow &r : RemoteKeys)
        if (objectName == QLatin1String(r.zoneName) || objectName == QLatin1String(r.buttonName))
            return r.name;
    return {};
}

} // namespace studio
