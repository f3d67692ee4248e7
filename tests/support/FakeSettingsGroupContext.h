#pragma once

#include "quorel/records/SettingsGroupContext.h"
#include "tests/support/FakeRecordContext.h"

// The document's side of the settings groups, as plain values a test sets and reads back. As the document
// does, it answers the catalog number and the catalog text with one text.
class CFakeSettingsGroupContext : public CFakeRecordContextOf<ISettingsGroupContext>
{
public:
    CFakeSettingsGroupContext()
    {
        m_nRelayType = 2;
        m_strCatalog = "830R0412-61110";
    }

    std::string GetCatalogText() const override { return m_strCatalog; }
    bool IsOpenedFromFile() const override { return m_bOpenedFromFile; }
    void SetCatalogFlags(const CCatalogFlags& flags) override { m_flags = flags; }
    void SetSpecialFirmware() override { m_bSpecialFirmware = true; }

    bool m_bOpenedFromFile = false;
};
