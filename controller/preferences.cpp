// The eleven preferences, read at start and written by POWER, in table order.
#include "app/TfrmMain.h"

#include <variant>

namespace {

using WordField = std::uint16_t &(*)(TfrmMain &);
using ByteField = std::uint8_t &(*)(TfrmMain &);
using BoolField = bool &(*)(TfrmMain &);
using TimeField = TDateTime &(*)(TfrmMain &);

struct Preference {
    const char *section;
    const char *key;
    std::variant<WordField, ByteField, BoolField, TimeField> field;
    int def;
};

const Preference kPreferences[] = {
    {"Preferences", "SleepTime", WordField([](TfrmMain &f) -> auto & { return f.SleepTime; }), 60},
    {"Preferences", "SnoozeDelay", WordField([](TfrmMain &f) -> auto & { return f.SnoozeDelay; }), 1},
    {"Configuration", "Volume", WordField([](TfrmMain &f) -> auto & { return f.Volume; }), 100},
    {"Configuration", "Brightness", WordField([](TfrmMain &f) -> auto & { return f.Brightness; }), 100},
    {"Configuration", "CurrentPreset", WordField([](TfrmMain &f) -> auto & { return f.CurrentPreset; }), 1},
    {"Alarm1", "Enabled", BoolField([](TfrmMain &f) -> auto & { return f.Alarm1.Enabled; }), 0},
    {"Alarm1", "Time", TimeField([](TfrmMain &f) -> auto & { return f.Alarm1.Time; }), 0},
    {"Alarm1", "Days", ByteField([](TfrmMain &f) -> auto & { return f.Alarm1.Days; }), adRunOnce},
    {"Alarm2", "Enabled", BoolField([](TfrmMain &f) -> auto & { return f.Alarm2.Enabled; }), 0},
    {"Alarm2", "Time", TimeField([](TfrmMain &f) -> auto & { return f.Alarm2.Time; }), 0},
    {"Alarm2", "Days", ByteField([](TfrmMain &f) -> auto & { return f.Alarm2.Days; }), adRunOnce},
};

template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace

// Values are cut to the field's width, never checked against a range.
void TfrmMain::LoadPreferences()
{
    for (const Preference &p : kPreferences) {
        std::visit(Overloaded{
            [&](WordField f) { f(*this) = std::uint16_t(IniFile->readInteger(p.section, p.key, p.def)); },
            [&](ByteField f) { f(*this) = std::uint8_t(IniFile->readInteger(p.section, p.key, p.def)); },
            [&](BoolField f) { f(*this) = IniFile->readBool(p.section, p.key, p.def != 0); },
            [&](TimeField f) { f(*this) = IniFile->readTime(p.section, p.key, p.def); },
        }, p.field);
    }
}

// The eleven values reach the file in one rewrite: a crash while POWER saves
// leaves the old file or the new one, never an alarm's new time beside its
// old day rule.
void TfrmMain::SavePreferences()
{
    platform::IniFile::Update update(*IniFile);
    for (const Preference &p : kPreferences) {
        std::visit(Overloaded{
            [&](WordField f) { update.writeInteger(p.section, p.key, f(*this)); },
            [&](ByteField f) { update.writeInteger(p.section, p.key, f(*this)); },
            [&](BoolField f) { update.writeBool(p.section, p.key, f(*this)); },
            [&](TimeField f) { update.writeTime(p.section, p.key, f(*this)); },
        }, p.field);
    }
    update.commit();
}
