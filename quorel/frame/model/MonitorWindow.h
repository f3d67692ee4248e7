#pragma once

// What a live monitor window (load, demand, status lists, acquisition status) offers the view's poll timer: a
// refresh on request. The poll refreshes one registered window per tick, each in turn.
class IMonitorWindow
{
public:
    // The command number of the refresh as the monitor windows have always been told it.
    static constexpr int kRefreshCommand = 2508;

    virtual ~IMonitorWindow() = default;

    // Re-reads the window's data from the relay (opening and closing the link itself, holding CLinkInUse) and shows
    // it. A refresh that arrives while one runs does nothing.
    virtual void Refresh() = 0;
};
