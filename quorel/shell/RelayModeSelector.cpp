/*
 * Moves a document between KZR mode, which needs no mode object, and a family served by a plug-in.
 * SetRelayMode finds the code's table row, releases the present mode object, creates the next one,
 * stores it in the document and hands it the connection. When a relay is on line, its identity
 * texts are then copied back into the document. The selector holds just a reference to the
 * document, so the document must outlive it.
 */
#include "RelayModeSelector.h"

#include "PlugInLibraries.h"
#include "QuorelDoc.h"
#include "RelayModeTable.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/records/RelayMode.h"

#include "platform/SharedLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// Appended to the LMOX unit name by protocol variant.
constexpr const char* kLmoxAsciiSuffix = "      ASCII";
constexpr const char* kLmoxModbusSuffix = "      Modbus";

// The system names its plug-ins "X.dll"; on this platform the file is libX.so in the program's folder.
std::string PlugInFileName(const std::string& plugIn)
{
    const std::string file = CSharedLibrary::FileName(PlugInLibraries().LibraryName(plugIn));
    return file.empty() ? plugIn : file;
}

size_t SkipBlanks(const std::string& text)
{
    size_t n = 0;
    // The cast matters: isspace is undefined for a negative char value, which bytes above 127 can
    // have.
    while (n < text.size() && std::isspace(static_cast<unsigned char>(text[n])))
        ++n;
    return n;
}
} // namespace

unsigned long DecimalTextValue(const std::string& text)
{
    size_t n = SkipBlanks(text);
    bool bNegative = false;
    // The sign is taken here because from_chars does not accept a leading plus.
    if (n < text.size() && (text[n] == '+' || text[n] == '-'))
        bNegative = text[n++] == '-';
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + n, text.data() + text.size(), value);
    // Parsing in 64 bits tells 4294967295, which is kept, from 4294967296, which gives 0. A value
    // below zero means a second sign, as in "--5". Text after the digits is ignored, and "-1" ends
    // as 4294967295.
    if (error != std::errc() || value < 0 || value > std::numeric_limits<uint32_t>::max())
        return 0;
    (void)end;
    // A negative number keeps its 32-bit pattern, as the unit record's unsigned member takes it.
    return bNegative ? static_cast<uint32_t>(-value) : static_cast<uint32_t>(value);
}

float FloatTextValue(const std::string& text)
{
    const size_t n = SkipBlanks(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data() + n, text.data() + text.size(), value);
    (void)end;
    // Text after the number is ignored, so "1.85 B" gives 1.85; the decimal point is a dot
    // whatever the locale.
    return error == std::errc() ? value : 0.0f;
}

CRelayModeSelector::CRelayModeSelector(CQuorelDoc& doc) : m_doc(doc) {}

std::string CRelayModeSelector::PlugInMissingText(const std::string& plugIn, const std::string& reason)
{
    return "The relay plug-in " + PlugInFileName(plugIn) + " cannot be used: " + reason +
           "\nCheck that it is installed in the program's folder.";
}

