#pragma once

#include "platform/Export.h"

// The hourglass shown while the program works without pumping events. Every wait cursor goes through this one
// service, so that tests can see that it was shown and taken back.
class QUOREL_EXPORT CWaitCursorService
{
public:
    virtual ~CWaitCursorService();

    // Shows the wait cursor over every window of the program; calls nest, each End takes one Begin back.
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();

    // The service in force: the Qt one unless a test installed another.
    static CWaitCursorService& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CWaitCursorService* service);
};

// Shows the wait cursor for the life of the object.
class CWaitCursor
{
public:
    CWaitCursor() { CWaitCursorService::Instance().BeginWaitCursor(); }
    ~CWaitCursor() { CWaitCursorService::Instance().EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
