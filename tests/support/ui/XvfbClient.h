#pragma once

// A display of a test's own and an X client that acts as the user and the window manager do, for the tests that
// need a real X server (Qt's offscreen platform does not show how input reaches blocked windows).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// An Xvfb of the test's own on a display that was free: Xvfb picks the number itself (-displayfd) and writes it
// once it accepts clients.
class CHeldInputXvfb
{
public:
    ~CHeldInputXvfb()
    {
        if (m_pid <= 0)
            return;
        // Xvfb ends at once on SIGTERM; one that does not within the time is killed rather than waited for.
        kill(m_pid, SIGTERM);
        QElapsedTimer waited;
        waited.start();
        while (waitpid(m_pid, nullptr, WNOHANG) == 0)
        {
            if (waited.elapsed() > kStopMs)
            {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
                break;
            }
            poll(nullptr, 0, 10);
        }
    }

    // The display name (":N"), or empty with the reason in why.
    std::string Start(std::string& why)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
        {
            why = std::string("no pipe: ") + std::strerror(errno);
            return {};
        }
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(fds[1], 3); // the copy keeps no close-on-exec
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0)
        {
            close(fds[0]);
            why = std::string("cannot start a process: ") + std::strerror(errno);
            return {};
        }
        std::string number;
        bool bEnded = false; // the pipe closed: Xvfb (or the child that could not start it) has ended
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kStartMs)
        {
            pollfd ready{fds[0], POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char c = 0;
            const ssize_t nRead = read(fds[0], &c, 1);
            bEnded = nRead == 0;
            if (nRead != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty())
            return ":" + number;
        // A closed pipe comes a moment before the process that ended can be waited for: give it that moment, so
        // that the reason is its exit, not a time-out.
        int nStatus = 0;
        pid_t ended = waitpid(m_pid, &nStatus, WNOHANG);
        QElapsedTimer exiting;
        exiting.start();
        while (bEnded && ended == 0 && exiting.elapsed() < kExitMs)
        {
            poll(nullptr, 0, 10);
            ended = waitpid(m_pid, &nStatus, WNOHANG);
        }
        if (ended == m_pid)
        {
            m_pid = 0;
            why = WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 127 ? "Xvfb is not installed (package xvfb)"
                                                                    : "Xvfb ended without a display";
        }
        else
            why = "Xvfb gave no display within " + std::to_string(kStartMs / 1000) + " s";
        return {};
    }

private:
    static constexpr int kStartMs = 15000;
    static constexpr int kExitMs = 2000;
    static constexpr int kStopMs = 10000;
    pid_t m_pid = 0;
};

// The test program's application on an Xvfb of its own, under Qt's X platform and default event dispatcher, as the
// program runs. Display() is empty, and Why() says why, when Xvfb could not start.
class CXvfbApplication
{
public:
    explicit CXvfbApplication(const char* name) : m_name(name)
    {
        m_display = m_xvfb.Start(m_why);
        if (m_display.empty())
            return;
        setenv("DISPLAY", m_display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("QT_NO_GLIB");
        m_argv[0] = m_name.data();
        m_pApp = std::make_unique<QApplication>(m_argc, m_argv);
    }
    CXvfbApplication(const CXvfbApplication&) = delete;
    CXvfbApplication& operator=(const CXvfbApplication&) = delete;

    const std::string& Display() const { return m_display; }
    const std::string& Why() const { return m_why; }

private:
    // Declared in this order so that the application ends before its X server.
    CHeldInputXvfb m_xvfb;
    std::string m_display;
    std::string m_why;
    std::string m_name;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_pApp;
};

// A test suite whose tests run on one Xvfb of the test program's own, started once for the suite: each test skips
// itself, saying why, when Xvfb could not start.
class CXvfbTestSuite : public testing::Test
{
protected:
    static void StartXvfb(const char* name) { s_pX = std::make_unique<CXvfbApplication>(name); }
    static void TearDownTestSuite() { s_pX.reset(); }

    // what: the test that is skipped, as a phrase.
    static void SkipWithoutXvfb(const char* what)
    {
        if (s_pX->Display().empty())
            GTEST_SKIP() << "Xvfb could not start (" << s_pX->Why() << "): " << what << " is skipped";
    }

    // Runs the thread's event loop, as the program's does, until done holds or ms have passed.
    template <class TDone> static void RunEventLoop(int ms, TDone done)
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop,
                         [&]
                         {
                             if (done())
                                 loop.quit();
                         });
        check.start(10);
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static inline std::unique_ptr<CXvfbApplication> s_pX;
};

// Another client of the X server, as the window manager and the input devices are: it sends the window a mouse
// click and the window manager's close request.
class CHeldInputSender
{
public:
    explicit CHeldInputSender(const std::string& display) : m_pConnection(xcb_connect(display.c_str(), nullptr))
    {
        m_wmProtocols = Atom("WM_PROTOCOLS");
        m_wmDeleteWindow = Atom("WM_DELETE_WINDOW");
    }
    ~CHeldInputSender() { xcb_disconnect(m_pConnection); }
    CHeldInputSender(const CHeldInputSender&) = delete;
    CHeldInputSender& operator=(const CHeldInputSender&) = delete;

    // Left button pressed and released at (x, y) of window.
    void Click(xcb_window_t window, int x, int y)
    {
        for (const bool bPress : {true, false})
        {
            xcb_button_press_event_t event{};
            event.response_type = bPress ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
            event.detail = 1;
            event.event = window;
            event.root = RootWindow();
            event.event_x = static_cast<int16_t>(x);
            event.event_y = static_cast<int16_t>(y);
            event.state = bPress ? 0 : XCB_BUTTON_MASK_1;
            event.same_screen = 1;
            xcb_send_event(m_pConnection, 0, window,
                           bPress ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
    }

    // The close box: what the window manager sends the window.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_wmProtocols;
        event.data.data32[0] = m_wmDeleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_pConnection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }

    // Returns once the server has passed on everything sent.
    void Sync() { free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr)); }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_pConnection, xcb_intern_atom(m_pConnection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }
    xcb_window_t RootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root; }

    xcb_connection_t* m_pConnection;
    xcb_atom_t m_wmProtocols = XCB_ATOM_NONE;
    xcb_atom_t m_wmDeleteWindow = XCB_ATOM_NONE;
};
