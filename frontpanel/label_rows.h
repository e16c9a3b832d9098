// A table row describing one label of the window, and the function that makes it.
#pragma once

#include "platform/colors.h"
#include "platform/label.h"
#include <QRect>

class TfrmMain;

enum LabelFlag : unsigned {
    Fixed = 0,          // keeps its size and clips
    AutoSize = 1,       // sized to its text
    Centred = 2,
    AlignTop = 4,
    AlignBottom = 8,
    WordWrap = 16,
    Hidden = 32,        // hidden at design
    Regular = 64,       // not bold
};

struct LabelRow {
    platform::Label *TfrmMain::*member;
    const char *name;
    QRect rect;
    const char *text;
    int fontPixels;
    platform::Colour fontColour;
    platform::Colour background;  // none: the parent's colour
    unsigned flags;
};

// Creates the rows' labels in order (their stacking order) and stores each in its member.
void createLabels(TfrmMain *form, QWidget *parent, std::initializer_list<LabelRow> rows);
