/*
 * firstpaint: from just before exec to a program's first painted window under X, then what the
 * program holds a few seconds later and what it costs at rest.
 *
 *   firstpaint [-t TIMEOUT_S] [-m MEMORY_S] [-i IDLE_S] [-g GRACE_S] [-s] [-v] -- PROGRAM [ARG...]
 *
 * Meant for an X server of its own with no window manager (Xvfb started with -noreset), where a
 * program's top-level windows are children of the root window. Before starting the program the
 * root window is filled with a colour no program uses, so the program's own pixels can be told
 * from what lies beneath a window that has no background of its own (Qt's windows have none).
 * Every child of the root gets a damage object as soon as it is created, so no drawing is missed.
 *
 * Times are CLOCK_MONOTONIC milliseconds from just before fork() to the receipt of the X event:
 *   map_ms      the first top-level window (not override-redirect, larger than 1 × 1) is mapped
 *   paint_ms    the first damage on it after which it shows any pixel of the program's own
 *   content_ms  the first damage after which it shows two colours of the program's own, more
 *               than a uniform clear
 * Each check reads 24 rows spread over the window, a few milliseconds each time.
 *
 * After the paint (all of these left out with -s, which stops the program at the paint):
 *   rss_kb, pss_kb   MEMORY_S (default 3) after the paint, from /proc/PID/smaps_rollup
 *   cpu_startup_ms   user + system time at that moment (/proc/PID/stat, 10 ms ticks)
 *   threads          threads at that moment
 *   idle_sched_ms    scheduler run time of the threads alive at both ends of the IDLE_S
 *                    (default 10) that follow, from /proc/PID/task/TID/schedstat
 *   idle_cpu_ms      the same span in user + system time
 * PID is the program started: one that hands its window to another process is not followed.
 *
 * The program is then sent SIGTERM and, if it has not ended after GRACE_S (default 2; a program
 * under Valgrind needs longer to write its figures), SIGKILL. Its standard output goes to
 * standard error; standard output holds one line of key=value pairs. Exit status 0 when a paint
 * was seen, 1 when none came within TIMEOUT_S (default 20) or the program ended first, 2 on a
 * usage or X error. -v logs the windows and damage seen on standard error.
 *
 * Build: cc -O2 -o firstpaint firstpaint.c -lX11 -lXdamage -lXfixes
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kSentinel = 0xFE01FD, kSampledRows = 24, kMaxWindows = 1024 };

static double start_ms;
static int verbose;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static double since_start(void) { return now_ms() - start_ms; }

static void note(const char* format, ...) {
    if (!verbose) return;
    va_list args;
    va_start(args, format);
    fprintf(stderr, "[%9.1f] ", since_start());
    vfprintf(stderr, format, args);
    va_end(args);
}

/* ---- what /proc says about the program ---- */

/* The number after "key:" in a /proc file of such lines, or -1. */
static long proc_kb(pid_t pid, const char* file, const char* key) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, file);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long value = -1;
    size_t length = strlen(key);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, key, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(f);
    return value;
}

