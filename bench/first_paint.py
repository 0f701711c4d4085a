#!/usr/bin/python3
"""Starts a program and prints, once its first picture reaches the X display, how many
milliseconds that took and the program's process id; the program keeps running.

    bench/first_paint.py PROGRAM [ARG...]

Every millisecond or so, one row of pixels in every ROW_STEP of the display (DISPLAY) is
read back and compared with what it showed before the start, so any program is measured
the same way from outside. Rows, not whole screens: a full read-back of the screen keeps
the X server busy for milliseconds, and a program that talks to the server while it
starts would be held up by the measurement itself.
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

ZPIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
TIMEOUT_S = 20
ROW_STEP = 24


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: first_paint.py PROGRAM [ARG...]")
    name = ctypes.util.find_library("X11")
    if not name:
        sys.exit("first_paint.py: libX11 is not installed")
    x = ctypes.CDLL(name)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("first_paint.py: cannot open the display %r" % os.environ.get("DISPLAY"))
    root = x.XDefaultRootWindow(display)
    width = x.XDisplayWidth(display, 0)
    height = x.XDisplayHeight(display, 0)

    def screen():
        rows = []
        for y in range(0, height, ROW_STEP):
            image = x.XGetImage(display, root, 0, y, width, 1, ALL_PLANES, ZPIXMAP)
            rows.append(ctypes.string_at(image.contents.data, image.contents.bytes_per_line))
            x.XFree(image.contents.data)
            x.XFree(ctypes.cast(image, ctypes.c_void_p))
        return b"".join(rows)

    blank = screen()
    start = time.monotonic()
    child = subprocess.Popen(argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while time.monotonic() - start < TIMEOUT_S and child.poll() is None:
        if screen() != blank:
            print("%.0f %d" % ((time.monotonic() - start) * 1000, child.pid))
            return
        time.sleep(0.001)
    print("NA %d" % child.pid)


if __name__ == "__main__":
    main(sys.argv)
