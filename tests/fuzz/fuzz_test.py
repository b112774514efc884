#!/usr/bin/env python3
"""Runs scripts/fuzz on a reader that fails on every input, once for each kind of failure, and checks that the
input is kept with the log of its run, named at the end with the line that replays it, and that it fails again."""

import os
import subprocess
import sys
from pathlib import Path

ROOT = Path(sys.argv[1])
FINDINGS = ROOT / "build/fuzz/findings"
# The kinds of failure, each with what its log tells.
KINDS = {
    "undefined": "runtime error: signed integer overflow",
    "address": "AddressSanitizer: heap-buffer-overflow",
    "fatal": "tripped on",
}


def kept():
    return sorted(path for path in FINDINGS.glob("tripwire-*") if path.suffix != ".log")


def clear():
    for path in FINDINGS.glob("tripwire*"):
        path.unlink()


failures = []
for kind, tell in KINDS.items():
    clear()
    environment = dict(os.environ, QUARNIX_TRIP=kind, JOBS="1")
    run = subprocess.run([ROOT / "scripts/fuzz", "60", "tripwire"], env=environment, capture_output=True, text=True)
    inputs = kept()
    if run.returncode != 1 or len(inputs) != 1:
        failures.append(f"{kind}: exit {run.returncode}, kept {[path.name for path in inputs]}\n{run.stdout}")
        continue
    finding = inputs[0]
    if not finding.name.startswith("tripwire-crash-"):
        failures.append(f"{kind}: kept as {finding.name}")
    if tell not in Path(f"{finding}.log").read_text(errors="replace"):
        failures.append(f"{kind}: the log beside {finding.name} does not tell {tell!r}")
    if f"--reader=tripwire build/fuzz/findings/{finding.name}" not in run.stdout:
        failures.append(f"{kind}: the run does not name {finding.name} with its replay\n{run.stdout}")
    replay = subprocess.run([ROOT / "build/fuzz/quarnix-fuzz", "--reader=tripwire", finding], env=environment,
                            capture_output=True, text=True)
    if replay.returncode == 0 or tell not in replay.stderr:
        failures.append(f"{kind}: the kept input replays with exit {replay.returncode}\n{replay.stderr[-2000:]}")
clear()
sys.exit("\n".join(failures) or 0)
