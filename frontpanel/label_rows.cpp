// Makes labels from table rows.
#include "frontpanel/label_rows.h"
#include "app/TfrmMain.h"
#include "platform/fonts.h"

// Turns each table row into a label under the given parent and stores it through the row's member
// pointer, so the form's label fields are usable only after this call.
void createLabels(TfrmMain *form, QWidget *parent, std::initializer_list<LabelRow> rows)
{
    for (const LabelRow &row : rows) {
        // Bold is the default; the Regular flag turns it off.
        auto *label = new platform::Label(parent, row.name, row.rect, QString::fromUtf8(row.text),
                                          platform::arialFont(row.fontPixels, !(row.flags & Regular)),
                                          row.fontColour, row.background);
        label->setCentred(row.flags & Centred);
        label->setWordWrap(row.flags & WordWrap);
        if (row.flags & AlignTop)
            label->setAlign(platform::Align::Top);
        if (row.flags & AlignBottom)
            label->setAlign(platform::Align::Bottom);
        // Fixed is 0 and cannot be tested: leaving out AutoSize is what keeps the size.
        label->setAutoSize(row.flags & AutoSize);
        label->setVisible(!(row.flags & Hidden));
        form->*row.member = label;
    }
}
