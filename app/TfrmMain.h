// The main window: the front panel, the device controller and the alarms in one class.
#pragma once

#include "alarms/alarm_view_command.h"
#include "app/device_context.h"
#include "controller/key_table.h"
#include "model/device.h"
#include "model/texts.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/inifile.h"
#include "platform/jpegimage.h"
#include "platform/keybutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "platform/translation.h"

#include <QWidget>
#include <memory>
#include <vector>

class QScrollArea;

// Members are defined in the folder of their subsystem: the window and the
// screen pages in frontpanel/, start-up, preferences, keys and the tick in
// controller/, arming, drawing and ringing of alarms in alarms/. The
// controller's values (State, Display, Volume...) are the members of its
// ControllerState; a value kept between events belongs there, not here.
class TfrmMain : public platform::Form, public ControllerState {
    Q_OBJECT
public:
    // Built in `context`, which outlives the window: its clock, file and
    // reports, and the values kept for the whole run.
    explicit TfrmMain(DeviceContext &context, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Elements of the window (frontpanel/instruments.cpp).
    QWidget *client = nullptr;               // the scrolled client area, 857 x 593
    platform::Image *imgRemote, *imgTop;
    platform::Image *imgENTER, *imgUP, *imgDOWN, *imgLEFT, *imgRIGHT, *imgSTOP, *imgRETURN, *imgPower;
    platform::Label *lblVolumeControl, *lblBrightnessControl;
    platform::Panel *pnAlarm, *pnWeather, *pnDisplay;
    platform::KeyButton *btnRETURN, *btnDOWN, *btnLEFT, *btnENTER, *btnRIGHT, *btnUP, *btnSTOP, *btnPOWER;
    platform::RadioGroup *rgStates, *rgDisplays;
    platform::Timer *tmMain, *Alarm1Timer, *Alarm2Timer;

    // The screen pages, built from the context's design (frontpanel/screen_pages.cpp).
    // The clock page.
    platform::Label *lblHourMinute, *lblSecond;
    platform::Panel *pnTopLine;
    platform::Label *lblAlarm1, *lblAlarm2, *lblSD, *lblWifi, *lblVolume;
    platform::Label *lblTimeAlarm1, *lblTimeAlarm2, *lblSnoozeAlarm1, *lblSnoozeAlarm2;
    platform::Panel *pnBottomLine;
    platform::Label *lblDate;
    platform::Panel *pnRightInfos;
    platform::Label *lblRadioStation, *lblPreset, *lblTimeLeft;

    // The settings page.
    platform::Label *lblAlarmAlarm, *lblAlarmTime, *lblAlarmONOFF;
    platform::Label *lblAlarmHour, *lblAlarmMin, *lblAlarmSep;
    platform::Label *lblDisplay, *lblBrightness;
    platform::RadioGroup *rgAlarmDays;

    // The weather page.
    platform::Shape *Shape1, *Shape2, *Shape3;
    platform::Label *Label1, *Label2, *lblWeatherDate, *Label3, *lblWeatherNextDays;
    platform::Image *imgSatView;

    // The preferences file, from start-up until POWER releases it.
    std::unique_ptr<platform::IniFile> IniFile;

    // Event handlers.
    void FormCreate();
    void btnPOWERClick();
    void btnUPClick();
    void btnDOWNClick();
    void btnLEFTClick();
    void btnRIGHTClick();
    void btnENTERClick();
    void btnRETURNClick();
    void btnSTOPClick();
    void tmMainTimer();
    void Alarm1TimerTimer();
    void Alarm2TimerTimer();

    // Operations.
    void ReflectState();
    void UpdateButtons();
    void ScheduleAlarm(std::uint16_t n);
    void UpdateAlarmView(TAlarmViewCommand command, std::uint8_t days);
    void LoadPreferences();
    void SavePreferences();

    // The device's own key map: the screen, menu and alarm tables in the order
    // a key consults them (controller/keys.cpp).
    static const std::vector<KeyRow> &builtInKeys();
    // Every action a key map may run, by name (controller/key_actions.cpp).
    static const std::vector<KeyAction> KeyActions;

private:
    // Runs the first row of the key map that matches the key, State and
    // Display, then mirrors the state; a key without a row only mirrors.
    void handleKey(RemoteKey key);
    // The context's key map, or the device's own.
    const std::vector<KeyRow> &keyMap() const;
    void nothing() {}
    static const std::vector<KeyRow> ScreenKeys;   // clock, radio, sleep timer, weather (controller/screen_keys.cpp)
    static const std::vector<KeyRow> MenuKeys;     // settings menu (controller/menu_keys.cpp)
    static const std::vector<KeyRow> AlarmKeys;    // ringing and snoozing alarm (alarms/ringing.cpp)

    // Clock, radio, sleep timer and weather (controller/screen_keys.cpp).
    void volumeUpFlash();
    void volumeDownFlash();
    void volumeUp();
    void volumeDown();
    void showVolume();
    void showPreset();
    void VolumeFlash();
    void presetUp();
    void presetDown();
    void enterRadio();
    void enterSleepTimer();
    void restartSleepTimer();
    void leaveRadio();
    void enterWeather();
    void leaveWeather();
    void showWeatherToday();
    void showWeatherSat();
    void showWeather7J();

    // Settings menu (controller/menu_keys.cpp, controller/menu_editing.cpp).
    void openAlarm1Page();
    void openDisplayPage();
    void alarm1ToAlarm2();
    void alarm1ToClock();
    void alarm2ToDisplay();
    void alarm2ToAlarm1();
    void displayToClock();
    void displayToAlarm2();
    void toggleAlarmEnabled();
    void openDaysList();
    void daysPrevious();
    void daysNext();
    void takeDays();
    void closeDaysList();
    void openTimeEditor();
    void closeTimeEditor();
    void hourUp();
    void hourDown();
    void minuteUp();
    void minuteDown();
    void stepTime(bool minutes, int step);
    void commitTime();
    void editHour();
    void editMinute();
    void openBrightness();
    void closeBrightness();
    void brightnessUp();
    void brightnessDown();
    void showBrightness();
    void selectDay(int index);
    std::uint16_t pageAlarm() const { return State == tsClockAlarm2 ? 2 : 1; }
    TAlarmViewCommand pageCommand() const { return State == tsClockAlarm2 ? avPage2 : avPage1; }
    void showClockPageFromMenu();

    // Ringing, snooze and stop (alarms/ringing.cpp).
    void snooze();
    void stopByEnter();
    void stopByReturn();
    void stopRinging();
    void alarmTimerEvent(std::uint16_t n);
    bool snoozing(std::uint16_t n);

    // Building the window (frontpanel/).
    void createInstruments();
    // The elements that lie on `page`, or the pages themselves when it is empty.
    void createScreenElements(const QString &page);
    void createClockPage();
    void createAlarmPage();
    void createWeatherPage();
    void wireEvents();
    void setTabOrderAndFocus();

    // Alarms (alarms/).
    void StartAlarm(std::uint16_t n);
    void armAlarmTimer(std::uint16_t n);
    // The parts of alarm 1 or 2.
    TAlarm &alarm(std::uint16_t n) { return n == 1 ? Alarm1 : Alarm2; }
    platform::Timer *alarmTimer(std::uint16_t n) const { return n == 1 ? Alarm1Timer : Alarm2Timer; }
    platform::Label *snoozeLabel(std::uint16_t n) const { return n == 1 ? lblSnoozeAlarm1 : lblSnoozeAlarm2; }
    static TAlarmViewCommand topLineCommand(std::uint16_t n) { return n == 1 ? avTopLine1 : avTopLine2; }

    // The design's wording of a text, and its colours.
    static QString text(const char *source) { return platform::translated(DeviceTextContext, source); }
    const DeviceColours &colours() const { return context.design().colours; }

    DeviceContext &context;
    QScrollArea *scroller = nullptr;
    std::unique_ptr<platform::JpegImage> remotePicture;
    std::unique_ptr<platform::JpegImage> satellitePicture;
};
