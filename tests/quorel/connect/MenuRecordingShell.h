#pragma once

#include "quorel/shell/DocumentShell.h"
#include "quorel/shell/QuorelDoc.h"

#include <cstdio>
#include <string>
#include <vector>

// The application shell of a connect test: it writes down each main menu put up, with the document's firmware
// version at that moment, which is what the KZR menu's fault recorder texts follow.
class CMenuRecordingShell : public IDocumentShell
{
public:
    explicit CMenuRecordingShell(CQuorelDoc& doc) : m_doc(doc) { doc.SetShell(this); }
    ~CMenuRecordingShell() override { m_doc.SetShell(nullptr); }
    CMenuRecordingShell(const CMenuRecordingShell&) = delete;
    CMenuRecordingShell& operator=(const CMenuRecordingShell&) = delete;

    void SetMainMenu(int nMenuId) override
    {
        char text[48];
        std::snprintf(text, sizeof text, "menu %d at V%.2f", nMenuId, double(m_doc.m_model.m_fFirmware));
        m_menus.emplace_back(text);
    }

    std::vector<std::string> m_menus;

private:
    CQuorelDoc& m_doc;
};
