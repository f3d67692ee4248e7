#pragma once

#include "ControlStyles.h"
#include "DialogTemplate.h"
#include "HelpService.h"

#include <QShortcut>

// The six buttons along the bottom of a settings or history sheet, in two rows of three: "Download To Relay",
// "Upload From Relay", "Print"; "Save File", "Read File", "Close". anIDs gives their ids in that order.
inline void SheetButtonRows(CDialogTemplate& t, const int (&anIDs)[6], bool bDownloadDisabled = false)
{
    constexpr unsigned kStyle = BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
    constexpr const char* kTexts[6] = {"Download\r\nTo Relay", "    Upload\r\nFrom Relay", "Print",
                                       "Save\r\n  File",       "Read\r\n  File",           "Close"};
    t.BeginFrame();
    for (int i = 0; i < 6; ++i)
    {
        if (i % 3 == 0)
            t.Row();
        t.Button(anIDs[i], kTexts[i], kStyle).Size(52, 22);
        if (i == 0 && bDownloadDisabled)
            t.Disabled();
    }
    t.EndFrame();
}

// The sheet's tab icon legend, embedded in a frame of its own below the buttons: pLegend receives the legend
// window (a dialog class with CreateControls) once the template is built.
template <class TLegend> void SheetLegendRow(CDialogTemplate& t, int nID, TLegend*& pLegend)
{
    t.BeginFrame();
    t.Row().Custom(nID,
                   [&pLegend](QWidget* parent)
                   {
                       pLegend = new TLegend(parent);
                       pLegend->setWindowFlags(Qt::Widget);
                       pLegend->CreateControls();
                       return pLegend;
                   });
    t.EndFrame();
}

// F1 anywhere in the sheet opens the help contents.
inline void AddSheetHelpKey(QWidget* pSheet)
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), pSheet);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(help, &QShortcut::activated, pSheet,
                     [pSheet] { CHelpService::Instance().ShowHelpContents(pSheet); });
}
