// From an edit in the studio window's property panel to every screen of the storyboard dock re-drawn:
// the live device played again in the new design, every screen explored, the dock painted.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs.
#include "bench/median.h"
#include "bench/studio_window_options.h"
#include "studio/session/design_document.h"
#include "studio/session/design_storyboard.h"
#include "studio/session/live_device.h"
#include "studio/ui/design_editing.h"
#include "studio/ui/storyboard_panel.h"
#include "studio/ui/studio_window.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QTemporaryDir dir;
    studio::StudioOptions options = benchWindowOptions(dir);
    studio::StudioWindow window(options);
    window.show();
    auto *dock = window.findChild<QDockWidget *>("storyboardDock");
    dock->show();
    dock->raise();
    studio::DesignEditing &editing = window.design();
    bool updated = false;
    QObject::connect(&editing.storyboard(), &studio::DesignStoryboard::updated, [&] { updated = true; });
    const auto waitForStoryboard = [&] {
        while (!updated)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        updated = false;
        editing.storyboardPanel()->list()->viewport()->repaint();   // every picture drawn now
    };
    waitForStoryboard();

    const int runs = 9;
    const studio::ElementProperty &fontSize = *studio::elementProperty("font.size");
    std::vector<double> edits, explores;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        editing.document().setProperty("lblHourMinute", fontSize, 100 + i);
        waitForStoryboard();
        edits.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        studio::exploreInStoryboardConditions(editing.document().design());
        explores.push_back(t.nsecsElapsed() / 1e6);
    }
    // The live device plays its session again in each new design, where it
    // stood: after a virtual day and after a week, both with keys pressed.
    const auto replayAfter = [&](int days) {
        studio::LiveDevice &device = window.device();
        while (device.now() < options.start.addDays(days)) {
            for (const char *key : {"LEFT", "ENTER", "RETURN", "RETURN"})
                device.press(key);
            device.advance(3 * 3600 * 1000);
        }
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            device.setDesign(std::make_shared<const Design>(builtInDesign()));
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        return median(times);
    };
    const double dayReplay = replayAfter(1);
    const double weekReplay = replayAfter(7);

    std::printf("design edit: screens in the storyboard dock\t%zu\tscreens\n", editing.storyboard().screens().size());
    std::printf("design edit: every screen explored in the new design\t%.1f\tms\n", median(explores));
    std::printf("design edit: from an edit to every storyboard screen re-drawn\t%.1f\tms\t1000\n", median(edits));
    std::printf("design edit: the live device where it stood, after a virtual day\t%.1f\tms\t150\n", dayReplay);
    std::printf("design edit: the live device where it stood, after a virtual week\t%.1f\tms\t150\n", weekReplay);
    return 0;
}
