// The window's elements outside the screen: photograph, key zones, key buttons,
// mirrors, read-outs and timers, created in stacking order.
#include "app/TfrmMain.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/resources.h"

#include <QImage>

using namespace platform;

namespace {

struct ZoneRow {
    platform::Image *TfrmMain::*member;
    const char *name;
    QRect rect;
};

// Transparent rectangles over the keys of the photograph, in creation order.
const ZoneRow kZones[] = {
    {&TfrmMain::imgENTER, "imgENTER", {640, 159, 62, 49}},
    {&TfrmMain::imgUP, "imgUP", {616, 120, 105, 33}},
    {&TfrmMain::imgDOWN, "imgDOWN", {616, 216, 105, 33}},
    {&TfrmMain::imgLEFT, "imgLEFT", {575, 153, 46, 62}},
    {&TfrmMain::imgRIGHT, "imgRIGHT", {719, 153, 46, 62}},
    {&TfrmMain::imgSTOP, "imgSTOP", {758, 242, 45, 33}},
    {&TfrmMain::imgRETURN, "imgRETURN", {539, 243, 45, 33}},
    {&TfrmMain::imgPower, "imgPower", {533, 61, 57, 31}},
};

struct ButtonRow {
    platform::KeyButton *TfrmMain::*member;
    const char *name;
    QPoint place;
    const char *caption;
    const char *glyph;
};

// Key buttons, 40 x 40, in creation order.
const ButtonRow kButtons[] = {
    {&TfrmMain::btnRETURN, "btnRETURN", {268, 88}, "RETURN", "return"},
    {&TfrmMain::btnDOWN, "btnDOWN", {356, 128}, "DOWN", "down"},
    {&TfrmMain::btnLEFT, "btnLEFT", {316, 88}, "LEFT", "left"},
    {&TfrmMain::btnENTER, "btnENTER", {356, 88}, "ENTER", "enter"},
    {&TfrmMain::btnRIGHT, "btnRIGHT", {396, 88}, "RIGHT", "right"},
    {&TfrmMain::btnUP, "btnUP", {356, 48}, "UP", "up"},
    {&TfrmMain::btnSTOP, "btnSTOP", {440, 16}, "STOP", "stop"},
    {&TfrmMain::btnPOWER, "btnPOWER", {444, 88}, "POWER", "power"},
};

Panel *page(QWidget *parent, const char *name, int left, const Colour &colour, bool shown)
{
    auto *p = new Panel(parent, name, QRect(left, 264, 481, 329), colour, true);
    p->setVisible(shown);
    return p;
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
    for (const ZoneRow &z : kZones)
        this->*z.member = new Image(client, z.name, z.rect);

    lblVolumeControl = readOut(client, "lblVolumeControl", 190, "Vol: 100", clRed, clMoneyGreen);
    lblBrightnessControl = readOut(client, "lblBrightnessControl", 222, "Light: 255", clNavy, clSkyBlue);

    // The three screen pages share one place; the settings page is designed
    // beside it and moved there at start-up.
    pnAlarm = page(client, "pnAlarm", 40, clBlack, false);
    pnWeather = page(client, "pnWeather", 8, clSkyBlue, false);
    pnDisplay = page(client, "pnDisplay", 8, clMedGray, true);

    for (const ButtonRow &b : kButtons) {
        const QImage glyph = resourceImage(QString(":/glyphs/%1.bmp").arg(b.glyph), "BMP");
        this->*b.member = new KeyButton(client, b.name, QRect(b.place, QSize(40, 40)), b.caption, glyph);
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
    const std::pair<Image *, void (TfrmMain::*)()> zones[] = {
        {imgPower, &TfrmMain::btnPOWERClick}, {imgUP, &TfrmMain::btnUPClick},
        {imgDOWN, &TfrmMain::btnDOWNClick},   {imgLEFT, &TfrmMain::btnLEFTClick},
        {imgRIGHT, &TfrmMain::btnRIGHTClick}, {imgENTER, &TfrmMain::btnENTERClick},
        {imgRETURN, &TfrmMain::btnRETURNClick}, {imgSTOP, &TfrmMain::btnSTOPClick},
    };
    for (auto [zone, handler] : zones)
        zone->onClick = [this, handler = handler] { (this->*handler)(); };

    const std::pair<KeyButton *, void (TfrmMain::*)()> buttons[] = {
        {btnPOWER, &TfrmMain::btnPOWERClick}, {btnUP, &TfrmMain::btnUPClick},
        {btnDOWN, &TfrmMain::btnDOWNClick},   {btnLEFT, &TfrmMain::btnLEFTClick},
        {btnRIGHT, &TfrmMain::btnRIGHTClick}, {btnENTER, &TfrmMain::btnENTERClick},
        {btnRETURN, &TfrmMain::btnRETURNClick}, {btnSTOP, &TfrmMain::btnSTOPClick},
    };
    for (auto [button, handler] : buttons)
        button->onClick = [this, handler = handler] { (this->*handler)(); };

    tmMain->onTimer = [this] { tmMainTimer(); };
    Alarm1Timer->onTimer = [this] { Alarm1TimerTimer(); };
    Alarm2Timer->onTimer = [this] { Alarm2TimerTimer(); };
}

void TfrmMain::setTabOrderAndFocus()
{
    // Panels take no focus; the focus starts on the first button that can take it.
    const QList<QWidget *> order = {btnRETURN, btnDOWN,  btnLEFT, btnENTER, btnRIGHT, btnUP,
                                    btnSTOP,   btnPOWER, rgStates, rgDisplays};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QWidget *w : order) {
        if (w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}
