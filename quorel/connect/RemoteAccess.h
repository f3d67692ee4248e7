#pragma once

#include "quorel/connect/model/ModemDial.h"
#include "quorel/connect/model/PhoneBook.h"
#include "quorel/link/LinkInUse.h"

#include "platform/ui/Dialog.h"

#include <memory>
#include <optional>
#include <string>

class CQuorelDoc;
class CWaitCursor;
class QTableWidget;
class QTimer;

// The "Modem Location" dialog (template 279): the phone book "telephone.tel" of modem sites (Add, Edit, Delete,
// Save, sorting by a column), the fields of the site to dial, and Dial, which rings the modem and waits on a
// poll timer for its answer. On IDOK the relay is on line over the modem and the link stays up; a failed dial
// leaves the dialog open with the document's port record as it was. The phone book is written only by Save.
class CRemoteAccess : public CDialog, private IDialTimer
{
public:
    enum EDialMode
    {
        kToneDial = 0,
        kPulseDial = 1,
    };
    static constexpr const char* kEditWithoutRowText =
        "Please Select a record to Edit existing data or Press Add to create a new record";
    static constexpr const char* kDeleteEmptyText = "There is NO record to delete";
    static constexpr const char* kDeleteWithoutRowText = "Please Select a record to DELETE existing data";

    // Reads the phone book of the data folder (telling the user when it cannot); line: the modem's line,
    // the program's serial line when none is given.
    explicit CRemoteAccess(CQuorelDoc& doc, QWidget* pParentWnd = nullptr, const std::string& phoneBookPath = {},
                           IModemLine* line = nullptr);
    ~CRemoteAccess() override;

    // The phone book's file in the data folder.
    static std::string PhoneBookPath();

    int m_nDialMode = -1;         // radio group 3591: 0 tone, 1 pulse, -1 none
    int m_bCos = 0;               // check box 3600
    std::string m_strDialString;  // edit 2879
    std::string m_strBaud;        // edit 3654
    std::string m_strFrame;       // edit 3655
    std::string m_strUnitAddress; // edit 3656
    std::string m_strPortName;    // the selected "Comm Port"
    std::string m_strInitString;  // the profile's modem initialisation string, as last read

    const CPhoneBook& GetPhoneBook() const { return m_book; }
    CModemDial& GetDial() { return m_dial; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;
    void OnCancel() override;

    void OnAddData();
    void OnEditData();
    void OnDeleteData();
    void OnSaveData();
    void OnDial();
    void OnAdvanced();
    void OnSelChangePort();

private:
    QTableWidget* MakePhoneList(QWidget* parent);
    QTableWidget* PhoneList() const;
    // Shows the rows as the phone book orders them.
    void FillPhoneList();
    // The row the user focused, -1 for none.
    int FocusedRow() const;
    // A click in the list: the clicked row's values become the fields.
    void OnSelectEntry(int nRow);
    void OnColumnClick(int nColumn);
    // The current row's values into the fields and the controls, the focus to the dialing string.
    void LoadRow(int nRow);
    void SelectPort();
    void RefreshAfterCommand(bool bFocusDialString);

    void DialModem();
    void OnTimer();
    void HandleStep(const CModemDial::CStep& step);
    void EndWaiting();
    void ConnectThroughSwitch();

    void StartTimer(unsigned nPeriodMs) override;
    void StopTimer() override;

    CQuorelDoc& m_doc;
    std::string m_strPath;
    CPhoneBook m_book;
    std::string m_strLoadMessage;
    std::unique_ptr<IModemLine> m_pOwnLine;
    CModemDial m_dial;
    QTableWidget* m_pList = nullptr;
    QTimer* m_pPoll = nullptr;
    std::unique_ptr<CWaitCursor> m_pWait;
    std::optional<CLinkInUse> m_link;
};
