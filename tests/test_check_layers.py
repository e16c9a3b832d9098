"""check_layers.py finds each kind of breach in a small tree made for it, and
passes a tree that keeps to the layers.
Usage: test_check_layers.py CHECK_LAYERS_PY"""
import pathlib
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
# A tree that keeps to the layers: each file includes what its layer may.
CLEAN = {
    "platform/timer.h": "",
    "model/device.h": '#include "platform/timer.h"',
    "app/TfrmMain.h": '#include "model/device.h"\n#include "frontpanel/remote_keys.h"',
    "controller/tick.cpp": '#include "app/TfrmMain.h"',
    "frontpanel/remote_keys.h": '#include "platform/timer.h"',
    "studio/rig/keys.cpp": '#include "app/TfrmMain.h"\n#include "frontpanel/remote_keys.h"',
    "studio/explore/state_map.cpp": '#include "studio/rig/keys.h"\n#include "model/device.h"',
    "studio/ui/window.cpp": '#include "studio/session/live.h"\n#include "platform/timer.h"',
    "build/asan/studio/ui/generated.cpp": '#include "app/TfrmMain.h"',   # build output is not the tree
}
# One breach each: the file, what it includes, and the words of the finding.
BREACHES = [
    ("platform/colors.cpp", "model/design.h", "platform/ includes model/, a layer above it"),
    ("platform/timer.cpp", "app/TfrmMain.h", "platform/ includes app/, a layer above it"),
    ("model/design.cpp", "controller/key_table.h", "model/ includes controller/, a layer above it"),
    ("model/texts.h", "frontpanel/remote_keys.h", "model/ includes frontpanel/, a layer above it"),
    ("controller/keys.cpp", "studio/rig/keys.h", "the device includes the studio"),
    ("alarms/ringing.cpp", "studio/session/live.h", "the device includes the studio"),
    ("studio/explore/state_map.cpp", "frontpanel/remote_keys.h", "only the rig reads the device's frontpanel/"),
    ("studio/ui/key_shortcuts.cpp", "frontpanel/remote_keys.h", "only the rig reads the device's frontpanel/"),
    ("studio/session/live.cpp", "app/TfrmMain.h", "only the rig reads the device's app/"),
    ("studio/lint/rules.cpp", "controller/key_table.h", "only the rig reads the device's controller/"),
    ("studio/cli/commands.cpp", "alarms/alarm_view_command.h", "only the rig reads the device's alarms/"),
    ("studio/rig/device_rig.cpp", "studio/scenario/runner.h", "the rig layer includes the scenario layer"),
    ("studio/explore/explorer.cpp", "studio/lint/lint.h", "the explore layer includes the lint layer"),
    ("studio/cli/commands.cpp", "studio/ui/studio_window.h", "the cli layer includes the ui layer"),
]


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for name, text in tree.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text + "\n")
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


failures = []
clean = run(CLEAN)
if clean.returncode != 0:
    failures.append(f"the clean tree fails: {clean.stdout}")
for name, included, words in BREACHES:
    tree = dict(CLEAN)
    tree[name] = tree.get(name, "") + f'\n#include "{included}"'
    result = run(tree)
    if result.returncode != 1 or words not in result.stdout or result.stdout.count("\n") != 1:
        failures.append(f"{name} including {included}: status {result.returncode}, {result.stdout!r}")
print("\n".join(failures) or f"each of {len(BREACHES)} breaches found, the clean tree passed")
sys.exit(1 if failures else 0)
