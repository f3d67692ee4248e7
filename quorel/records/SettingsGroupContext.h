#pragma once

#include "quorel/records/RecordContext.h"

#include <string>

// The document as a settings group's flag and index routines see it: besides what every record reads, the
// catalog number that SetFlags decodes, whether the groups came from a settings file opened off line (the
// option flags are then restored from the groups), and the two ways a group writes back into the document.
class ISettingsGroupContext : public IRecordContext
{
public:
    // Catalog number text of the relay or file.
    virtual std::string GetCatalogText() const = 0;
    // True after a settings file was chosen in the off-line start.
    virtual bool IsOpenedFromFile() const = 0;
    // Replaces the document's catalog option flags with those a group derived.
    virtual void SetCatalogFlags(const CCatalogFlags& flags) = 0;
    // Sets the document's special-firmware flag (never clears it).
    virtual void SetSpecialFirmware() = 0;
};