bool CRelayModeSelector::SetRelayMode(int nCode)
{
    // An unknown code returns before the release below, so the current mode object stays in
    // service.
    const CRelayModeRow* row = FindRelayMode(nCode);
    if (!row)
        return false;

    // Noted before the release, which makes the document forget the object; the failure branch
    // needs it to decide on the menu.
    const bool bHadModeObject = m_doc.GetModeObject() != nullptr;
    m_doc.ReleaseModeObject();
    if (row->m_eFamily == ERelayFamily::Kzr)
    {
        m_doc.Shell().SetMainMenu(IDR_MAINFRAME);
        return true;
    }

    // The on-line flag is tested first, so a remote flag of 1 still gives the offline kind while
    // no relay is on line.
    const int nConnection = !m_doc.m_model.m_bOnLine ? CRelayMode::kConnectionOffline
                            : m_doc.m_bRemote        ? CRelayMode::kConnectionRemote
                                                     : CRelayMode::kConnectionDirect;
    CRelayMode* pMode = CreateModeObject(*row);
    if (!pMode)
    {
        // The document stays in KZR mode; a plug-in menu left from the released mode object goes with it.
        if (bHadModeObject)
            m_doc.Shell().SetMainMenu(IDR_MAINFRAME);
        return false;
    }
    m_doc.m_pMode = pMode;
    // The port record takes the current handle before the mode object receives a pointer to that
    // record.
    m_doc.m_commPort.m_hCommPort = AppLinkSlots().m_hCommPort;
    pMode->SetConnection(nConnection, &m_doc.m_commPort, &m_doc.m_unitInfo);
    m_doc.Shell().SetMainMenu(row->m_nMenu);
    if (m_doc.m_model.m_bOnLine)
    {
        if (row->m_eFamily == ERelayFamily::Vyr)
            TakeVyrIdentity(*pMode);
        else
            TakeLmoxIdentity(*pMode, nCode);
    }
    m_doc.SetModifiedFlag(false);
    return true;
}

// Each failure shows its own warning and gives null, so the caller adds no message. KZR rows have
// null names and must not be passed in.
CRelayMode* CRelayModeSelector::CreateModeObject(const CRelayModeRow& row)
{
    CPlugInLibraries& libraries = PlugInLibraries();
    const CSharedLibrary* library = libraries.Load(row.m_pszPlugIn);
    if (!library)
    {
        m_doc.Shell().ShowWarning(PlugInMissingText(row.m_pszPlugIn, libraries.ErrorText()));
        return nullptr;
    }
    auto* pfnCreate = library->Function<CreateRelayModeFn>(row.m_pszExport);
    if (!pfnCreate)
    {
        m_doc.Shell().ShowWarning(
            PlugInMissingText(row.m_pszPlugIn, std::string("it does not offer ") + row.m_pszExport + "."));
        return nullptr;
    }
    CRelayMode* pMode = pfnCreate();
    if (!pMode)
        m_doc.Shell().ShowWarning(PlugInMissingText(row.m_pszPlugIn, "it did not create its mode object."));
    return pMode;
}

void CRelayModeSelector::TakeVyrIdentity(CRelayMode& mode)
{
    m_doc.m_strUnitName = mode.ReadUnitName(0);
    m_doc.m_model.m_nRelayType = mode.GetRelayType();
    m_doc.m_strConnectedUnitName = m_doc.m_strUnitName;
}

void CRelayModeSelector::TakeLmoxIdentity(CRelayMode& mode, int nCode)
{
    mode.SetProtocolVariant(&m_doc.m_commPort, AppLinkSlots().m_nLmoxVariant);
    m_doc.m_strUnitName =
        mode.GetUnitNameText() + (nCode == kRelayModeLmoxAscii ? kLmoxAsciiSuffix : kLmoxModbusSuffix);
    m_doc.m_model.m_strCatalog = mode.GetCatalogNumber();
    m_doc.m_strSerial = mode.GetSerialNumberText();

    // The unit record's catalog field keeps its terminator whatever the plug-in answers.
    CUnitInfo& unit = m_doc.m_unitInfo;
    const size_t length = std::min(m_doc.m_model.m_strCatalog.size(), sizeof unit.m_szCatalog - 1);
    // Zeroing the whole field ends the copied text and removes the tail of a longer catalog number
    // held before.
    std::memset(unit.m_szCatalog, 0, sizeof unit.m_szCatalog);
    std::memcpy(unit.m_szCatalog, m_doc.m_model.m_strCatalog.data(), length);
    unit.m_dwSerialNumber = static_cast<uint32_t>(DecimalTextValue(m_doc.m_strSerial));

    // For this family ReadUnitName(0) supplies the firmware text; the unit name came from
    // GetUnitNameText above.
    m_doc.m_strFirmware = mode.ReadUnitName(0);
    unit.m_fCpuVersion = FloatTextValue(m_doc.m_strFirmware);
    m_doc.m_strConnectedUnitName = m_doc.m_strUnitName;
}
