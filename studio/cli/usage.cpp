// The texts of --help and --version; the manual page says the same at length.
#include "studio/cli/usage.h"

namespace studio {

QString helpText()
{
    return QStringLiteral(
        "Usage: harlonpell-studio [--workspace DIR] [--design FILE]\n"
        "  or:  harlonpell-studio COMMAND [ARGUMENT]... [OPTION]...\n"
        "The front panel of the radio-alarm clock on a virtual clock. Without a command,\n"
        "the studio window; the commands need no display.\n"
        "\n"
        "Commands:\n"
        "  run FILE... [--out DIR] [--junit FILE] [--jobs N] [--shard K/N] [--design FILE]\n"
        "      [--quiet]         run scenarios; exit 1 when one fails\n"
        "  explore --out DIR [--start \"YYYY-MM-DD hh:mm:ss\"] [--timezone ZONE]\n"
        "          [--preferences FILE] [--design FILE] [--quiet]\n"
        "                        draw every reachable screen and the state map\n"
        "  compare OLD_DIR NEW_DIR [--out DIR]\n"
        "                        compare two storyboards or reports; exit 1 when they differ\n"
        "  review ACCEPTED_DIR NEW_DIR [--out DIR] [--quiet]\n"
        "                        review a new storyboard; exit 1 when anything is not accepted\n"
        "  accept ACCEPTED_DIR NEW_DIR [SCREEN...]\n"
        "                        accept screens of a new storyboard (none named: all of it)\n"
        "  design export [--out FILE]\n"
        "                        write the built-in design, the start of a design file\n"
        "  lint [--design FILE] [--locales all|LIST] [--accepted FILE] [--out DIR] [--shard K/N]\n"
        "       [--quiet]\n"
        "                        check every screen in every locale for clipped text,\n"
        "                        overlaps, poor contrast and empty texts; exit 1 when a\n"
        "                        finding is not accepted\n"
        "\n"
        "Options:\n"
        "      --workspace DIR   the studio window: the folder of the device's preferences\n"
        "                        file, made when missing\n"
        "      --design FILE     the screens in the design of FILE, not the built-in one\n"
        "      --out DIR         write the results into DIR (design export: into FILE)\n"
        "      --junit FILE      run: write the results as JUnit XML into FILE\n"
        "      --jobs N          run: N processes at once (default: one for each core)\n"
        "      --quiet           run, explore, review, lint: no progress on a terminal\n"
        "      --start DATETIME  explore: the local date and time to start at\n"
        "      --timezone ZONE   explore: the time zone, as Europe/Paris (default UTC)\n"
        "      --preferences FILE  explore: the preferences file to start from\n"
        "      --locales LIST    lint: all, or locales such as fr_FR,de_DE (default: the user's)\n"
        "      --accepted FILE   lint: the findings accepted, one a line\n"
        "      --shard K/N       run, lint: the K-th of N equal parts of the run\n"
        "  -h, --help            display this help and exit\n"
        "      --version         output version information and exit\n"
        "\n"
        "Exit status:\n"
        " 0  if all went well,\n"
        " 1  if an expectation failed, storyboards differ, or a finding is not accepted,\n"
        " 2  if the usage is wrong or an input cannot be read,\n"
        " 130  if interrupted by Ctrl+C; run and lint report what ran.\n"
        "\n"
        "Full documentation: man harlonpell-studio\n");
}

QString versionText()
{
    return QStringLiteral("harlonpell-studio " HP_VERSION "\n"
                          "Copyright (C) 2026 The Harlon Pell team.\n");
}

} // namespace studio
