// The studio's main block: runs scenarios, draws the storyboard, compares folders.
#include "studio/commands.h"

int main(int argc, char *argv[])
{
    return studio::main(argc, argv);
}
