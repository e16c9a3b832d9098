// The window's elements outside the screen: photograph, key zones, key buttons,
// mirrors, read-outs and timers, created in stacking order.
#include "app/TfrmMain.h"
#include "frontpanel/remote_keys.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/resources.h"

#include <QImage>

using namespace platform;

namespace {

// The rows of the key table in the order their zones, or their buttons, are created.
std::array<const RemoteKeyRow *, 8> inStackingOrder(int RemoteKeyRow::*stacking)
{
    std::array<const RemoteKeyRow *, 8> rows{};
    for (const RemoteKeyRow &row : RemoteKeys)
        rows[size_t(row.*stacking)] = &row;
    return rows;
}

Label *readOut(QWidget *parent, const char *name, int top, const QString &caption,
               const Colour &fontColour, const Colour &background)
{
    auto *l = new Label(parent, name, QRect(272, top, 210, 24), caption, arialFont(21, true),
                        fontColour, background);
    l->setCentred(true);
    return l;
}

} // namespace

void TfrmMain::createInstruments()
{
    imgRemote = new Image(client, "imgRemote", QRect(496, 8, 361, 585));
    imgRemote->setPicture(remotePicture.get());
    imgRemote->preparePicture();   // decoded while the rest of the window is built
    imgTop = new Image(client, "imgTop", QRect(8, 8, 481, 249));
    for (const RemoteKeyRow *k : inStackingOrder(&RemoteKeyRow::zoneStacking))
        this->*k->zone = new Image(client, k->zoneName, k->zoneRect);

    lblVolumeControl = readOut(client, "lblVolumeControl", 190, "Vol: 100", clRed, clMoneyGreen);
    lblBrightnessControl = readOut(client, "lblBrightnessControl", 222, "Light: 255", clNavy, clSkyBlue);

    createScreenElements(QString());   // the three pages, without what lies on them

    for (const RemoteKeyRow *k : inStackingOrder(&RemoteKeyRow::buttonStacking)) {
        const QImage glyph = resourceImage(QString(":/glyphs/%1.bmp").arg(k->glyph), "BMP");
        this->*k->button =
            new KeyButton(client, k->buttonName, QRect(k->buttonPlace, KeyButtonSize), k->name, glyph);
    }
    btnSTOP->setEnabled(false);
    btnSTOP->setVisible(false);

    rgStates = new RadioGroup(client, "rgStates", QRect(16, 16, 145, 235), " State ", StateNames,
                              defaultFont(), RadioGroup::Frame::Etched, clBtnFace, clWindowText);
    rgDisplays = new RadioGroup(client, "rgDisplays", QRect(168, 16, 97, 235), " Display ", DisplayNames,
                                defaultFont(), RadioGroup::Frame::Etched, clBtnFace, clWindowText);

    tmMain = new Timer(this);
    tmMain->setObjectName("tmMain");
    Alarm1Timer = new Timer(this);
    Alarm1Timer->setObjectName("Alarm1Timer");
    Alarm1Timer->setEnabled(false);
    Alarm2Timer = new Timer(this);
    Alarm2Timer->setObjectName("Alarm2Timer");
    Alarm2Timer->setEnabled(false);
}

void TfrmMain::wireEvents()
{
    for (const RemoteKeyRow &k : RemoteKeys) {
        const auto press = [this, handler = k.handler] { (this->*handler)(); };
        (this->*k.zone)->onClick = press;
        (this->*k.button)->onClick = press;
    }

    tmMain->onTimer = [this] { tmMainTimer(); };
    Alarm1Timer->onTimer = [this] { Alarm1TimerTimer(); };
    Alarm2Timer->onTimer = [this] { Alarm2TimerTimer(); };
}

void TfrmMain::setTabOrderAndFocus()
{
    // The buttons in their order, then the mirrors. Panels take no focus; the
    // focus starts on the first button that can take it.
    QList<QWidget *> order;
    for (const RemoteKeyRow *k : inStackingOrder(&RemoteKeyRow::buttonStacking))
        order << this->*k->button;
    order << rgStates << rgDisplays;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QWidget *w : order) {
        if (w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}
