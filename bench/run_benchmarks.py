#!/usr/bin/env python3
"""Runs every benchmark against an empty Qt window and prints one table of medians and ratios.

Usage (on a private X display, as `make bench` does):
    xvfb-run -a python3 bench/run_benchmarks.py BUILD_DIR [docs/performance.md]
The table, with the machine it ran on, replaces the part of the document between
its two bench markers. BENCH_STARTS sets how many times each program starts (7).
Where the studio is built, its scenario of a virtual week (bench/virtual-week.yaml) runs too.
"""
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTS = int(os.environ.get("BENCH_STARTS", "7"))
IDLE_SECONDS = 10
BEGIN, END = "<!-- bench:begin -->", "<!-- bench:end -->"


def probe(build: Path, program: Path, idle: int = 0) -> dict:
    command = [str(build / "launch_probe")]
    if idle:
        command += ["--idle", str(idle)]
    out = subprocess.run(command + [str(program)], check=True, capture_output=True, text=True).stdout
    return {k: float(v) for k, v in re.findall(r"(\w+)=([-\d.]+)", out)}


def machine() -> str:
    cpu = next((l.split(":", 1)[1].strip() for l in Path("/proc/cpuinfo").read_text().splitlines()
                if l.startswith("model name")), platform.processor())
    debian = Path("/etc/debian_version").read_text().strip() if Path("/etc/debian_version").exists() else "?"
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout or "?"
    return (f"{cpu}, {os.cpu_count()} cores, Debian {debian}, Linux {platform.release()}, "
            f"Qt {qt}, load average {os.getloadavg()[0]:.2f} at the start")


def start_up_rows(build: Path) -> list:
    folder = Path(tempfile.mkdtemp(prefix="hp-bench-"))
    try:
        # Copies in a folder of their own: the program finds no preferences file there.
        programs = {name: Path(shutil.copy2(build / name, folder / name)) for name in ("harlonpell", "empty_window")}
        for program in programs.values():          # warm the file cache; not counted
            probe(build, program)
        runs = {name: [] for name in programs}
        for _ in range(STARTS):                    # interleaved, so both see the same load
            for name, program in programs.items():
                runs[name].append(probe(build, program))
        idle = {name: probe(build, program, IDLE_SECONDS)["idle_pct"] for name, program in programs.items()}
    finally:
        shutil.rmtree(folder)

    def med(name, key, scale=1.0):
        return statistics.median(r[key] for r in runs[name]) * scale

    rows = []
    for label, key, scale, unit, goal in (
        ("Start to window mapped", "map_ms", 1, "ms", None),
        ("Start to first painted frame", "frame_ms", 1, "ms", ("ratio", 1.15)),
        ("Processor time to first painted frame", "cpu_ms", 1, "ms", ("ratio", 1.3)),
        ("Peak resident memory", "rss_kb", 1 / 1024, "MB", ("above", 8.0)),
    ):
        h, e = med("harlonpell", key, scale), med("empty_window", key, scale)
        rows.append(comparison(f"{label}, median of {STARTS}", h, e, unit, goal))
    h, e = med("harlonpell", "faults"), med("empty_window", "faults")
    rows.append([f"Page faults to first painted frame, median of {STARTS}", f"{h:.0f}", f"{e:.0f}", f"{h / e:.2f}x",
                 "", ""])
    h, e = med("harlonpell", "libs"), med("empty_window", "libs")
    rows.append(["Shared objects mapped at the first frame", f"{h:.0f}", f"{e:.0f}", f"+{h - e:.0f}", "", ""])
    rows.append(comparison(f"Idle processor time over {IDLE_SECONDS} s", idle["harlonpell"],
                           idle["empty_window"], "% of a core", None, digits=2))
    return rows


def comparison(label, h, e, unit, goal, digits=1):
    ratio = h / e if e > 0 else None
    text = f"{ratio:.2f}x" if ratio is not None and e >= 10 ** -digits else "—"
    if goal is None:
        goal_text, met = "", ""
    elif goal[0] == "ratio":
        goal_text, met = f"≤ {goal[1]}x", "yes" if ratio is not None and ratio <= goal[1] else "no"
    else:
        goal_text, met = f"≤ {goal[1]:g} {unit} above", "yes" if h - e <= goal[1] else "no"
        text += f" (+{h - e:.1f} {unit})"
    return [label, f"{h:.{digits}f} {unit}", f"{e:.{digits}f} {unit}", text, goal_text, met]


