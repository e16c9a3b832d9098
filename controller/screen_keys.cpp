// Keys on the clock, radio, sleep-timer and weather screens.
#include "app/TfrmMain.h"
#include "model/texts.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/datetime.h"

using namespace platform;
using K = RemoteKey;
using F = TfrmMain;

const std::vector<KeyRow> TfrmMain::ScreenKeys = {
    // The clock; UP and DOWN open the settings menu (menu table).
    {states(tsClock), anyDisplay, K::Left, &F::enterRadio},
    {states(tsClock), anyDisplay, K::Right, &F::enterRadio},
    {states(tsClock), anyDisplay, K::Enter, &F::enterSleepTimer},

    // The radio.
    {states(tsClockRadio), anyDisplay, K::Up, &F::volumeUpFlash},
    {states(tsClockRadio), anyDisplay, K::Down, &F::volumeDownFlash},
    {states(tsClockRadio), anyDisplay, K::Left, &F::presetDown},
    {states(tsClockRadio), anyDisplay, K::Right, &F::presetUp},
    {states(tsClockRadio), anyDisplay, K::Enter, &F::enterWeather},
    {states(tsClockRadio), anyDisplay, K::Return, &F::leaveRadio},

    // The sleep timer.
    {states(tsClockRadioSleeptimer), anyDisplay, K::Up, &F::volumeUpFlash},
    {states(tsClockRadioSleeptimer), anyDisplay, K::Down, &F::volumeDownFlash},
    {states(tsClockRadioSleeptimer), anyDisplay, K::Enter, &F::restartSleepTimer},
    {states(tsClockRadioSleeptimer), anyDisplay, K::Return, &F::leaveRadio},

    // The ringing alarm changes the volume; snoozed, it does not. Its other keys are in the alarm table.
    {states(tsClockRadioAlarm), displays(tdClockRadio), K::Up, &F::volumeUpFlash},
    {states(tsClockRadioAlarm), displays(tdClockRadio), K::Down, &F::volumeDownFlash},

    // The weather pages.
    {states(tsWeather), anyDisplay, K::Up, &F::volumeUp},
    {states(tsWeather), anyDisplay, K::Down, &F::volumeDown},
    {states(tsWeather), displays(tdWeather, tdWeather7J), K::Left, &F::showWeatherSat},
    {states(tsWeather), displays(tdWeather, tdWeatherSat), K::Right, &F::showWeather7J},
    {states(tsWeather), displays(tdWeatherSat, tdWeather7J), K::Enter, &F::showWeatherToday},
    {states(tsWeather), displays(tdWeather), K::Return, &F::leaveWeather},
};

// The volume stops at 0 and 255; a larger value from the file only goes down.
void TfrmMain::volumeUp()
{
    if (Volume < 255)
        ++Volume;
    showVolume();
}

void TfrmMain::volumeDown()
{
    if (Volume > 0)
        --Volume;
    showVolume();
}

void TfrmMain::showVolume()
{
    lblVolume->setCaption(text(DeviceText::Volume).arg(Volume));
    lblVolumeControl->setCaption(lblVolume->caption());
}

void TfrmMain::volumeUpFlash()
{
    volumeUp();
    VolumeFlash();
}

void TfrmMain::volumeDownFlash()
{
    volumeDown();
    VolumeFlash();
}

// Waiting events run inside the flash and may change the state before the
// key finishes; the key's closing ReflectState mirrors what stands then.
void TfrmMain::VolumeFlash()
{
    lblVolume->show();
    processMessages();
    platform::clock().sleep(500);
    lblVolume->hide();
    processMessages();
}

void TfrmMain::presetUp()
{
    CurrentPreset = CurrentPreset >= 10 ? 1 : CurrentPreset + 1;
    showPreset();
}

void TfrmMain::presetDown()
{
    CurrentPreset = CurrentPreset <= 1 ? 10 : CurrentPreset - 1;
    showPreset();
}

void TfrmMain::showPreset() { lblPreset->setCaption(text(DeviceText::Preset).arg(CurrentPreset)); }

void TfrmMain::enterRadio()
{
    State = tsClockRadio;
    Display = tdClockRadio;
    showPreset();
    lblTimeLeft->hide();
    pnRightInfos->show();
}

void TfrmMain::enterSleepTimer()
{
    State = tsClockRadioSleeptimer;
    Display = tdClockRadio;
    lblPreset->setCaption(text(DeviceText::PresetSleep));
    lblTimeLeft->setCaption(text(DeviceText::TimeLeft).arg(SleepTime));
    lblTimeLeft->show();
    pnRightInfos->show();
}

// The caption keeps its number until the next count-down step.
void TfrmMain::restartSleepTimer() { SleepTime = 60; }

void TfrmMain::leaveRadio()
{
    State = tsClock;
    Display = tdClock;
    pnRightInfos->hide();
    SleepTime = 60;
    lblTimeLeft->hide();
}

void TfrmMain::enterWeather()
{
    State = tsWeather;
    Display = tdWeather;
    lblWeatherDate->setCaption(formatDateTime(DateForm::WeatherDate, today()));
    pnDisplay->hide();
    pnWeather->show();
}

void TfrmMain::leaveWeather()
{
    State = tsClockRadio;
    Display = tdClockRadio;
    lblWeatherNextDays->hide();
    imgSatView->hide();
    pnWeather->hide();
    pnDisplay->show();
}

void TfrmMain::showWeatherToday()
{
    Display = tdWeather;
    lblWeatherNextDays->hide();
    imgSatView->hide();
}

void TfrmMain::showWeatherSat()
{
    Display = tdWeatherSat;
    lblWeatherNextDays->hide();
    imgSatView->show();
}

void TfrmMain::showWeather7J()
{
    Display = tdWeather7J;
    lblWeatherNextDays->show();
    imgSatView->hide();
}
