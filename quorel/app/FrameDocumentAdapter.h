#pragma once

#include "quorel/frame/FrameDocument.h"

class CQuorelDoc;
class IModeSelection;

// The document as the main window reads it: its display texts, a loaded plug-in's texts through the
// relay-family selection, and the questions of closing.
class CFrameDocumentAdapter : public IFrameDocument
{
public:
    CFrameDocumentAdapter(CQuorelDoc& doc, IModeSelection& modes) : m_doc(doc), m_modes(modes) {}

    std::string GetConnectionText() const override;
    std::string GetCatalogText() const override;
    std::string GetSerialText() const override;
    std::string GetUnitAddressText() const override;
    std::string GetUnitNameText() const override;
    std::string GetFirmwareText() const override;
    bool IsOnLine() const override;
    bool HasModeObject() const override;
    std::string GetModeUnitAddressText() const override;
    std::string GetModeUnitNameText() const override;
    float GetModeFirmwareVersion() const override;
    bool IsTransferBusy() const override;
    bool HasUploadedHistory() const override;
    void SaveHistoryFiles() override;
    bool SaveModified() override;

private:
    CQuorelDoc& m_doc;
    IModeSelection& m_modes;
};
