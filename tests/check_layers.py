"""The studio's layers depend one way, and only the rig sees the device's window
class; the device's folders know nothing of the studio. Every #include "..." of
the tree is checked against the table below (drawn in studio/README.md)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1])
DEVICE = {"app", "model", "controller", "alarms", "frontpanel", "platform", "assets"}
# What each studio layer may include of the studio, besides itself.
STUDIO = {
    "rig": set(),
    "design": set(),
    "scenario": {"rig"},
    "explore": {"rig", "scenario"},
    "lint": {"rig", "scenario", "explore"},
    "session": {"rig", "design", "scenario", "explore"},
    "ui": {"rig", "design", "scenario", "explore", "session"},
    "cli": {"rig", "design", "scenario", "explore", "lint"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

problems = []
for path in sorted(ROOT.rglob("*")):
    if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(ROOT).parts:
        continue
    parts = path.relative_to(ROOT).parts
    for included in INCLUDE.findall(path.read_text(errors="replace")):
        top = included.split("/")[0]
        where = "/".join(parts)
        if parts[0] in DEVICE and top == "studio":
            problems.append(f"{where}: the device includes the studio ({included})")
        if parts[0] == "studio" and len(parts) > 2:
            layer = parts[1]
            if top == "app" and layer != "rig":
                problems.append(f"{where}: only the rig includes the window class ({included})")
            if top == "studio":
                other = included.split("/")[1]
                if other != layer and other not in STUDIO.get(layer, set()):
                    problems.append(f"{where}: the {layer} layer includes the {other} layer ({included})")

print("\n".join(problems) or "the layers depend one way")
sys.exit(1 if problems else 0)
