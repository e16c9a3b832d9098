// Many test classes in one program: each file names its class with
// HP_TEST_MAIN (or HP_TEST_GUILESS_MAIN) where a program of its own would have
// QTEST_MAIN, and the program's first argument, the file's name (test_menu),
// chooses the class that runs; the rest are QtTest's. Each test still runs in
// a fresh process of its own, as ctest starts it. The program's files are
// compiled together in batches: each file's code lies in a namespace named for
// the file, so that no file sees another's helpers.
#pragma once

#include <QApplication>
#include <QTest>

namespace testmain {

using Run = int (*)(int argc, char **argv);
// Registers `run` under the name of `file` without its folder and extension.
int add(const char *file, Run run);

// What QTEST_MAIN and QTEST_GUILESS_MAIN do in a program's main.
template <class TestObject, class Application> int run(int argc, char **argv, const char *file)
{
    QTest::Internal::callInitMain<TestObject>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    QTest::setMainSourcePath(file, QT_TESTCASE_BUILDDIR);
    return QTest::qExec(&test, argc, argv);
}

} // namespace testmain

#define HP_TEST_MAIN_WITH(TestObject, Application)                                                                 \
    static const int hpTestMain##TestObject = testmain::add(                                                       \
        __FILE__, [](int argc, char **argv) { return testmain::run<TestObject, Application>(argc, argv, __FILE__); });
#define HP_TEST_MAIN(TestObject) HP_TEST_MAIN_WITH(TestObject, QApplication)
#define HP_TEST_GUILESS_MAIN(TestObject) HP_TEST_MAIN_WITH(TestObject, QCoreApplication)
