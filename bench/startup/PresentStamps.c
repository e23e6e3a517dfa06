/* Loaded into a program under measurement (LD_PRELOAD): every time the
 * program presents a frame to its window, the moment (CLOCK_MONOTONIC, in
 * nanoseconds) is appended to the file named by PRESENT_STAMPS_FILE as a line
 * "present NS"; the first time after a present (or at the start) that it
 * asks SDL for events, which a frame loop does first thing in a frame, a line
 * "start NS". The first present is the first frame a player sees; from a
 * frame's start to its present is the work of that frame, whatever the
 * sleeping between frames. Each line is written as it happens, so a program
 * that ends without tidying up still leaves them all. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef union SDL_Event SDL_Event;
typedef void (*PresentFunction)(SDL_Renderer*);
typedef int (*PollFunction)(SDL_Event*);

static int stampsFile = -2; /* -2: not opened yet, -1: nowhere to write */
static int frameStarted = 0;

static void stampNow(const char* what) {
    if (stampsFile == -2) {
        const char* path = getenv("PRESENT_STAMPS_FILE");
        stampsFile = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (stampsFile < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[48];
    const int length =
        snprintf(line, sizeof line, "%s %lld\n", what, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(stampsFile, line, (size_t)length) != length) stampsFile = -1;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static PresentFunction present = NULL;
    if (!present) present = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (present) present(renderer);
    stampNow("present");
    frameStarted = 0;
}

int SDL_PollEvent(SDL_Event* event) {
    static PollFunction poll = NULL;
    if (!poll) poll = (PollFunction)dlsym(RTLD_NEXT, "SDL_PollEvent");
    if (!frameStarted) {
        stampNow("start");
        frameStarted = 1;
    }
    return poll ? poll(event) : 0;
}
