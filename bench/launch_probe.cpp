// Starts a program on the X display and times, from the outside, its window being mapped and first painted.
//
// Usage: launch_probe [--idle SECONDS] PROGRAM
// Prints one line of key=value figures:
//   map_ms      exec to the MapNotify of the program's top-level window
//   frame_ms    exec to the first moment X Damage reports the whole window painted
//   cpu_ms      processor time of the program, all its threads, at that moment (the program
//               is stopped with SIGSTOP while it is read, so the figure belongs to that moment)
//   faults      page faults (minor and major) of the program up to that moment
//   libs        shared objects mapped at that moment
//   idle_pct    processor time over the idle period, as a share of one core (with --idle)
//   rss_kb      peak resident set of the whole run, from wait4 once the program ended on SIGTERM
// The display must be private to this run: the first top-level window mapped after the
// start is taken as the program's window.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "launch_probe: %s\n", what);
    std::exit(1);
}

// Processor time of the whole process so far, threads that have ended included.
double processCpuMs(pid_t pid)
{
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
        fail("cannot read the program's processor time");
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Page faults of the whole process so far: fields 10 and 12 of /proc/PID/stat.
long pageFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));   // the name may hold spaces
    std::string field;
    long minor = 0, major = 0;
    for (int i = 3; i <= 12 && fields >> field; ++i) {
        if (i == 10)
            minor = std::stol(field);
        if (i == 12)
            major = std::stol(field);
    }
    return minor + major;
}

// How many distinct shared objects the process has mapped.
int sharedObjects(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            objects.insert(line.substr(path));
    }
    return int(objects.size());
}

} // namespace

int main(int argc, char *argv[])
{
    int idleSeconds = 0;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--idle") == 0) {
        idleSeconds = std::atoi(argv[arg + 1]);
        arg += 2;
    }
    if (arg + 1 != argc)
        fail("usage: launch_probe [--idle SECONDS] PROGRAM");
    const char *program = argv[arg];

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        fail("no X display");
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    const xcb_query_extension_reply_t *damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present)
        fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));   // the mask is in force

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    std::map<xcb_window_t, bool> mapped;   // top-level windows, each watched from its creation
    double mapMs = -1, frameMs = -1, cpuMs = -1;
    int libs = 0;
    long faults = 0;
    const int fd = xcb_get_file_descriptor(c);
    while (frameMs < 0) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) == 0 && msSince(start) > 30000) {
            kill(pid, SIGKILL);
            fail("no painted window within 30 s");
        }
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto *ev = reinterpret_cast<xcb_create_notify_event_t *>(e);
                if (ev->parent == root) {
                    mapped[ev->window] = false;
                    // Damage is tracked from before the first paint; input-only
                    // windows refuse it with an error, which is ignored.
                    xcb_damage_create(c, xcb_generate_id(c), ev->window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto *ev = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (auto it = mapped.find(ev->window); it != mapped.end()) {
                    it->second = true;
                    if (mapMs < 0)
                        mapMs = msSince(start);
                }
            } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
                auto *ev = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                // At this level area is the bounding box of all damage so far.
                auto it = mapped.find(ev->drawable);
                if (it != mapped.end() && it->second && frameMs < 0 && ev->area.width >= ev->geometry.width
                    && ev->area.height >= ev->geometry.height) {
                    frameMs = msSince(start);
                    kill(pid, SIGSTOP);
                    int status;
                    waitpid(pid, &status, WUNTRACED);
                    cpuMs = processCpuMs(pid);
                    libs = sharedObjects(pid);
                    faults = pageFaults(pid);
                    kill(pid, SIGCONT);
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(c))
            fail("lost the X display");
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before its window was painted");
    }

    double idlePct = -1;
    if (idleSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));   // let the first frame settle
        const double before = processCpuMs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        idlePct = 100.0 * (processCpuMs(pid) - before) / (idleSeconds * 1e3);
    }

    kill(pid, SIGTERM);
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::printf("map_ms=%.1f frame_ms=%.1f cpu_ms=%.1f rss_kb=%ld faults=%ld libs=%d", mapMs, frameMs, cpuMs,
                usage.ru_maxrss, faults, libs);
    if (idlePct >= 0)
        std::printf(" idle_pct=%.3f", idlePct);
    std::printf("\n");
    xcb_disconnect(c);
    return 0;
}
