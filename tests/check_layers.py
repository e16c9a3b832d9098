"""Every #include "..." of the tree against the layers drawn in studio/README.md:
the device's own layers depend one way (platform, then the model, then the
window class spread over app/, controller/, alarms/ and frontpanel/); the
device knows nothing of the studio; the studio's layers depend one way, and
only its rig reads the device's window class and its folders.
Usage: check_layers.py ROOT"""
import pathlib
import re
import sys

# The window class: one unit, its members in four folders.
WINDOW = {"app", "controller", "alarms", "frontpanel"}
# What each device folder may include besides itself.
DEVICE = {
    "platform": set(),
    "assets": set(),
    "model": {"platform"},
    **{folder: WINDOW | {"model", "platform", "assets"} for folder in WINDOW},
}
# What each studio layer may include of the studio, besides itself. Every
# layer may use the model and the platform; only the rig the window class.
STUDIO = {
    "rig": set(),
    "design": {"rig"},
    "scenario": {"rig"},
    "explore": {"rig", "scenario"},
    "lint": {"rig", "scenario", "explore"},
    "session": {"rig", "design", "scenario", "explore"},
    "ui": {"rig", "design", "scenario", "explore", "session"},
    "cli": {"rig", "design", "scenario", "explore", "lint"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def breaches(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(root).parts:
            continue
        parts = path.relative_to(root).parts
        where = "/".join(parts)
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            top = included.split("/")[0]
            if parts[0] in DEVICE:
                if top == "studio":
                    yield f"{where}: the device includes the studio ({included})"
                elif top in DEVICE and top != parts[0] and top not in DEVICE[parts[0]]:
                    yield f"{where}: {parts[0]}/ includes {top}/, a layer above it ({included})"
            elif parts[0] == "studio" and len(parts) > 2:
                layer = parts[1]
                if top in WINDOW and layer != "rig":
                    yield f"{where}: only the rig reads the device's {top}/ ({included})"
                elif top == "studio":
                    other = included.split("/")[1]
                    if other != layer and other not in STUDIO.get(layer, set()):
                        yield f"{where}: the {layer} layer includes the {other} layer ({included})"


if __name__ == "__main__":
    problems = list(breaches(pathlib.Path(sys.argv[1])))
    print("\n".join(problems) or "the layers depend one way")
    sys.exit(1 if problems else 0)
