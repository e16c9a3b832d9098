// From a key rewired in the studio window to the views that follow it: the state map and the
// Storyboard dock (the design explored once, in memory), then the Costs dock (every task's
// search again, as the keys changed). Each run gives the clock's ENTER another action, so that
// no run finds costs worked out before. Prints rows of the benchmark table: figure, value, unit.
#include "bench/median.h"
#include "bench/studio_window_options.h"
#include "studio/rig/key_actions.h"
#include "studio/session/design_document.h"
#include "studio/session/design_storyboard.h"
#include "studio/session/key_map_table.h"
#include "studio/ui/design_editing.h"
#include "studio/ui/map_panel.h"
#include "studio/ui/storyboard_panel.h"
#include "studio/ui/studio_window.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QTemporaryDir dir;
    studio::StudioOptions options = benchWindowOptions(dir);
    options.makeStoryboard = true;           // the state map follows the design
    studio::StudioWindow window(options);
    window.show();
    for (const char *name : {"storyboardDock", "costsDock"}) {
        auto *dock = window.findChild<QDockWidget *>(name);
        dock->show();
        dock->raise();
    }
    studio::DesignEditing &editing = window.design();
    studio::DesignStoryboard &storyboard = editing.storyboard();
    bool explored = false, costed = false;
    QElapsedTimer t;
    double exploredAt = 0, costedAt = 0;
    QObject::connect(&storyboard, &studio::DesignStoryboard::updated, [&] {
        editing.storyboardPanel()->list()->viewport()->repaint();
        window.mapPanel()->view()->viewport()->repaint();
        explored = true;
        exploredAt = t.nsecsElapsed() / 1e6;
    });
    QObject::connect(&storyboard, &studio::DesignStoryboard::costsUpdated, [&] {
        costed = true;
        costedAt = t.nsecsElapsed() / 1e6;
    });
    const auto waitFor = [&](bool &flag) {
        while (!flag)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        flag = false;
    };
    t.start();
    waitFor(explored);
    waitFor(costed);

    // The row of ENTER on the clock, given each of these actions in turn.
    const std::vector<studio::KeyMapRow> rows =
        studio::keyMapTable(*editing.document().design(), studio::Pair{tsClock, tdClock}, {});
    const auto enter = std::find_if(rows.begin(), rows.end(), [](const studio::KeyMapRow &r) { return r.key == "ENTER"; });
    const QStringList actions = {"openAlarm1Page", "enterRadio", "nothing", "openDisplayPage", "enterSleepTimer",
                                 "enterWeather", "alarm1ToAlarm2", "volumeUpFlash", "snooze"};
    std::vector<double> toMap, toCosts;
    for (const QString &action : actions) {
        if (!studio::keyActionNames().contains(action))
            continue;
        t.start();
        editing.document().edit(studio::withAction(*editing.document().design(), enter->index, action), action);
        waitFor(explored);
        waitFor(costed);
        toMap.push_back(exploredAt);
        toCosts.push_back(costedAt);
    }
    std::printf("key edit: actions tried for the clock's ENTER\t%zu\tedits\n", toMap.size());
    std::printf("key edit: from a rewired key to the state map and storyboard re-drawn\t%.1f\tms\t1000\n", median(toMap));
    std::printf("key edit: from a rewired key to every task's cost\t%.1f\tms\n", median(toCosts));
    return 0;
}
