// The studio's commands: run, explore, compare, or the studio window.
#pragma once

namespace studio {

int main(int argc, char *argv[]);

} // namespace studio
