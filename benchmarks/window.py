#!/usr/bin/env python3
"""Times the real game in a window of its own X server, and weighs what it installs.

    benchmarks/window.py [--runs N] [--build DIR] [--case NAME]...

Each case starts the game on a new save folder, with the dummy sound device (which mixes in real
time and plays nothing): the title from build/kablumers, the stages through build/kablumers-drive,
whose script enters them before the window opens. For each run it prints how long the first frame
took to reach the screen, then, once the screen stands, what the game holds in memory, the most it
has held since its launch, and how much of one core it takes. Then come the medians of the runs for
each case and the size of an install to a folder of its own. Needs Xvfb, xdotool and cmake.
"""

import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)
FIRST_FRAME_LIMIT = 5.0  # seconds to wait for it before giving up
SETTLE = 12.0  # seconds from launch until the screen has finished coming in
IDLE = 10.0  # seconds over which the idle cost is measured


class Screen:
    """The pixels of an X server's root window, read directly, since a grab has to cost far less
    than the time being measured."""

    Z_PIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit(f"cannot open display {display}")
        self.root = self.x.XDefaultRootWindow(self.display)

    def lit(self):
        """Whether any pixel of the screen is other than black."""
        image = self.x.XGetImage(self.display, self.root, 0, 0, SCREEN[0], SCREEN[1],
                                 self.ALL_PLANES, self.Z_PIXMAP)
        # XImage: width, height, xoffset, format, data, byte_order, bitmap_unit, bitmap_bit_order,
        # bitmap_pad, depth, bytes_per_line, ... and then its functions, destroy_image first.
        fields = ctypes.cast(image, ctypes.POINTER(ctypes.c_int))
        data = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2]
        bytes_per_line = fields[11]
        pixels = ctypes.string_at(data, bytes_per_line * SCREEN[1])
        destroy = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(
            ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[12])
        destroy(image)
        return pixels.count(0) != len(pixels)

    def close(self):
        self.x.XCloseDisplay(self.display)


def start_server():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-br", "-nolisten", "tcp",
         "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        display = ":" + number.readline().strip()
    if display == ":":
        sys.exit("Xvfb did not start")
    return server, display


def memory_mib(pid):
    """What the process holds now and the most it has held, in MiB."""
    found = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                found[key] = int(value.split()[0]) / 1024
    return found.get("VmRSS", float("nan")), found.get("VmHWM", float("nan"))


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Case:
    """One thing to measure: the game from its launch, or the driver's script and then the window."""

    def __init__(self, name, script=None, save="", keys=()):
        self.name = name
        self.script = script
        self.save = save
        self.keys = keys  # (seconds after launch, key) for xdotool

    def command(self, build, folder):
        if self.script is None:
            return [os.path.join(build, "kablumers")]
        path = os.path.join(folder, "script")
        with open(path, "w") as script:
            script.write(self.script)
        return [os.path.join(build, "kablumers-drive"), "--save-dir",
                os.path.join(folder, "kablumers"), "--window", path]


CASES = [
    Case("title"),
    Case("normal 60", "stage normal 60\n"),
    Case("normal 70, winter", "stage normal 70\n", save="[graphics]\nmode = winter\n"),
    Case("normal 60, four colours", "stage normal 60\n", save="[graphics]\nmode = cga\n"),
    # The stage is cleared as the window opens; the keys pass the tally, and normal 3 changes the
    # track. The peak covers both tracks.
    Case("normal 2 to 3", "stage normal 2\nstep 24\ncreate oWinObject 0 0\n",
         keys=[(seconds, "x") for seconds in (5.0, 5.5, 6.0, 6.5, 7.0)]),
]


def one_run(case, build, display, screen):
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "kablumers"))
        with open(os.path.join(folder, "kablumers", "kablumers.ini"), "w") as save:
            save.write(case.save)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=folder)
        launched = time.monotonic()
        process = subprocess.Popen(case.command(build, folder), env=env, stdout=subprocess.DEVNULL)
        try:
            first = None
            while time.monotonic() - launched < FIRST_FRAME_LIMIT and process.poll() is None:
                if screen.lit():
                    first = time.monotonic() - launched
                    break
            if first is None:
                sys.exit(f"{case.name}: no frame was shown")
            for at, key in case.keys:
                time.sleep(max(0.0, at - (time.monotonic() - launched)))
                subprocess.run(["xdotool", "search", "--sync", "--name", "Kablumers", "windowfocus",
                                "--sync", "key", key], env=env, check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(max(0.0, SETTLE - (time.monotonic() - launched)))
            began, used = time.monotonic(), processor_seconds(process.pid)
            time.sleep(IDLE)
            share = (processor_seconds(process.pid) - used) / (time.monotonic() - began)
            if process.poll() is not None:
                sys.exit(f"{case.name}: the game ended")
            resident, peak = memory_mib(process.pid)
            return first, resident, peak, share
        finally:
            process.terminate()
            process.wait()


def installed_mib(build):
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        kib = subprocess.run(["du", "-sk", prefix], check=True, capture_output=True, text=True)
        return int(kib.stdout.split()[0]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--case", action="append", choices=[case.name for case in CASES],
                        help="only these (all by default)")
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing")

    server, display = start_server()
    screen = Screen(display)
    medians = []
    try:
        for case in CASES:
            if options.case and case.name not in options.case:
                continue
            runs = []
            for number in range(options.runs):
                runs.append(one_run(case, options.build, display, screen))
                first, resident, peak, share = runs[-1]
                print(f"{case.name}, run {number + 1}: first frame {first:.3f} s, "
                      f"{resident:.1f} MiB resident, peak {peak:.1f} MiB, "
                      f"{share:.3f} of a core", flush=True)
            medians.append((case.name, *(statistics.median(column) for column in zip(*runs))))
    finally:
        screen.close()
        server.terminate()
        server.wait()

    print(f"\nmedians of {options.runs} runs:")
    print("| | first frame | resident | peak memory | processor, share of a core |")
    print("|---|---|---|---|---|")
    for name, first, resident, peak, share in medians:
        print(f"| {name} | {first:.3f} s | {resident:.1f} MiB | {peak:.1f} MiB | {share:.3f} |")
    print(f"\ninstalled: {installed_mib(options.build):.1f} MiB")


if __name__ == "__main__":
    main()
