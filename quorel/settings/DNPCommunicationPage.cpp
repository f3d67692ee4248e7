/*
 * Shows and edits the DNP parameters, and starts their transfers and the point map converter.
 * Fields come from the DnpFields table, which tells where each value lies and whether it is a
 * number or an entry in a list. Edits go straight into the document's parameters, with no copy on
 * the page. For a transfer the page hands the Dnp functions a CTransferSite, which supplies
 * dialogs and relay calls and comes back to the page to run the converter; that run gets a
 * CConverterSite of its own for its messages.
 */
#include "DNPCommunicationPage.h"

#include "ConverterProcess.h"
#include "LogfileDlg.h"
#include "PointMapScreen.h"
#include "UploadDownloadOptionDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/settings/model/DnpPage.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

namespace
{
// The converter runs' dialogs and messages, over the page.
class CConverterSite : public IConverterSite
{
public:
    explicit CConverterSite(QWidget* pParent) : m_pParent(pParent) {}
    std::optional<std::string> ChooseFile(const std::string& strFolder) override
    {
        CFileChoice choice;
        choice.m_bOpen = true;
        choice.m_strFilter = LoadString(kConverterFilter);
        choice.m_strDefExt = "dnp";
        choice.m_strFileName = "Untitled";
        choice.m_strFolder = strFolder;
        return ::ChooseFile(choice, m_pParent);
    }
    void Tell(const std::string& strText) override { MessageBox(strText, {}, MB_OK, m_pParent); }
    bool AskOkCancel(const std::string& strText) override
    {
        // Any answer but OK, closing the box included, counts as a refusal.
        return MessageBox(strText, {}, MB_OKCANCEL, m_pParent) == IDOK;
    }
    void ShowLog(const std::string& strText) override
    {
        CLogfileDlg dlg(strText, m_pParent);
        dlg.DoModal();
    }

private:
    QWidget* m_pParent;
};

// The page's transfers: the option dialog, the bound relay calls and the converter runs.
class CTransferSite : public IDnpTransferSite
{
public:
    CTransferSite(CDNPCommunicationPage& page, CDNPParameters& dnp) : m_page(page), m_dnp(dnp) {}
    bool AskOptions() override
    {
        // The dialog gets the same parameters object that the transfer works on, so both see one
        // set of options.
        CUploadDownloadOptionDlg dlg(m_dnp, &m_page);
        return dlg.DoModal() == IDOK;
    }
    void Tell(const std::string& strText) override { MessageBox(strText, {}, MB_OK, &m_page); }
    int GetParamSettings(int32_t* pParams) override { return ProtoGetDNP_ParamSettings(pParams); }
    int SendParamSettings(int32_t* pParams, const std::string& strPassword) override
    {
        return ProtoSendDNP_ParamSettings(pParams, strPassword.c_str());
    }
    int GetPointMap(const std::string& strPath) override { return ProtoGetDNP_PointMap(strPath.c_str()); }
    int SendPointMap(const std::string& strPath, const std::string& strPassword) override
    {
        return ProtoSendDNP_PointMap(strPath.c_str(), strPassword.c_str());
    }
    // Goes back through the page, which sets up the converter's own site, program folder and
    // process.
    int RunConverter(EConverterDirection nDirection) override
    {
        return nDirection == kConvertForDownload ? m_page.RunDownloadConverter() : m_page.RunUploadConverter();
    }

private:
    // Held by reference: a site is a local of one transfer call and must not outlive the page or
    // the document's parameters.
    CDNPCommunicationPage& m_page;
    CDNPParameters& m_dnp;
};

// Only the value has a control id and SS_NOTIFY, so a click on the label does nothing.
void FieldRow(CDialogTemplate& t, const CDnpField& field, int cxLabel, int cxValue = 62)
{
    t.Text(IDC_STATIC, field.m_szLabel).Size(cxLabel, 11);
    t.Text(field.m_nControl, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(cxValue, 11);
}

// For ids known to be in the field table; the result is used without a null test, so an id used in
// BuildTemplate must have its entry there.
const CDnpField& Field(int nControl)
{
    return *FindDnpField(nControl);
}
} // namespace

CDNPCommunicationPage::CDNPCommunicationPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageDnpParameters) {}

void CDNPCommunicationPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("DNP Level-2 Parameters").DialogSize(486, 178);
    t.Row().Space(6);
    FieldRow(t, Field(3919), 70);
    t.Stretch().Button(IDC_DNP_POINTS_MAP, "DNP Points Map ", WS_TABSTOP).Size(80, 13);

    t.BeginGroup(IDC_STATIC, "Unsolicited  Response");
    for (int nControl : {3928, 3920, 3921})
        FieldRow(t.Row(), Field(nControl), 36, 90);
    // Opened inside the "Unsolicited  Response" group, which is why two EndGroup calls follow the
    // grid.
    t.BeginGroup(IDC_STATIC, "Class Event");
    t.BeginGrid();
    // Each row pairs a class's event count with its time-out, so the ids are listed in twos.
    for (auto [nCount, nTimeOut] : {std::pair{3922, 3925}, {3923, 3926}, {3924, 3927}})
    {
        t.Row();
        t.Text(IDC_STATIC, Field(nCount).m_szLabel).Size(32, 11);
        t.Text(nCount, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(26, 11);
        t.Text(IDC_STATIC, Field(nTimeOut).m_szLabel).Size(38, 11);
        t.Text(nTimeOut, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(26, 11);
    }
    t.EndGrid();
    t.EndGroup();
    t.EndGroup();

    t.BeginGroup(IDC_STATIC, "Deadband");
    for (int nControl : {3938, 3939, 3940, 3941, 3942, 3943, 3944})
        FieldRow(t.Row(), Field(nControl), 46, 40);
    t.EndGroup();

    // The ten variations in two columns of five, each a choice of a few short numbers.
    constexpr int kVariations[] = {3946, 3947, 3948, 3949, 3952, 3953, 3950, 3951, 3955, 3954};
    t.BeginGroup(IDC_STATIC, "Default Variation");
    t.BeginGrid();
    for (int nRow = 0; nRow < 5; ++nRow)
    {
        FieldRow(t.Row(), Field(kVariations[nRow]), 56, 20);
        t.Space(4);
        // The right column starts five entries on: row 0 shows 3946 beside 3953, and row 4 shows
        // 3952 beside 3954. The order of the array is therefore the order on screen, not that of
        // the ids.
        FieldRow(t, Field(kVariations[nRow + 5]), 78, 20);
    }
    t.EndGrid();
    t.Row().Stretch();
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CDNPCommunicationPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CDNPParameters& dnp = m_doc.m_dnpParameters;
    for (const CDnpField& field : DnpFields())
    {
        const int32_t nValue = dnp.m_nParams[field.m_nPosition];
        // Numbers are formatted by the range row kept with the parameters; any other field holds
        // an index that is turned into its list text.
        if (field.m_nList == kDnpNumber)
            SetDlgItemText(field.m_nControl,
                           m_doc.GetRangeTable().FormatSettingValue(nValue, dnp.m_nRangeRows[field.m_nRangeEntry]));
        else
            SetDlgItemText(field.m_nControl, DnpChoiceText(field.m_nList, nValue));
    }
}

bool CDNPCommunicationPage::OnCommand(int nID, int nCode)
{
    // Code 0 is the click of a button as well as of a static control, so the same test serves the
    // points map button and the value fields.
    if (nCode == 0 && nID == IDC_DNP_POINTS_MAP)
    {
        OnDnpPointsMap();
        return true;
    }
    if (nCode == 0 && FindDnpField(nID))
    {
        EditField(nID);
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

// The id must be in the field table; OnCommand has checked that before it calls.
void CDNPCommunicationPage::EditField(int nID)
{
    const CDnpField& field = *FindDnpField(nID);
    CDNPParameters& dnp = m_doc.m_dnpParameters;
    // A reference into the document: assigning to it after the dialog is what stores the edit, and
    // a cancelled dialog leaves it untouched.
    int32_t& nValue = dnp.m_nParams[field.m_nPosition];
    CSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadString(kDnpEditorCaption);
    dlg.m_strLabel = LoadString(field.m_nEditorLabel);
    // The dialog is given a pointer into this vector, so it has to live until DoModal has
    // returned. For a number field it is not used.
    const std::vector<std::string> choices = DnpChoices(field.m_nList);
    if (field.m_nList == kDnpNumber)
    {
        dlg.m_bListMode = 0;
        dlg.m_Range = m_doc.GetRangeTable().GetSettingRange(dnp.m_nRangeRows[field.m_nRangeEntry]);
        dlg.m_nValue = nValue;
    }
    else
    {
        dlg.m_bListMode = 1;
        dlg.m_pChoices = choices.data();
        dlg.m_nChoiceCount = static_cast<int>(choices.size());
        // A stored value outside its list opens on the first entry; it stays as it is unless the user changes it.
        dlg.m_nSelected = nValue >= 0 && nValue < dlg.m_nChoiceCount ? nValue : 0;
    }
    // Only a result of 1 takes the value; any other end skips both the store and the modified
    // mark.
    if (dlg.DoModal() != 1)
        return;
    if (field.m_nList == kDnpNumber)
    {
        nValue = dlg.m_nValue;
        SetDlgItemText(nID, dlg.m_strValue);
    }
    else
    {
        nValue = dlg.m_nSelected;
        SetDlgItemText(nID, dlg.m_strSelected);
    }
    MarkModified();
}

void CDNPCommunicationPage::OnDnpPointsMap()
{
    CPointMapScreen dlg(m_doc.m_dnpParameters, this);
    dlg.DoModal();
}

int CDNPCommunicationPage::UploadFromRelay()
{
    // The site lives just for this call, and the transfer's result goes back to the caller
    // unchanged.
    CTransferSite site(*this, m_doc.m_dnpParameters);
    return DnpUploadFromRelay(m_doc.m_dnpParameters, site);
}

int CDNPCommunicationPage::DownloadToRelay(const std::string& strPassword)
{
    m_strPassword = strPassword;
    CTransferSite site(*this, m_doc.m_dnpParameters);
    return DnpDownloadToRelay(m_doc.m_dnpParameters, m_strPassword, site);
}

int CDNPCommunicationPage::RunDownloadConverter()
{
    CConverterSite site(this);
    // Folder and process are fetched anew for each run, so a process installed by
    // SetDnpConverterProcess takes effect from the next run on.
    return RunConverter(kConvertForDownload, m_doc.m_dnpParameters, ConverterProgramFolder(), DnpConverterProcess(),
                        site);
}

int CDNPCommunicationPage::RunUploadConverter()
{
    CConverterSite site(this);
    // Differs from the download run only in its direction; the parameters, folder and process are
    // the same.
    return RunConverter(kConvertForUpload, m_doc.m_dnpParameters, ConverterProgramFolder(), DnpConverterProcess(),
                        site);
}
