#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Sends keys and clicks to the X display through one open connection (XTest), so that a
# benchmark's timing holds the program under test and not the start of a helper per key.
# Reads commands from stdin, one a line, and answers each with the CLOCK_MONOTONIC time (in
# seconds) at which its events were flushed to the server:
#   key <keysym>             press and release a key ("z", "Return")
#   ctrlclick <x> <y>        Ctrl+click of the left button at a point of the screen
#   move <x> <y>             moves the pointer
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary('libX11.so.6')
xtst = ctypes.cdll.LoadLibrary('libXtst.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit('cannot open the display')


def keycode(name):
    return x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))


ctrl = keycode('Control_L')
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == 'key':
        code = keycode(words[1])
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    elif words[0] == 'move':
        xtst.XTestFakeMotionEvent(display, -1, int(words[1]), int(words[2]), 0)
    elif words[0] == 'ctrlclick':
        xtst.XTestFakeMotionEvent(display, -1, int(words[1]), int(words[2]), 0)
        x11.XSync(display, 0)
        xtst.XTestFakeKeyEvent(display, ctrl, 1, 0)
        x11.XSync(display, 0)
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        x11.XFlush(display)
        at = time.monotonic()
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
        xtst.XTestFakeKeyEvent(display, ctrl, 0, 0)
        x11.XSync(display, 0)
        print(f'{at:.4f}', flush=True)
        continue
    x11.XFlush(display)
    print(f'{time.monotonic():.4f}', flush=True)
