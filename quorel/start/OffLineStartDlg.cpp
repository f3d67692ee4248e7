/*
 * Starts off-line work in one of two ways: opening an existing file or building a catalog number
 * for a new settings set. Browse picks the file and OpenRelayFile chooses the reader by its
 * extension. Create Catalog Number goes by m_nRelayType, which follows the combo box, and sets the
 * relay mode before the family's builder runs. Both paths work directly on the shared m_doc and
 * close the dialog with IDOK only on success; otherwise it stays open for another try.
 */
#include "OffLineStartDlg.h"

#include "RunCatalogBuilder.h"
#include "quorel/start/model/RelayTypeChoice.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "quorel/common/DocumentTitle.h"
#include "quorel/records/RelayType.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"

#include <QComboBox>

#include <algorithm>
#include <cctype>

namespace
{
// The model numbers of the VYR plug-in's builders.
constexpr int kVyr6100Model = 0;
constexpr int kVyr6100XModel = 10;

// A new KZR6100 or KZR4300X settings set starts from firmware 1.0 until its builder says otherwise.
constexpr float kNewFileFirmware = 1.0f;

// The extension after the last '.', in lower case; empty when the name has no '.' after its first character.
std::string ExtensionOf(const std::string& path)
{
    // The cut is made at the last dot, so Feeder.set.VYR gives vyr, while a name with no dot gives
    // an empty string.
    size_t nDot = path.find_last_of('.');
    if (nDot == std::string::npos || nDot == 0)
        return {};
    std::string extension = path.substr(nDot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, and a non-ASCII byte in a signed char is negative.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The relay-mode code of a KZR settings file by the relay type its catalog number gives.
int KzrModeOf(int nRelayType)
{
    if (nRelayType == kKzr4300X)
        return kRelayModeKzr4300X;
    if (nRelayType == kKzr6100)
        return kRelayModeKzr6100;
    // Any relay type other than the two above is treated as KZR6100X.
    return kRelayModeKzr6100X;
}
} // namespace

COffLineStartDlg::COffLineStartDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_OFFLINE_START, pParentWnd), m_doc(doc)
{
}

void COffLineStartDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    t.Row().Picture(IDC_STATIC, IDB_SPLASH).Text(IDC_STATIC, "Quorel  -  Protective Relay Setting and Monitoring");
    t.Row().Text(IDC_STATIC, "Version").Text(IDC_OFFLINE_VERSION, "");
    t.BeginGroup(IDC_STATIC, "Select Relay File");
    t.Row().Button(IDC_OFFLINE_BROWSE, "&Browse");
    t.EndGroup();
    t.Row().Text(IDC_STATIC, "OR");
    t.BeginGroup(IDC_STATIC, "Select Relay Type");
    // The selected index is stored as m_nRelayType, so the item order must match the
    // ERelayTypeChoice values.
    t.Row()
        .Combo(IDC_OFFLINE_RELAY_TYPE, CBS_DROPDOWNLIST | WS_TABSTOP,
               {"KZR6100", "KZR6100X", "VYR6100", "VYR6100X", "KZR4300X", "LMOX"})
        .Button(IDC_OFFLINE_CREATE_CATALOG, "Create Catalog &Number");
    t.EndGroup();
    t.Row().Stretch().Button(IDCANCEL, "&Cancel", BS_DEFPUSHBUTTON | WS_GROUP);
}

void COffLineStartDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_OFFLINE_VERSION, m_strVersion);
}

bool COffLineStartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* combo = GetDlgItemAs<QComboBox>(IDC_OFFLINE_RELAY_TYPE))
        combo->setCurrentIndex(m_nRelayType);
    GotoDlgCtrl(IDC_OFFLINE_RELAY_TYPE);
    // By MFC convention false means the focus was placed here, so the default focus must not
    // replace it.
    return false;
}

void COffLineStartDlg::OnSelChangeRelayType()
{
    if (auto* combo = GetDlgItemAs<QComboBox>(IDC_OFFLINE_RELAY_TYPE))
        m_nRelayType = static_cast<int16_t>(combo->currentIndex());
    // With the focus on the button, Enter goes on to build the number by way of OnCancel.
    GotoDlgCtrl(IDC_OFFLINE_CREATE_CATALOG);
}

void COffLineStartDlg::OnCancel()
{
    // Enter on "Create Catalog Number" reaches the dialog as its default button, Cancel: it builds instead.
    if (focusWidget() && focusWidget() == GetDlgItem(IDC_OFFLINE_CREATE_CATALOG))
    {
        OnCreateCatalogNumber();
        // OnCreateCatalogNumber closes the dialog itself on success; after a cancelled builder the
        // dialog stays open.
        return;
    }
    CDialog::OnCancel();
}

