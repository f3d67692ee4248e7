#pragma once

#include "StatusMonitorDlg.h"

#include "quorel/common/LampStates.h"
#include "quorel/monitor/model/PhysicalIoRules.h"
#include "quorel/records/InNames.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/OutNames.h"

// The "Physical I/O" monitor window of relay types 1 to 5 (dialog 252): the contact inputs, the feedback signals
// and the output contacts, each a lamp beside its label and the name the relay holds for it.
class CPhysicalIODlg : public CStatusMonitorDlg
{
public:
    explicit CPhysicalIODlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CLampStates& GetInputs() const { return m_InputStates; }
    const CLampStates& GetFeedbacks() const { return m_FeedbackStates; }
    const CLampStates& GetOutputs() const { return m_OutputStates; }

    // One read of names and states: 1, or 0 when the link does not open (nothing changes then). Off line it
    // changes nothing and gives 1.
    int ReadIO();

protected:
    // The six-input window of the KZR4300X family (dialog 288).
    CPhysicalIODlg(int nIDTemplate, bool bSixInputs, CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd);

    void BuildTemplate(CDialogTemplate& t) override;
    void FirstFill() override;
    void Poll() override;
    void BuildLists() override;

private:
    void ShowRead(const std::vector<std::string>& inputNames, const std::vector<std::string>& outputNames);

    CPhysicalIoRules m_rules;
    CInNames m_InNames;
    COutNames m_OutNames;
    CInputContacts m_Contacts;
    CLampStates m_InputStates;
    CLampStates m_FeedbackStates;
    CLampStates m_OutputStates;
};