/* User + system time of the whole process, threads that ended included, or -1. */
static double cpu_time_ms(pid_t pid) {
    char path[64], text[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    text[n] = 0;
    /* The command name may hold blanks and brackets; the fields after its last ')' do not.
       utime and stime are fields 14 and 15, the 12th and 13th after the name. */
    const char* p = strrchr(text, ')');
    unsigned long utime, stime;
    if (!p || sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1;
    return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

/* Scheduler run time summed over the live threads, or -1; their number into *threads. */
static double run_time_ms(pid_t pid, int* threads) {
    char path[300];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks) return -1;
    unsigned long long total_ns = 0;
    int count = 0;
    struct dirent* task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.') continue;
        snprintf(path, sizeof path, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
        FILE* f = fopen(path, "r");
        if (!f) continue;
        unsigned long long ns;
        if (fscanf(f, "%llu", &ns) == 1) {
            total_ns += ns;
            count++;
        }
        fclose(f);
    }
    closedir(tasks);
    if (threads) *threads = count;
    return count ? total_ns / 1e6 : -1;
}

/* ---- the windows of the X server ---- */

typedef struct {
    Window id;
    int x, y, width, height;
} TrackedWindow;

static TrackedWindow windows[kMaxWindows];
static int window_count;

static TrackedWindow* tracked(Window id) {
    for (int i = 0; i < window_count; i++)
        if (windows[i].id == id) return &windows[i];
    return NULL;
}

/* Windows can vanish between an event and our request about them: not an error here. */
static int ignore_x_error(Display* display, XErrorEvent* error) {
    (void)display;
    note("X error %d on request %d.%d\n", error->error_code, error->request_code, error->minor_code);
    return 0;
}

/* How many colours of the program's own the window shows on screen: 0, 1, or 2 for "two or
   more". Reads from the root window, clipped to the screen, so a window partly off screen
   cannot make the request fail. */
static int own_colours(Display* display, const TrackedWindow* w) {
    int screen_width = DisplayWidth(display, DefaultScreen(display));
    int screen_height = DisplayHeight(display, DefaultScreen(display));
    int left = w->x > 0 ? w->x : 0, top = w->y > 0 ? w->y : 0;
    int right = w->x + w->width < screen_width ? w->x + w->width : screen_width;
    int bottom = w->y + w->height < screen_height ? w->y + w->height : screen_height;
    if (right <= left || bottom <= top) return 0;
    int colours = 0;
    unsigned long first = 0;
    for (int row = 0; row < kSampledRows && colours < 2; row++) {
        int y = top + (2 * row + 1) * (bottom - top) / (2 * kSampledRows);
        XImage* image = XGetImage(display, DefaultRootWindow(display), left, y, right - left, 1, AllPlanes, ZPixmap);
        if (!image) continue;
        for (int x = 0; x < image->width && colours < 2; x++) {
            unsigned long pixel = XGetPixel(image, x, 0) & 0xFFFFFF;
            if (pixel == kSentinel) continue;
            if (colours == 0) {
                first = pixel;
                colours = 1;
            } else if (pixel != first) {
                colours = 2;
            }
        }
        XDestroyImage(image);
    }
    return colours;
}

/* ---- the program ---- */

static pid_t start_program(char** argv, int x_connection) {
    start_ms = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        close(x_connection);
        dup2(2, 1);
        execvp(argv[0], argv);
        fprintf(stderr, "firstpaint: cannot start %s: %s\n", argv[0], strerror(errno));
        _exit(127);
    }
    return pid;
}

static void stop_program(pid_t pid, double grace_s) {
    kill(pid, SIGTERM);
    for (double waited = 0; waited < grace_s * 1000; waited += 10) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

/* ---- the measure ---- */

typedef struct {
    double map_ms, paint_ms, content_ms;
    long rss_kb, pss_kb;
    double cpu_startup_ms, idle_sched_ms, idle_cpu_ms;
    int threads;
    int width, height;
    const char* ended; /* why no paint was seen, or NULL */
} Figures;

typedef struct {
    double timeout_s, memory_s, idle_s, grace_s;
    int stop_at_paint;
} Options;

/* Follows the X events until the program has painted and, unless stopping at the paint, until
   the memory sample and the idle span are behind it. */
static void watch(Display* display, int damage_base, pid_t pid, const Options* options, Figures* figures) {
    Window top = 0;
    double memory_at = -1, sched_before = -1, cpu_before = -1;
    for (;;) {
        double now = since_start();
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            figures->ended = "program_ended";
            return;
        }
        if (figures->paint_ms < 0 && now > options->timeout_s * 1000) {
            figures->ended = "no_paint_in_time";
            return;
        }
        if (figures->paint_ms >= 0) {
            if (options->stop_at_paint) return;
            if (memory_at < 0 && now >= figures->paint_ms + options->memory_s * 1000) {
                figures->rss_kb = proc_kb(pid, "smaps_rollup", "Rss");
                figures->pss_kb = proc_kb(pid, "smaps_rollup", "Pss");
                figures->cpu_startup_ms = cpu_before = cpu_time_ms(pid);
                sched_before = run_time_ms(pid, &figures->threads);
                memory_at = now;
            }
            if (memory_at >= 0 && now >= memory_at + options->idle_s * 1000) {
                double sched_after = run_time_ms(pid, NULL), cpu_after = cpu_time_ms(pid);
                if (sched_before >= 0 && sched_after >= 0) figures->idle_sched_ms = sched_after - sched_before;
                if (cpu_before >= 0 && cpu_after >= 0) figures->idle_cpu_ms = cpu_after - cpu_before;
                return;
            }
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            double received = since_start();
            if (event.type == CreateNotify && window_count < kMaxWindows) {
                const XCreateWindowEvent* e = &event.xcreatewindow;
                windows[window_count++] = (TrackedWindow){e->window, e->x, e->y, e->width, e->height};
                XDamageCreate(display, e->window, XDamageReportNonEmpty);
                XFlush(display);
                note("created 0x%lx %dx%d+%d+%d\n", e->window, e->width, e->height, e->x, e->y);
            } else if (event.type == ConfigureNotify) {
                TrackedWindow* w = tracked(event.xconfigure.window);
                if (w)
                    *w = (TrackedWindow){w->id, event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                                         event.xconfigure.height};
            } else if (event.type == MapNotify) {
                TrackedWindow* w = tracked(event.xmap.window);
                note("mapped 0x%lx\n", event.xmap.window);
                if (!top && w && !event.xmap.override_redirect && w->width > 1 && w->height > 1) {
                    top = w->id;
                    figures->map_ms = received;
                }
            } else if (event.type == damage_base + XDamageNotify) {
                const XDamageNotifyEvent* e = (const XDamageNotifyEvent*)&event;
                XDamageSubtract(display, e->damage, None, None);
                note("damage on 0x%lx\n", e->drawable);
                if (!top || e->drawable != top || figures->content_ms >= 0) continue;
                TrackedWindow* w = tracked(top);
                int colours = own_colours(display, w);
                if (colours >= 1 && figures->paint_ms < 0) {
                    figures->paint_ms = received;
                    figures->width = w->width;
                    figures->height = w->height;
                }
                if (colours >= 2) figures->content_ms = received;
                if (figures->paint_ms >= 0 && options->stop_at_paint) return;
            }
        }
        struct pollfd x_input = {ConnectionNumber(display), POLLIN, 0};
        poll(&x_input, 1, 5);
    }
}

/* One line of key=value pairs; a figure that was not taken is left out, not shown as a number. */
static void print_figures(const Figures* f, pid_t pid) {
    const struct {
        const char* key;
        const char* format;
        double value;
    } rows[] = {
        {"map_ms", "%.1f", f->map_ms},           {"paint_ms", "%.1f", f->paint_ms},
        {"content_ms", "%.1f", f->content_ms},   {"rss_kb", "%.0f", (double)f->rss_kb},
        {"pss_kb", "%.0f", (double)f->pss_kb},   {"cpu_startup_ms", "%.0f", f->cpu_startup_ms},
        {"threads", "%.0f", (double)f->threads}, {"idle_sched_ms", "%.2f", f->idle_sched_ms},
        {"idle_cpu_ms", "%.0f", f->idle_cpu_ms},
    };
    printf("pid=%d", (int)pid);
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        if (rows[i].value < 0) continue;
        printf(" %s=", rows[i].key);
        printf(rows[i].format, rows[i].value);
    }
    if (f->width > 0) printf(" win=%dx%d", f->width, f->height);
    if (f->ended) printf(" ended=%s", f->ended);
    printf("\n");
    fflush(stdout);
}

