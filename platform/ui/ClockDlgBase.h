#pragma once

#include "platform/Export.h"
#include "platform/ui/Dialog.h"

#include <ctime>
#include <string>
#include <utility>

class QTimer;

// The mechanics both families' "Clock" dialogs share: the computer's date and time refreshed every second, the
// relay date and time edits that the user types in or sets from the computer with "Date" and "Time", the
// dialog's own writes to them that do not count as the user's change, and the relay buttons. The family's dialog
// gives its template and ids, reads and sends the relay clock and checks the fields; the clock entry rules (the
// texts and the field marks) sit behind the hooks, which TClockDlg takes from a family's entry class.
class QUOREL_EXPORT CClockDlgBase : public CDialog
{
public:
    static constexpr int kTimerMs = 1000;
    static constexpr int kDateChars = 30;
    static constexpr int kTimeChars = 15;

    // The relay fields, numbered as the clock entry rules number them.
    enum EClockField
    {
        kDateClockField,
        kTimeClockField,
    };
    struct CClockIds
    {
        int m_nComputerDate = 0;
        int m_nComputerTime = 0;
        int m_nRelayDate = 0; // the edits
        int m_nRelayTime = 0;
        int m_nTakeDate = 0; // "Date" and "Time"
        int m_nTakeTime = 0;
        int m_nDownload = 0;
        int m_nUpload = 0;
    };

    std::string m_strDate; // edit 1462
    std::string m_strTime; // edit 1463

protected:
    CClockDlgBase(int nTemplate, CClockIds ids, QWidget* pParentWnd);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

    virtual void OnDownload() = 0;
    virtual void OnUpload() = 0;

    static std::tm LocalNow();
    // Refreshes the computer clock every second from here on.
    void StartComputerClock();
    void ShowComputerClock(const std::tm& local);
    // A write of a relay field by the dialog, which does not count as the user's change.
    void WriteField(EClockField eField, const std::string& text);
    int EditOf(EClockField eField) const { return eField == kDateClockField ? m_ids.m_nRelayDate : m_ids.m_nRelayTime; }

    // The clock entry rules behind the fields.
    virtual std::string ComputerDateText(const std::tm& local) const = 0;
    virtual std::string ComputerTimeText(const std::tm& local) const = 0;
    virtual void FollowComputer(EClockField eField) = 0;
    virtual void ProgramWrites(EClockField eField) = 0;
    virtual void ProgramWriteDone(EClockField eField) = 0;
    virtual void FieldChanged(EClockField eField) = 0;

private:
    void TakeComputerField(EClockField eField);

    CClockIds m_ids;
    QTimer* m_pTimer = nullptr;
};

// A clock dialog on a family's clock entry class (its marks and computer texts by the clock entry rules' names).
template <class TEntry> class TClockDlg : public CClockDlgBase
{
protected:
    TClockDlg(int nTemplate, CClockIds ids, TEntry entry, QWidget* pParentWnd)
        : CClockDlgBase(nTemplate, ids, pParentWnd), m_entry(std::move(entry))
    {
    }

    std::string ComputerDateText(const std::tm& local) const override { return m_entry.ComputerDateText(local); }
    std::string ComputerTimeText(const std::tm& local) const override { return m_entry.ComputerTimeText(local); }
    void FollowComputer(EClockField eField) override { m_entry.FollowComputer(EntryField(eField)); }
    void ProgramWrites(EClockField eField) override { m_entry.ProgramWrites(EntryField(eField)); }
    void ProgramWriteDone(EClockField eField) override { m_entry.ProgramWriteDone(EntryField(eField)); }
    void FieldChanged(EClockField eField) override { m_entry.Changed(EntryField(eField)); }

    // The fields that follow the computer clock take one reading of it, so that a date and a time taken from it
    // agree: their edits show it and the record takes it.
    template <class TRecord> void TakeComputerClock(TRecord& record)
    {
        const std::tm local = LocalNow();
        if (!m_entry.IsFromEdit(TEntry::kTimeField))
        {
            WriteField(kTimeClockField, m_entry.ComputerTimeText(local));
            TEntry::TakeComputerTime(local, record);
        }
        if (!m_entry.IsFromEdit(TEntry::kDateField))
        {
            WriteField(kDateClockField, m_entry.ComputerDateText(local));
            TEntry::TakeComputerDate(local, record);
        }
    }

    static typename TEntry::EField EntryField(EClockField eField) { return typename TEntry::EField(int(eField)); }

    TEntry m_entry;
};
