// The settings page: alarm title, time, on/off line, time editor, display page and day-rule list.
#include "app/TfrmMain.h"
#include "frontpanel/label_rows.h"
#include "platform/colors.h"
#include "platform/fonts.h"

using namespace platform;

void TfrmMain::createAlarmPage()
{
    using F = TfrmMain;
    // A default-constructed Colour means none, so these labels take the page's own colour.
    const Colour page;

    // The two titles share the top of the page, and the brightness label lies across the time
    // editor's labels, so only one group can be shown at a time. The page starts as an alarm page,
    // with the editor and display labels hidden.
    createLabels(this, pnAlarm, {
        {&F::lblAlarmAlarm, "lblAlarmAlarm", {8, 6, 252, 75}, "@larm 1", 64, clWhite, page, AutoSize},
        {&F::lblAlarmTime, "lblAlarmTime", {192, 112, 97, 44}, "07:29", 37, clWhite, page, Fixed},
        {&F::lblAlarmONOFF, "lblAlarmONOFF", {1, 221, 479, 107}, "==> OFF", 96, clRed, page,
         AutoSize | AlignBottom | Centred | Regular},
        {&F::lblAlarmHour, "lblAlarmHour", {192, 152, 45, 44}, "07", 37, clWhite, clBlack, Fixed | Hidden},
        {&F::lblAlarmMin, "lblAlarmMin", {248, 152, 45, 44}, "29", 37, clWhite, page, Fixed | Hidden},
        {&F::lblAlarmSep, "lblAlarmSep", {233, 152, 10, 44}, ":", 37, clWhite, page, Fixed | Hidden},
        {&F::lblDisplay, "lblDisplay", {127, 6, 227, 75}, "Display", 64, clWhite, page, AutoSize | Hidden},
        {&F::lblBrightness, "lblBrightness", {143, 155, 195, 44}, "Brightness", 37, clWhite, page, Fixed | Hidden},
    });

    // Reaches 16 pixels below the page, whose edge cuts the last item.
    rgAlarmDays = new RadioGroup(pnAlarm, "rgAlarmDays", QRect(8, 96, 465, 249), QString(), AlarmDayNames,
                                 arialFont(27, true), RadioGroup::Frame::Flat, clBlack, clWhite);
    // Hidden until the list is opened. takeDays() stores the item index as the alarm's rule, so
    // the order of AlarmDayNames must follow the rule numbers.
    rgAlarmDays->setVisible(false);
}
