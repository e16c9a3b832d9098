// The remote's keys by name, as the device's key table lists them: zone, button, the element's key.
#include "studio/rig/keys.h"
#include "app/TfrmMain.h"
#include "frontpanel/remote_keys.h"

namespace studio {

// Copies the device's key table once into records that need no window, and finds a key there by
// computer key or by element name. Finding a key's widget goes back to the table itself, whose
// rows hold pointers to members of the form, so it needs a live window.
const std::vector<RemoteKeyInfo> &remoteKeys()
{
    static const std::vector<RemoteKeyInfo> keys = [] {
        std::vector<RemoteKeyInfo> k;
        for (const RemoteKeyRow &r : RemoteKeys)
            k.push_back({r.name, r.zoneName, r.buttonName, r.zoneRect, QRect(r.buttonPlace, KeyButtonSize),
                         r.computerKeys, r.repeats, r.walked});
        return k;
    }();
    return keys;
}

const RemoteKeyInfo *keyOfComputerKey(int qtKey)
{
    // Unused places in computerKeys hold 0, so a qtKey of 0 must match no key.
    for (const RemoteKeyInfo &k : remoteKeys())
        for (const int computerKey : k.computerKeys)
            if (computerKey != 0 && computerKey == qtKey)
                return &k;
    return nullptr;
}

const QStringList &keyNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const RemoteKeyInfo &k : remoteKeys())
            n << k.name;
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
    // The row names a member, not a widget, so one row serves whichever form is passed.
    const RemoteKeyRow *r = remoteKey(key);
    return r ? static_cast<QWidget *>(form.*(r->button)) : nullptr;
}

QString keyOfElement(const QString &objectName)
{
    for (const RemoteKeyInfo &k : remoteKeys())
        if (objectName == k.zoneName || objectName == k.buttonName)
            return k.name;
    return {};
}

} // namespace studio
