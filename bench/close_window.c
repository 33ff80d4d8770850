// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Asks the program's window to close, as a window manager's close button
 * does: a WM_DELETE_WINDOW message, so the program leaves its event loop and
 * exits normally instead of being killed. Used by bench/valgrind.sh, where a
 * killed program would report everything still allocated as leaked.
 *
 *   close_window <WM_CLASS instance name> [seconds to wait for it] [seconds to let it run]
 *
 * Waits (default 60 s) for a viewable top-level window of that instance name,
 * lets it run (default 0 s), then sends the message. Exits 0 once it is sent,
 * 1 if no such window appeared in time. */
#define _DEFAULT_SOURCE /* usleep */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static Window find_viewable(Display* display, const char* instance)
{
    Window root_return, parent, *children = NULL, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        XClassHint hint = {NULL, NULL};
        if (XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable && XGetClassHint(display, children[i], &hint)) {
            if (hint.res_name && strcmp(hint.res_name, instance) == 0)
                found = children[i];
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    XFree(children);
    return found;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: close_window <WM_CLASS instance> [seconds to wait] [seconds to run]\n");
        return 2;
    }
    const int seconds = argc > 2 ? atoi(argv[2]) : 60;
    const int linger = argc > 3 ? atoi(argv[3]) : 0;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: cannot open display\n");
        return 1;
    }
    Window window = 0;
    for (int tenth = 0; tenth < seconds * 10 && !window; ++tenth) {
        window = find_viewable(display, argv[1]);
        if (!window)
            usleep(100000);
    }
    if (!window) {
        fprintf(stderr, "close_window: no window of class '%s' appeared\n", argv[1]);
        return 1;
    }
    sleep((unsigned)linger);
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);  /* flushes the message */
    return 0;
}
