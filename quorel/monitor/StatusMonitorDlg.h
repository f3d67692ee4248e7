#pragma once

#include "quorel/controls/LampImages.h"
#include "quorel/frame/model/MonitorWindow.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>
#include <vector>

class CLampListCtrl;
class CLampStates;
class CQuorelDoc;
class CQuorelView;

// An input/output status monitor window (Physical I/O, Logical Input Status, Logical Output Status): modeless
// beside the view, it fills its lamp lists once when it opens and then on each refresh of the view's poll. A read
// on line holds the link (CLinkInUse) and opens it with the document's port record; a link that does not open or
// a failed read changes nothing and tells nobody (the view's link test reports a lost connection). Every command
// stops here, so Enter and Esc do not close the window; its close box takes it out of the view's monitor list and
// ends it.
class CStatusMonitorDlg : public CDialog, public IMonitorWindow
{
public:
    // pView: the view whose monitor list holds the window, or null.
    CStatusMonitorDlg(int nIDTemplate, CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd);

    // The refresh of the poll; one that arrives while a refresh runs is dropped, and off line it does nothing.
    void Refresh() override;
    bool IsBusy() const { return m_bBusy != 0; }

protected:
    // The three hidden placeholders of a list's legend, where the off, on and unavailable lamps are drawn.
    struct CLegend
    {
        int m_nOff, m_nOn, m_nUnavailable;
    };

    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The first fill, before the lists have their columns (values stored, nothing drawn), and a poll.
    virtual void FirstFill() = 0;
    virtual void Poll() = 0;
    // Gives the lists their columns and placeholder rows, once the window has its size.
    virtual void BuildLists() = 0;

    // Runs read with the link held and open. False, with read not run, when the document is off line or the link
    // does not open (the link is then not closed).
    bool OnRelayLink(const std::function<void()>& read);

    // A lamp list of the template drawing states with the window's lamps; its legend placeholders, hidden.
    CDialogTemplate::CFactory LampList(CLampStates& states);
    // The lamps drawn at a legend's placeholders (hidden statics of the template) when the window paints.
    void AddLegend(const CLegend& legend) { m_legends.push_back(legend); }
    CLampListCtrl* List(int nID) const;
    // The pixel width of value (500ths of nReferenceWidth dialog units).
    int ScaledWidth(int nValue, int nReferenceWidth) const;
    // The list's rows once the window is laid out: those that fit in its client area.
    int RowsThatFit(int nListID);

    CQuorelDoc& m_doc;
    CQuorelView* m_pView;
    CLampImages m_LampImages;

private:
    std::vector<CLegend> m_legends;
    int m_bBusy = 0;
};
