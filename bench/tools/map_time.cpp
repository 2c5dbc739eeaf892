// Milliseconds from the start of a program to the map of its first window
// whose title begins with a given text, as the X server reports it: the
// client selects SubstructureNotify on the root window before it starts the
// program, so no map can be missed and no polling interval is measured.
//
// usage: map_time TITLE_PREFIX COMMAND [ARG...]
// Prints the milliseconds; the program is then ended (SIGTERM). Exit status
// 1 when no such window mapped within 60 seconds or the program ended first.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::string Title(xcb_connection_t* pConn, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(pConn, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* pReply = xcb_get_property_reply(pConn, cookie, nullptr);
    if (!pReply)
        return {};
    const std::string title(static_cast<const char*>(xcb_get_property_value(pReply)),
                            size_t(xcb_get_property_value_length(pReply)));
    std::free(pReply);
    return title;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_time TITLE_PREFIX COMMAND [ARG...]\n");
        return 2;
    }
    const std::string prefix = argv[1];
    xcb_connection_t* pConn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(pConn)) {
        std::fprintf(stderr, "map_time: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(pConn)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(pConn, xcb_change_window_attributes_checked(pConn, root, XCB_CW_EVENT_MASK, &mask));

    const double dStart = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int nStatus = 1;
    pollfd pfd{xcb_get_file_descriptor(pConn), POLLIN, 0};
    while (Now() - dStart < 60e3) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "map_time: %s ended before its window mapped\n", argv[2]);
            return 1;
        }
        xcb_generic_event_t* pEvent = xcb_poll_for_event(pConn);
        if (!pEvent) {
            poll(&pfd, 1, 100);
            continue;
        }
        const bool bMap = (pEvent->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const double dAt = Now();
        const xcb_window_t window = bMap ? reinterpret_cast<xcb_map_notify_event_t*>(pEvent)->window : 0;
        std::free(pEvent);
        if (bMap && Title(pConn, window).compare(0, prefix.size(), prefix) == 0) {
            std::printf("%.1f\n", dAt - dStart);
            nStatus = 0;
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(pConn);
    return nStatus;
}
