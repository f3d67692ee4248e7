#pragma once

#include "SettingsPage.h"

#include "quorel/settings/model/SheetTransfer.h"

#include <string>

// The "DNP Level-2 Parameters" page (template 310): the 27 DNP 3.0 parameters of the document's CDNPParameters,
// each edited in place through the value editor (a number within its range row or a choice of its list), the
// "DNP Points Map " button, and the page's part of the sheet's upload and download: it asks which DNP data to
// move, moves the parameters before the point map, and runs the point-map converter on the way.
class CDNPCommunicationPage : public CSettingsPage, public IDnpPageHooks
{
public:
    explicit CDNPCommunicationPage(CQuorelDoc& doc);

    void UpdateDisplay() override;
    int UploadFromRelay() override;
    int DownloadToRelay(const std::string& strPassword) override;
    // The Points Map dialog, modal over the page.
    void OnDnpPointsMap();
    // The converter runs of the transfers: 1 when the converter wrote its output.
    int RunDownloadConverter();
    int RunUploadConverter();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void EditField(int nID);

    std::string m_strPassword; // the password of the running download
};
