/*
 * clickresponse: the time from a real mouse click on a control to the X damage of its face.
 *
 *   clickresponse [-n CLICKS] [-w WARMUP] [-g GAP_MS] [-q QUIET_MS] [-r RX,RY -e EVERY] [-v]
 *                 WINDOW X,Y,W,H
 *
 * WINDOW is a top-level X window (decimal or 0x hex); X,Y,W,H the control's rectangle in that
 * window's coordinates. Each click is a button press and, after the face has answered, a
 * release, both sent with XTest at the rectangle's centre, as xdotool sends them. Measured
 * (CLOCK_MONOTONIC, from just before the request is flushed to the receipt of the event):
 *   press    until the first DamageNotify on the window that meets the rectangle
 *   release  the same after the release; the program's click handler runs in between
 * Before each press the window must have been quiet (no damage) for QUIET_MS (default 100),
 * and at least GAP_MS (default 500, above the usual 400 ms double-click interval) must have
 * passed since the last release, so no click is taken for the second half of a double-click.
 * WARMUP clicks (default 3) go first and are not counted. With -r, every EVERY clicks one unmeasured click goes to
 * RX,RY (window coordinates), e.g. a key that wipes what the measured clicks typed.
 *
 * Output: one line of key=value pairs on stdout, times in ms over the clicks that were answered:
 *   clicks=N missed=M press_median= press_p90= press_max= release_median= release_p90= release_max=
 * With -v, each click's two times on stderr. A press or release without damage within 2 s is
 * missed (left out of the figures); the exit status is 1 if any was.
 *
 * Build: gcc -O2 -Wall -o clickresponse clickresponse.c -lX11 -lXdamage -lXfixes -lXtst
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kTimeoutMs = 2000 };

static Display* dpy;
static int damage_event;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static void sleep_ms(double ms) {
    if (ms <= 0) return;
    struct timespec ts = {(time_t)(ms / 1000), (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
    nanosleep(&ts, NULL);
}

typedef struct {
    int x, y, w, h;
} Rect;

static int meets(const XRectangle* a, const Rect* r) {
    return a->x < r->x + r->w && r->x < a->x + a->width && a->y < r->y + r->h && r->y < a->y + a->height;
}

/* Waits up to `timeout_ms` for a DamageNotify; returns 1 and its rectangle, or 0 on timeout. */
static int next_damage(double timeout_ms, XRectangle* area) {
    const double until = now_ms() + timeout_ms;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == damage_event + XDamageNotify) {
                *area = ((XDamageNotifyEvent*)&ev)->area;
                return 1;
            }
        }
        const double left = until - now_ms();
        if (left <= 0) return 0;
        struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&pfd, 1, (int)(left + 1));
    }
}

/* ms until damage meets `r`, or -1 after kTimeoutMs. */
static double until_damage_meets(const Rect* r, double t0) {
    XRectangle area;
    while (next_damage(kTimeoutMs - (now_ms() - t0), &area))
        if (meets(&area, r)) return now_ms() - t0;
    return -1;
}

/* Drains damage until none has come for `quiet_ms`. */
static void wait_quiet(double quiet_ms) {
    XRectangle area;
    while (next_damage(quiet_ms, &area)) {
    }
}

static void button(int press) {
    XTestFakeButtonEvent(dpy, 1, press, CurrentTime);
    XFlush(dpy);
}

static void move_to(int x, int y) {
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XSync(dpy, False);
}

static int by_value(const void* a, const void* b) {
    const double d = *(const double*)a - *(const double*)b;
    return (d > 0) - (d < 0);
}

static double quantile(double* v, int n, double q) {
    qsort(v, n, sizeof *v, by_value);
    if (q >= 1) return v[n - 1];
    if (q == 0.5) return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return v[(int)(q * (n - 1) + 0.5)];
}

static void usage(void) {
    fprintf(stderr,
            "usage: clickresponse [-n CLICKS] [-w WARMUP] [-g GAP_MS] [-q QUIET_MS] [-r RX,RY -e EVERY] [-v] "
            "WINDOW X,Y,W,H\n");
    exit(2);
}

int main(int argc, char** argv) {
    int clicks = 50, warmup = 3, every = 0, verbose = 0, rx = -1, ry = -1;
    double gap = 500, quiet = 100;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:g:q:r:e:v")) != -1) {
        switch (opt) {
            case 'n': clicks = atoi(optarg); break;
            case 'w': warmup = atoi(optarg); break;
            case 'g': gap = atof(optarg); break;
            case 'q': quiet = atof(optarg); break;
            case 'r':
                if (sscanf(optarg, "%d,%d", &rx, &ry) != 2) usage();
                break;
            case 'e': every = atoi(optarg); break;
            case 'v': verbose = 1; break;
            default: usage();
        }
    }
    Rect key;
    if (argc - optind != 2 || clicks < 1 || warmup < 0 || (every > 0) != (rx >= 0) ||
        sscanf(argv[optind + 1], "%d,%d,%d,%d", &key.x, &key.y, &key.w, &key.h) != 4)
        usage();
    const Window window = strtoul(argv[optind], NULL, 0);

    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "clickresponse: cannot open the display\n");
        return 2;
    }
    int damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error) ||
        !XTestQueryExtension(dpy, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "clickresponse: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    /* Raw rectangles: one event per drawing request, none merged away, no subtract needed. */
    XDamageCreate(dpy, window, XDamageReportRawRectangles);

    int root_x, root_y;
    Window child;
    XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &root_x, &root_y, &child);
    const int cx = root_x + key.x + key.w / 2, cy = root_y + key.y + key.h / 2;

    double* press = calloc(clicks, sizeof *press);
    double* release = calloc(clicks, sizeof *release);
    int pressed = 0, released = 0;
    double last_release = 0;
    for (int i = -warmup; i < clicks; ++i) {
        if (every > 0 && i + warmup > 0 && (i + warmup) % every == 0) {
            move_to(root_x + rx, root_y + ry);
            button(1);
            sleep_ms(50);
            button(0);
            sleep_ms(gap);
            last_release = now_ms();
        }
        move_to(cx, cy);
        wait_quiet(quiet);
        sleep_ms(gap - (now_ms() - last_release));
        wait_quiet(quiet);

        double t0 = now_ms();
        button(1);
        const double p = until_damage_meets(&key, t0);
        wait_quiet(quiet);
        t0 = now_ms();
        button(0);
        const double r = until_damage_meets(&key, t0);
        last_release = now_ms();
        if (verbose)
            fprintf(stderr, "%s %d: press %.2f ms, release %.2f ms\n", i < 0 ? "warm-up" : "click",
                    i < 0 ? i + warmup + 1 : i + 1, p, r);
        if (i < 0) continue;
        if (p >= 0) press[pressed++] = p;
        if (r >= 0) release[released++] = r;
    }

    const int missed = 2 * clicks - pressed - released;
    printf("clicks=%d missed=%d", clicks, missed);
    if (pressed)
        printf(" press_median=%.2f press_p90=%.2f press_max=%.2f", quantile(press, pressed, 0.5),
               quantile(press, pressed, 0.9), quantile(press, pressed, 1));
    if (released)
        printf(" release_median=%.2f release_p90=%.2f release_max=%.2f", quantile(release, released, 0.5),
               quantile(release, released, 0.9), quantile(release, released, 1));
    printf("\n");
    XCloseDisplay(dpy);
    free(press);
    free(release);
    return missed > 0;
}
