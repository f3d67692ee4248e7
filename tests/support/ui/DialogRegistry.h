#pragma once

#include "platform/ui/Dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// The deliverables whose dialogs the registry holds.
inline constexpr const char* kProgramModule = "Quorel";
inline constexpr const char* kPluginModule = "Vyrpad";

// One window built for a test: the window, its controls in their order and, for a window built from a dialog
// template, the dialog. It owns whatever the window needs (a document) for its life.
class CDialogUnderTest
{
public:
    virtual ~CDialogUnderTest() = default;
    virtual QWidget* Window() = 0;
    // The dialog, for windows built from a template; nullptr for others.
    virtual CDialog* Dialog() { return nullptr; }
    virtual std::vector<CDialog::CControl> Controls() = 0;
};

// A row of the registry of every dialog template: its id (0 for a window built without a template), a name and
// a factory that builds the real window with a small document, and the deliverable whose template it is (the
// plug-in's template ids may be the program's numbers for other dialogs). A new window joins with one row.
struct CDialogRow
{
    int m_nTemplate;
    std::string m_strName;
    bool m_bCaption = true;    // false: the template has no caption
    bool m_bEscCancels = true; // Esc ends the window with IDCANCEL
    std::function<std::unique_ptr<CDialogUnderTest>()> m_factory;
    std::string m_strModule = kProgramModule;
};

// Every row: the program's, then the plug-in's, each in template order with windows without a template last. The
// program's resources are registered first.
const std::vector<CDialogRow>& DialogRegistry();
// The row of a template id of a deliverable; nullptr when there is none.
const CDialogRow* FindDialogRow(int nTemplate, const std::string& module = kProgramModule);
