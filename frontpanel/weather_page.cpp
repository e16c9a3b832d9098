// The mock weather page: sun, clouds, place, date, next days and the satellite picture.
#include "app/TfrmMain.h"
#include "frontpanel/label_rows.h"
#include "platform/colors.h"

using namespace platform;

// Needs pnWeather to exist and satellitePicture to be loaded. Siblings made later lie above
// earlier ones, so the order of creation here is the stacking order.
void TfrmMain::createWeatherPage()
{
    using F = TfrmMain;
    const Colour page;

    // The sun spans x 352 to 456 and the white cloud x 168 to 384, so the cloud, made next, hides
    // the sun's left edge.
    Shape1 = new Shape(pnWeather, "Shape1", QRect(352, 8, 105, 121), Shape::Kind::Circle, clYellow);
    Shape2 = new Shape(pnWeather, "Shape2", QRect(168, 72, 217, 81), Shape::Kind::Ellipse, clWhite);
    Shape3 = new Shape(pnWeather, "Shape3", QRect(16, 40, 209, 73), Shape::Kind::Ellipse, clActiveBorder);

    // Made after the shapes so that Label3, at y 92 to 132, shows on the white cloud, which spans
    // y 72 to 152.
    createLabels(this, pnWeather, {
        {&F::Label1, "Label1", {190, 176, 107, 32}, "Weather", 27, clWindowText, page, AutoSize},
        {&F::Label2, "Label2", {94, 216, 294, 32}, "@ Mirelle, Gard, France", 27, clWindowText, page, AutoSize},
        {&F::lblWeatherDate, "lblWeatherDate", {8, 256, 465, 32}, "Mercredi 18 avril 2012", 27, clWindowText,
         page, Fixed | Centred},
        {&F::Label3, "Label3", {236, 92, 87, 41}, "23° C", 35, clNavy, clWhite, AutoSize},
        {&F::lblWeatherNextDays, "lblWeatherNextDays", {1, 309, 479, 19},
         "Next days: 8-25° / 12-23° / 12-21° / 10-21° / 15-27° / 18-25° / 20-24°", 16, clWindowText, page,
         Fixed | Centred | AlignBottom | Hidden},
    });

    // Fills what the aligned next-days line leaves of the page.
    imgSatView = new Image(pnWeather, "imgSatView", QRect(1, 1, 479, 308));
    imgSatView->setPicture(satellitePicture.get());
    imgSatView->setAlign(Align::Client);
    // Starts hidden; being made last, it covers the shapes and the labels above the bottom line
    // once shown.
    imgSatView->setVisible(false);
}