static int usage(const char* name) {
    fprintf(stderr, "usage: %s [-t TIMEOUT_S] [-m MEMORY_S] [-i IDLE_S] [-g GRACE_S] [-s] [-v] -- PROGRAM [ARG...]\n",
            name);
    return 2;
}

int main(int argc, char** argv) {
    Options options = {.timeout_s = 20, .memory_s = 3, .idle_s = 10, .grace_s = 2, .stop_at_paint = 0};
    int opt;
    while ((opt = getopt(argc, argv, "+t:m:i:g:sv")) != -1) {
        switch (opt) {
            case 't': options.timeout_s = atof(optarg); break;
            case 'm': options.memory_s = atof(optarg); break;
            case 'i': options.idle_s = atof(optarg); break;
            case 'g': options.grace_s = atof(optarg); break;
            case 's': options.stop_at_paint = 1; break;
            case 'v': verbose = 1; break;
            default: return usage(argv[0]);
        }
    }
    if (optind >= argc) return usage(argv[0]);

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "firstpaint: cannot open the display %s\n", XDisplayName(NULL));
        return 2;
    }
    int damage_base, damage_error_base;
    if (!XDamageQueryExtension(display, &damage_base, &damage_error_base)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(ignore_x_error);

    Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, kSentinel);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); /* drop whatever happened before */

    Figures figures = {.map_ms = -1,
                       .paint_ms = -1,
                       .content_ms = -1,
                       .rss_kb = -1,
                       .pss_kb = -1,
                       .cpu_startup_ms = -1,
                       .idle_sched_ms = -1,
                       .idle_cpu_ms = -1,
                       .threads = -1,
                       .width = -1,
                       .height = -1,
                       .ended = NULL};
    pid_t pid = start_program(argv + optind, ConnectionNumber(display));
    if (pid < 0) {
        perror("firstpaint: fork");
        return 2;
    }
    watch(display, damage_base, pid, &options, &figures);
    if (!figures.ended || strcmp(figures.ended, "program_ended") != 0) stop_program(pid, options.grace_s);

    print_figures(&figures, pid);
    XCloseDisplay(display);
    return figures.paint_ms >= 0 ? 0 : 1;
}
