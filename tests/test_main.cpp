// The main of a program of many test classes: the first argument names the
// test, the rest go to QtTest.
#include "test_main.h"

#include <QFileInfo>
#include <cstdio>
#include <map>
#include <vector>

namespace testmain {

namespace {
std::map<QByteArray, Run> &registry()
{
    static std::map<QByteArray, Run> tests;
    return tests;
}
} // namespace

int add(const char *file, Run run)
{
    registry()[QFileInfo(QString::fromUtf8(file)).completeBaseName().toUtf8()] = run;
    return 0;
}

} // namespace testmain

int main(int argc, char **argv)
{
    const auto &tests = testmain::registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [QtTest's options]\nTESTS:", argv[0]);
        for (const auto &[name, run] : tests)
            std::fprintf(stderr, " %s", name.constData());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // QtTest reads the program's name first, then its own options.
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return test->second(argc - 1, args.data());
}
