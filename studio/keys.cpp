// The key table: each key's name, its zone on the photograph and its key button.
#include "studio/keys.h"
#include "app/TfrmMain.h"

namespace studio {

namespace {

struct KeyRow {
    const char *name;
    platform::Image *TfrmMain::*zone;
    platform::KeyButton *TfrmMain::*button;
};

const KeyRow kKeys[] = {
    {"POWER", &TfrmMain::imgPower, &TfrmMain::btnPOWER},
    {"UP", &TfrmMain::imgUP, &TfrmMain::btnUP},
    {"DOWN", &TfrmMain::imgDOWN, &TfrmMain::btnDOWN},
    {"LEFT", &TfrmMain::imgLEFT, &TfrmMain::btnLEFT},
    {"RIGHT", &TfrmMain::imgRIGHT, &TfrmMain::btnRIGHT},
    {"ENTER", &TfrmMain::imgENTER, &TfrmMain::btnENTER},
    {"RETURN", &TfrmMain::imgRETURN, &TfrmMain::btnRETURN},
    {"STOP", &TfrmMain::imgSTOP, &TfrmMain::btnSTOP},
};

const KeyRow *row(const QString &key)
{
    for (const KeyRow &r : kKeys)
        if (key == QLatin1String(r.name))
            return &r;
    return nullptr;
}

} // namespace

const QStringList &keyNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const KeyRow &r : kKeys)
            n << r.name;
        return n;
    }();
    return names;
}

QWidget *zoneOf(TfrmMain &form, const QString &key)
{
    const KeyRow *r = row(key);
    return r ? static_cast<QWidget *>(form.*(r->zone)) : nullptr;
}

QWidget *buttonOf(TfrmMain &form, const QString &key)
{
    const KeyRow *r = row(key);
    return r ? static_cast<QWidget *>(form.*(r->button)) : nullptr;
}

QString keyOfElement(const QString &objectName)
{
    for (const KeyRow &r : kKeys) {
        const QString name = r.name;
        // Zones are named img plus the key (imgPower for POWER), buttons btn plus the key.
        if (objectName.compare("img" + name, Qt::CaseInsensitive) == 0 || objectName == "btn" + name)
            return name;
    }
    return {};
}

} // namespace studio
