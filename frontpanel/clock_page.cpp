// The clock page: time, seconds, the top line with the alarm indicators, the
// bottom line with the date, and the radio info area.
#include "app/TfrmMain.h"
#include "frontpanel/label_rows.h"
#include "platform/colors.h"

using namespace platform;

void TfrmMain::createClockPage()
{
    using F = TfrmMain;
    const Colour page; // the parent's colour

    createLabels(this, pnDisplay, {
        {&F::lblHourMinute, "lblHourMinute", {24, 109, 243, 111}, "12:36", 96, clTeal, page, AutoSize},
        {&F::lblSecond, "lblSecond", {288, 152, 71, 56}, ":52", 48, clLime, page, AutoSize},
    });

    pnTopLine = new Panel(pnDisplay, "pnTopLine", QRect(1, 1, 479, 48), clGrayText, false);
    pnTopLine->setAlign(Align::Top);
    createLabels(this, pnTopLine, {
        {&F::lblAlarm1, "lblAlarm1", {8, 6, 49, 37}, "@1", 32, clWhite, page, AutoSize},
        {&F::lblAlarm2, "lblAlarm2", {112, 6, 49, 37}, "@2", 32, clBlue, page, AutoSize},
        {&F::lblSD, "lblSD", {352, 6, 44, 37}, "SD", 32, clBlue, page, AutoSize},
        {&F::lblWifi, "lblWifi", {416, 6, 52, 37}, "=)))", 32, clWhite, page, AutoSize},
        {&F::lblVolume, "lblVolume", {256, 14, 80, 24}, "Vol: 100", 21, clRed, page, AutoSize | Hidden},
        {&F::lblTimeAlarm1, "lblTimeAlarm1", {58, 24, 42, 19}, "07:29", 16, clWhite, page, AutoSize},
        {&F::lblTimeAlarm2, "lblTimeAlarm2", {164, 24, 42, 19}, "23:00", 16, clBlue, page, AutoSize},
        {&F::lblSnoozeAlarm1, "lblSnoozeAlarm1", {57, 7, 45, 16}, "snooze", 13, clWhite, page, AutoSize | Hidden},
        {&F::lblSnoozeAlarm2, "lblSnoozeAlarm2", {163, 7, 45, 16}, "snooze", 13, clBlue, page, AutoSize | Hidden},
    });

    pnBottomLine = new Panel(pnDisplay, "pnBottomLine", QRect(1, 280, 479, 48), clGrayText, false);
    pnBottomLine->setAlign(Align::Bottom);
    createLabels(this, pnBottomLine, {
        {&F::lblDate, "lblDate", {8, 7, 260, 34}, "Lundi 12 avril 2012", 29, clPurple, page, AutoSize},
    });

    // The radio info area overlaps the last row of the top line and the right
    // end of the bottom line; created later, it lies above both.
    pnRightInfos = new Panel(pnDisplay, "pnRightInfos", QRect(376, 48, 105, 257), clAppWorkSpace, false);
    pnRightInfos->setVisible(false);
    createLabels(this, pnRightInfos, {
        {&F::lblRadioStation, "lblRadioStation", {0, 32, 97, 76}, "Station: Radio Bleue Languedoc Roussilon",
         16, clSilver, page, AutoSize | WordWrap},
        {&F::lblPreset, "lblPreset", {0, 0, 105, 19}, "Preset: SL", 16, clSilver, page, AutoSize | AlignTop},
        {&F::lblTimeLeft, "lblTimeLeft", {0, 238, 105, 19}, "Time left: 60'", 16, clBlue, page,
         AutoSize | AlignBottom},
    });
}
