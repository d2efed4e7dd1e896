#!/usr/bin/env python3
"""Times the real game in a window of its own X server, and weighs what it installs.

    benchmarks/window.py [--runs N] [--build DIR]

For each run it launches build/kablumers on a new save folder, with no sound device, and prints how
long the first frame took to reach the screen, then, once the title screen stands, how much memory
the game holds and how much of one core it takes. It prints the median of the runs for each, and
the size of an install to a folder of its own. Needs Xvfb and cmake.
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
SETTLE = 12.0  # seconds from launch until the title screen has finished coming in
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


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def one_run(game, display, screen):
    with tempfile.TemporaryDirectory() as save:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=save)
        launched = time.monotonic()
        process = subprocess.Popen([game], env=env)
        try:
            first = None
            while time.monotonic() - launched < FIRST_FRAME_LIMIT and process.poll() is None:
                if screen.lit():
                    first = time.monotonic() - launched
                    break
            if first is None:
                sys.exit("no frame was shown")
            time.sleep(max(0.0, SETTLE - (time.monotonic() - launched)))
            began, used = time.monotonic(), processor_seconds(process.pid)
            time.sleep(IDLE)
            share = (processor_seconds(process.pid) - used) / (time.monotonic() - began)
            return first, resident_mib(process.pid), share * 100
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
    options = parser.parse_args()
    game = os.path.join(options.build, "kablumers")
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is missing")

    server, display = start_server()
    screen = Screen(display)
    try:
        runs = []
        for number in range(options.runs):
            runs.append(one_run(game, display, screen))
            first, resident, share = runs[-1]
            print(f"run {number + 1}: first frame {first:.3f} s, "
                  f"title screen {resident:.1f} MiB resident, {share:.1f}% of a core", flush=True)
    finally:
        screen.close()
        server.terminate()
        server.wait()

    first, resident, share = (statistics.median(column) for column in zip(*runs))
    print(f"median of {options.runs}: first frame {first:.3f} s (under 0.15), "
          f"{resident:.1f} MiB resident (under 40), {share:.1f}% of a core (under 5)")
    print(f"installed: {installed_mib(options.build):.1f} MiB (under 15)")


if __name__ == "__main__":
    main()
