#pragma once

#include "platform/Export.h"

#include <string>

class QWidget;

// Every help request goes through this one service: the help page bundled with the program when it is
// installed, else a message that help is not available. Tests install a recording one.
class QUOREL_EXPORT CHelpService
{
public:
    virtual ~CHelpService();

    // Opens the help's contents (Help Topics, F1).
    virtual void ShowHelpContents(QWidget* parent);
    // Lets the user click the item to explain (Shift+F1): the pointer turns into the question mark.
    virtual void StartContextHelp();

    // The bundled help page: "help/index.html" in the program's folder.
    static std::string HelpPagePath();
    static CHelpService& Instance();
    // Installs a service (not owned); nullptr puts the program's own back.
    static void Install(CHelpService* service);
};