def benchmark_rows(build: Path, other_output: list) -> list:
    """Rows printed by each program in benchmarks.txt: figure, value, unit and an optional upper bound.
    Lines of another form are kept, by program, in other_output."""
    rows = []
    for name in (build / "benchmarks.txt").read_text().split():
        out = subprocess.run([str(build / name)], check=True, capture_output=True, text=True).stdout
        kept = []
        for line in out.splitlines():
            fields = line.split("\t")
            if len(fields) < 3:
                kept.append(line)
                continue
            figure, value, unit = fields[:3]
            bound = float(fields[3]) if len(fields) > 3 and fields[3] else None
            goal = f"< {bound:g} {unit}" if bound is not None else ""
            met = ("yes" if float(value) < bound else "no") if bound is not None else ""
            rows.append([f"{figure} ({name})", f"{float(value):g} {unit}", "—", "—", goal, met])
        if any(line.strip() for line in kept):
            other_output.append((name, "\n".join(kept)))
    return rows


def studio_week_rows(build: Path) -> list:
    """The studio's scenario of a virtual week with both alarms ringing and snoozed every day."""
    studio = build / "harlonpell-studio"
    if not studio.exists():
        return []
    scenario = Path(__file__).with_name("virtual-week.yaml")
    with tempfile.TemporaryDirectory(prefix="hp-week-") as out:
        before = os.times()
        start = time.monotonic()
        subprocess.run([str(studio), "run", str(scenario), "--out", out], check=True, capture_output=True)
        real = time.monotonic() - start
        after = os.times()
    cpu = (after.children_user - before.children_user) + (after.children_system - before.children_system)
    week = 7 * 24 * 3600
    return [
        ["Virtual week scenario (harlonpell-studio), real time", f"{real:.2f} s", "—", "—", "< 10 s",
         "yes" if real < 10 else "no"],
        ["Virtual week scenario, processor time", f"{cpu:.2f} s", "—", "—", "", ""],
        ["Virtual seconds per real second", f"{week / real:,.0f}", "—", "—", "", ""],
    ]


def timed_run(studio: Path, arguments: list) -> float:
    start = time.monotonic()
    subprocess.run([str(studio), "run", "--quiet"] + arguments, check=True, capture_output=True)
    return time.monotonic() - start


def studio_run_rows(build: Path) -> list:
    """The project's scenarios in one process and in two, and one long wait."""
    studio = build / "harlonpell-studio"
    if not studio.exists():
        return []
    scenarios = sorted(str(p) for p in (Path(__file__).parent.parent / "scenarios").glob("*.yaml"))
    rows = []
    for jobs in (1, 2):
        real = timed_run(studio, ["--jobs", str(jobs)] + scenarios)
        rows.append([f"The project's {len(scenarios)} scenarios, --jobs {jobs}, real time", f"{real:.2f} s",
                     "—", "—", "", ""])
    with tempfile.TemporaryDirectory(prefix="hp-wait-") as folder:
        scenario = Path(folder) / "thirty-days.yaml"
        scenario.write_text('name: Thirty days\nstart: "2027-01-04 07:00:00"\nsteps:\n  - wait: 30d\n')
        real = timed_run(studio, [str(scenario)])
    rows.append(["A wait of 30 virtual days, real time", f"{real:.2f} s", "—", "—", "", ""])
    return rows


def table(rows) -> str:
    head = ["Figure", "harlonpell", "empty window", "ratio", "goal", "met"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    return "\n".join(lines)


def main() -> int:
    build = Path(sys.argv[1]).resolve()
    document = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if not os.environ.get("XDG_RUNTIME_DIR"):
        os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="hp-runtime-")
    where = machine()
    other_output = []
    rows = start_up_rows(build) + benchmark_rows(build, other_output) + studio_week_rows(build) + studio_run_rows(build)
    result = f"Machine: {where}.\n\n{table(rows)}\n"
    for name, text in other_output:
        result += f"\nOutput of {name}:\n\n```\n{text}\n```\n"
    print(result)
    if document:
        text = document.read_text()
        if BEGIN not in text or END not in text:
            print(f"{document} has no bench markers; not written", file=sys.stderr)
            return 1
        before, rest = text.split(BEGIN, 1)
        after = rest.split(END, 1)[1]
        document.write_text(f"{before}{BEGIN}\n{result}{END}{after}")
        print(f"Written into {document}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
