#pragma once

#include <string>

// What the main window reads and asks of the document: the display texts of the status panes, what a loaded
// plug-in's mode object says instead, and the questions of closing. The document implements it.
class IFrameDocument
{
public:
    virtual ~IFrameDocument() = default;

    // The display texts ("Offline", "--------------", "------", "---", "--------", "-----" by default).
    virtual std::string GetConnectionText() const = 0;
    virtual std::string GetCatalogText() const = 0;
    virtual std::string GetSerialText() const = 0;
    virtual std::string GetUnitAddressText() const = 0;
    virtual std::string GetUnitNameText() const = 0;
    virtual std::string GetFirmwareText() const = 0;
    virtual bool IsOnLine() const = 0;

    // Whether a plug-in's mode object is loaded, and its unit address text, unit name text and firmware version.
    virtual bool HasModeObject() const = 0;
    virtual std::string GetModeUnitAddressText() const = 0;
    virtual std::string GetModeUnitNameText() const = 0;
    virtual float GetModeFirmwareVersion() const = 0;

    // A relay transfer, file save, read or print of the settings sheet is running.
    virtual bool IsTransferBusy() const = 0;
    // Any kind of history is held as uploaded from the relay (data state 23).
    virtual bool HasUploadedHistory() const = 0;
    // Asks whether to save the uploaded history and saves it.
    virtual void SaveHistoryFiles() = 0;
    // The question whether to save modified settings; false when the user cancelled (the window stays open).
    virtual bool SaveModified() = 0;
};
