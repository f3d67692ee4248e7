#pragma once

#include "quorel/shell/QuorelDoc.h"

#include <memory>

// A monitor window's copy of its record that the document holds for the metering report (one of its
// m_apMonitorData slots): made when the window opens, gone when it closes, so the report prints what the
// window shows. The document never owns it.
template <class T> class CReportCopy
{
public:
    CReportCopy(CQuorelDoc& doc, int nSlot) : m_doc(doc), m_nSlot(nSlot) {}
    ~CReportCopy() { Release(); }
    CReportCopy(const CReportCopy&) = delete;
    CReportCopy& operator=(const CReportCopy&) = delete;

    // A new copy in the document's slot (replacing this window's earlier one).
    T& Create()
    {
        Release();
        m_pCopy = std::make_unique<T>();
        m_doc.m_apMonitorData[static_cast<size_t>(m_nSlot)] = m_pCopy.get();
        return *m_pCopy;
    }
    // Takes the copy out of the document's slot and deletes it.
    void Release()
    {
        CObject*& slot = m_doc.m_apMonitorData[static_cast<size_t>(m_nSlot)];
        if (m_pCopy && slot == m_pCopy.get())
            slot = nullptr;
        m_pCopy.reset();
    }
    T* Get() const { return m_pCopy.get(); }

private:
    CQuorelDoc& m_doc;
    int m_nSlot;
    std::unique_ptr<T> m_pCopy;
};
