// The studio's main block: the commands, and the studio window when no command is given.
#include "studio/cli/commands.h"
#include "studio/ui/studio_window.h"

int main(int argc, char *argv[])
{
    return studio::main(argc, argv, studio::openStudioWindow);
}