void COffLineStartDlg::OnBrowse()
{
    CFileChoice choice;
    choice.m_bOpen = true;
    choice.m_strTitle = LoadString(IDS_SELECT_RELAY_FILE);
    // The selected type only narrows the file chooser. OpenRelayFile goes by the extension, so a
    // .vyr file opens as VYR even with KZR4300X or LMOX selected.
    switch (m_nRelayType)
    {
    case kChoiceKzr6100:
    case kChoiceKzr6100X:
        choice.m_strFilter = LoadString(IDS_RELAY_FILE_FILTER);
        choice.m_strDefExt = LoadString(IDS_RELAY_FILE_EXTENSION);
        break;
    case kChoiceVyr6100:
    case kChoiceVyr6100X:
        choice.m_strFilter = LoadString(IDS_VYR_FILE_FILTER);
        choice.m_strDefExt = LoadString(IDS_VYR_FILE_EXTENSION);
        break;
    default:
        break; // every file
    }
    std::optional<std::string> path = ChooseFile(choice, this);
    if (!path)
        return;

    m_doc.MarkOpenedFromFile();
    if (OpenRelayFile(*path))
    {
        EndDialog(IDOK);
        return;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(kOpenFailedText, {}, MB_ICONEXCLAMATION, this);
}

bool COffLineStartDlg::OpenRelayFile(const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    if (extension == "vyr")
    {
        m_doc.SetFilePath(0, path);
        return m_doc.OpenVyrFile(path) != 0;
    }
    if (extension == "lmx")
        return m_doc.OpenLmoxFile(path) != 0;

    // Any extension other than vyr and lmx, or none at all, is read as a KZR settings file.
    m_doc.ReadSettingsVersion(path);
    if (m_doc.ReadStreamFromFile(path, {}, nullptr) == 0)
        return false;
    // The relay type comes from the catalog number, so this must precede the KzrModeOf call below.
    m_doc.ParseCatalogNumber();
    m_doc.SetFilePath(0, path);
    // The settings read bear the file's name; the document is saved to it only through the save dialog.
    m_doc.SetTitle(TitleOfPath(path));
    m_doc.SetRelayMode(KzrModeOf(m_doc.m_model.m_nRelayType));
    return true;
}

void COffLineStartDlg::OnCreateCatalogNumber()
{
    switch (m_nRelayType)
    {
    case kChoiceKzr6100:
        CreateKzrCatalogNumber(kRelayModeKzr6100, IDS_KZR6100_CATALOG, true);
        break;
    case kChoiceKzr6100X:
        CreateKzrCatalogNumber(kRelayModeKzr6100X, IDS_KZR6100X_CATALOG, false);
        break;
    case kChoiceKzr4300X:
        CreateKzrCatalogNumber(kRelayModeKzr4300X, IDS_KZR4300X_CATALOG, true);
        break;
    case kChoiceVyr6100:
    case kChoiceVyr6100X:
        // Both VYR types share one relay mode; the model number, 0 or 10, tells the builder which
        // one to make.
        m_doc.SetRelayMode(kRelayModeVyr6100);
        if (m_doc.CreateVyrCatalogNumber(m_nRelayType == kChoiceVyr6100 ? kVyr6100Model : kVyr6100XModel) == IDOK)
            EndDialog(IDOK);
        break;
    case kChoiceLmox:
        m_doc.SetRelayMode(kRelayModeLmoxAscii);
        if (m_doc.CreateLmoxCatalogNumber() == IDOK)
            EndDialog(IDOK);
        break;
    default:
        break;
    }
}

bool COffLineStartDlg::CreateKzrCatalogNumber(int nMode, int nCatalogString, bool bFirmwareOne)
{
    // KZR6100 and KZR4300X reset the firmware to 1.0 before the builder is created. KZR6100X
    // passes false, because its builder starts from the document's firmware.
    if (bFirmwareOne)
        m_doc.SetModelFirmware(kNewFileFirmware);
    m_doc.SetRelayMode(nMode);
    // The string goes in as the preset and comes back as the built number, but only on IDOK.
    std::string catalog = LoadString(nCatalogString);
    // The builder is owned by this dialog: it opens over it and closes with it.
    if (RunCatalogBuilder(m_doc, m_nRelayType, catalog, this) != IDOK)
        return false;
    m_doc.TakeNewCatalogNumber(catalog, nMode == kRelayModeKzr4300X);
    EndDialog(IDOK);
    return true;
}

const CCommandMapBase* COffLineStartDlg::GetCommandMap() const
{
    using Map = CCommandMap<COffLineStartDlg>;
    static const Map map(
        CDialog::GetCommandMap(),
        {
            Map::Control(BN_CLICKED, IDC_OFFLINE_BROWSE, &COffLineStartDlg::OnBrowse),
            Map::Control(BN_CLICKED, IDC_OFFLINE_CREATE_CATALOG, &COffLineStartDlg::OnCreateCatalogNumber),
            Map::Control(CBN_SELCHANGE, IDC_OFFLINE_RELAY_TYPE, &COffLineStartDlg::OnSelChangeRelayType),
        });
    return &map;
}
