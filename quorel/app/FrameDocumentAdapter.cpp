/*
 * Answers the main window by reading the document at each call, so no copy here can fall behind
 * it. Plain texts and states come from the document's own fields, while the mode unit texts and
 * firmware version go through the relay-family selection, which has default answers for a document
 * without a mode object. Saving and the question before closing are handed to the document.
 */
#include "FrameDocumentAdapter.h"

#include "ModeSelection.h"

#include "quorel/shell/QuorelDoc.h"

#include <algorithm>

std::string CFrameDocumentAdapter::GetConnectionText() const
{
    return m_doc.m_strConnection;
}

std::string CFrameDocumentAdapter::GetCatalogText() const
{
    return m_doc.m_model.m_strCatalog;
}

std::string CFrameDocumentAdapter::GetSerialText() const
{
    return m_doc.m_strSerial;
}

std::string CFrameDocumentAdapter::GetUnitAddressText() const
{
    return m_doc.m_strUnitAddress;
}

std::string CFrameDocumentAdapter::GetUnitNameText() const
{
    return m_doc.m_strUnitName;
}

std::string CFrameDocumentAdapter::GetFirmwareText() const
{
    return m_doc.m_strFirmware;
}

bool CFrameDocumentAdapter::IsOnLine() const
{
    return m_doc.m_model.m_bOnLine != 0;
}

bool CFrameDocumentAdapter::HasModeObject() const
{
    return m_doc.GetModeObject() != nullptr;
}

std::string CFrameDocumentAdapter::GetModeUnitAddressText() const
{
    return m_modes.GetUnitAddressText(m_doc);
}

std::string CFrameDocumentAdapter::GetModeUnitNameText() const
{
    return m_modes.GetUnitNameText(m_doc);
}

float CFrameDocumentAdapter::GetModeFirmwareVersion() const
{
    return m_modes.GetFirmwareVersion(m_doc);
}

bool CFrameDocumentAdapter::IsTransferBusy() const
{
    return m_doc.m_bTransferBusy != 0;
}

bool CFrameDocumentAdapter::HasUploadedHistory() const
{
    // One history kind in state kDataFromRelay is enough; every other state counts as nothing to
    // save.
    return std::ranges::any_of(m_doc.m_anHistoryState, [](int nState) { return nState == kDataFromRelay; });
}

void CFrameDocumentAdapter::SaveHistoryFiles()
{
    m_doc.SaveHistoryFiles();
}

bool CFrameDocumentAdapter::SaveModified()
{
    return m_doc.SaveModified();
}
