#pragma once

// What the dialog registry's lists share: the makers of a row's factory, and each area's list of rows. An area's
// list lives in its test folder (tests/quorel/<area>/<Area>DialogRows.cpp, tests/vyrpad/<area>/...); a new window
// adds its row there, a new area one declaration here and one line in DialogRegistry.cpp.

#include "DialogRegistry.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/MapDialog.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

// A template dialog of the program with the document it is built on; the document is made before it.
template <class T> class CTemplateDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CTemplateDialog(Make make)
    {
        m_doc.ResetToDefaults();
        m_pDlg = make(m_doc);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }
    T& Get() { return *m_pDlg; }

private:
    CQuorelDoc m_doc;
    std::unique_ptr<T> m_pDlg;
};

template <class T, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> Factory(Make make)
{
    return [make] { return std::make_unique<CTemplateDialog<T>>(make); };
}

// A dialog with what it is built on (a record, a value cell, the plug-in's password memory), which lives as long as
// the dialog.
template <class T, class State> class CPluginDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CPluginDialog(Make make) : m_pState(std::make_unique<State>())
    {
        m_pDlg = make(*m_pState);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }

private:
    std::unique_ptr<State> m_pState; // made first, gone last
    std::unique_ptr<T> m_pDlg;
};

template <class T, class State, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> PluginFactory(Make make)
{
    return [make] { return std::make_unique<CPluginDialog<T, State>>(make); };
}

// A programmable map's names pane as the map shows it. The pane holds a row for each of the map's 29 to 32
// entries, more than a screen has room for; the map shows it through its names viewport, whose size its template
// gives, and scrolls it by whole rows. So the map is opened (its template and its OnInitDialog) and that
// viewport, with the pane inside at the top row, is taken out of it as a window of its own.
template <class State> class CMapNamesAsShown : public CDialogUnderTest
{
public:
    template <class Make> explicit CMapNamesAsShown(Make make) : m_pState(std::make_unique<State>())
    {
        m_pMap = make(*m_pState);
        m_pMap->CreateControls();
        m_pMap->InitDialog();
        m_pView = m_pMap->NamesViewport();
        m_pPane = dynamic_cast<CDialog*>(m_pView->Content());
        const QSize shown = m_pView->size();
        m_pView->setParent(nullptr);
        m_pView->setFixedSize(shown);
    }
    ~CMapNamesAsShown() override
    {
        m_pMap.reset(); // its pane leaves the viewport with it
        delete m_pView;
    }
    QWidget* Window() override { return m_pView; }
    CDialog* Dialog() override { return m_pPane; }
    std::vector<CDialog::CControl> Controls() override { return m_pPane->GetControls(); }

private:
    std::unique_ptr<State> m_pState; // made first, gone last
    std::unique_ptr<CMapDialog> m_pMap;
    QPointer<CMapViewport> m_pView;
    CDialog* m_pPane = nullptr;
};

// make builds the map that shows the pane, from the state.
template <class State, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> MapNamesFactory(Make make)
{
    return [make] { return std::make_unique<CMapNamesAsShown<State>>(make); };
}

// The program's document at its defaults, for a window built on it without the registry's own document.
struct CDefaultDocument
{
    CDefaultDocument() { m_doc.ResetToDefaults(); }
    CQuorelDoc m_doc;
};

// A dialog that needs nothing beside it.
struct CNoState
{
};

// The program's areas.
std::vector<CDialogRow> FrameDialogRows();
std::vector<CDialogRow> StartDialogRows();
std::vector<CDialogRow> ConnectDialogRows();
std::vector<CDialogRow> ControlDialogRows();
std::vector<CDialogRow> SettingsDialogRows();
std::vector<CDialogRow> ElementsDialogRows();
std::vector<CDialogRow> MonitorDialogRows();
std::vector<CDialogRow> HistoryDialogRows();
std::vector<CDialogRow> CaptureDialogRows();
std::vector<CDialogRow> ProgressDialogRows();
// The VYR plug-in's areas.
std::vector<CDialogRow> VyrStartDialogRows();
std::vector<CDialogRow> VyrConnectDialogRows();
std::vector<CDialogRow> VyrControlDialogRows();
std::vector<CDialogRow> VyrMonitorDialogRows();
std::vector<CDialogRow> VyrHistoryDialogRows();
std::vector<CDialogRow> VyrElementsDialogRows();
std::vector<CDialogRow> VyrSettingsDialogRows();
std::vector<CDialogRow> VyrCaptureDialogRows();
std::vector<CDialogRow> VyrControlsDialogRows();
