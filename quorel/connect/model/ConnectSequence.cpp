#include "ConnectSequence.h"

#include "platform/NamedLock.h"
#include "platform/ResourceModule.h"
#include "platform/StateFile.h"
#include "protocol/link/MessObj.h"
#include "resources/quorel/Resource.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/SerialLine.h"
#include "quorel/records/Config.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include <cctype>
#include <cstring>

CConnectSequence::CConnectSequence(CQuorelDoc& doc) : m_doc(doc)
{
    m_saved.Copy(doc.m_commPort);
    m_nSavedAddress = doc.m_commPort.m_nUnitAddress;
}

CConnectSequence::CConnectSequence(CQuorelDoc& doc, const CCommPortInfo& before) : m_doc(doc)
{
    m_saved.Copy(before);
    m_nSavedAddress = before.m_nUnitAddress;
}

bool CConnectSequence::OpenCommPort(const std::string& portName, const std::string& baud, const std::string& frame,
                                    int nUnitAddress)
{
    m_saved.Copy(m_doc.m_commPort);
    m_nSavedAddress = m_doc.m_commPort.m_nUnitAddress;
    CCommPortInfo& port = m_doc.m_commPort;
    port.m_strPortName = portName;
    port.m_nUnitAddress = nUnitAddress;
    port.m_strBaud = baud;
    port.m_strFrame = frame;
    // Any result but "opened" fails: a port still open from elsewhere was not set up for this connection.
    if (OpenRelayLink(port, m_doc.m_bRemote != 0) != kPortInfoOpened)
    {
        Restore();
        return false;
    }
    return true;
}

bool CConnectSequence::OpenAtUnitAddress(int nUnitAddress)
{
    m_saved.Copy(m_doc.m_commPort);
    m_nSavedAddress = m_doc.m_commPort.m_nUnitAddress;
    CloseRelayLink(m_doc.m_bRemote != 0);
    m_doc.m_commPort.m_nUnitAddress = nUnitAddress;
    if (OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0) != kPortInfoOpened)
    {
        m_doc.m_commPort.m_nUnitAddress = m_nSavedAddress;
        return false;
    }
    return true;
}

void CConnectSequence::Restore()
{
    m_doc.m_commPort.Copy(m_saved);
    m_doc.m_commPort.m_nUnitAddress = m_nSavedAddress;
}

void CConnectSequence::LeaveSwitch()
{
    // Leaving the Terminal closed a direct link, but the switch still holds the relay line: it must hear the
    // hang-up. Over the modem the call is still up and ends with it.
    if (AppLinkSlots().m_hCommPort == kInvalidPortHandle)
        OpenCommPortFromInfo(m_doc.m_commPort);
    HangUpModem();
    Restore();
    m_doc.m_model.m_bOnLine = 0;
    m_doc.m_bRemote = 0;
}

void CConnectSequence::ReadUnitName()
{
    // The protocol library may have been bound by this very identification: opening the link again hands it
    // the port and the unit address before the configuration is read.
    const bool bRemote = m_doc.m_bRemote != 0;
    CloseRelayLink(bRemote);
    OpenRelayLink(m_doc.m_commPort, bRemote);
    CConfig config;
    config.m_fFirmware = m_doc.m_unitInfo.m_fCpuVersion;
    // A failed read keeps the unit-name texts as they were.
    if (ProtoGetConfig(&config) == 1)
    {
        m_doc.TakeUnitName(config);
        m_doc.m_strConnectedUnitName = m_doc.m_strUnitName;
    }
}

namespace
{
// What a relay says of itself when asked: the unit record with the answer's members cleared, so that nothing of
// an earlier relay can pass for this one's.
CUnitInfo UnaskedUnit(const CUnitInfo& kept)
{
    CUnitInfo unit;
    unit.Copy(kept);
    std::memset(unit.m_szCatalog, 0, sizeof unit.m_szCatalog);
    unit.m_fCpuVersion = unit.m_fDspVersion = unit.m_fFrontPanelVersion = unit.m_fRearCommVersion = 0.0f;
    unit.m_dwSerialNumber = 0;
    unit.m_nVersionFlags = 0;
    return unit;
}

// What the link's lock or a line's state file refused, as a paragraph of its own after the message; empty when
// nothing was refused.
std::string RuntimeFolderParagraph(std::string problem)
{
    if (problem.empty())
        return {};
    problem[0] = char(std::toupper(static_cast<unsigned char>(problem[0])));
    return "\n\n" + problem + ".";
}
} // namespace

CConnectSequence::CResult CConnectSequence::Identify(bool bCatalogRule)
{
    CResult result;
    std::string loaderMessage;
    CUnitInfo unit = UnaskedUnit(m_doc.m_unitInfo);
    // Only what the link's files in the runtime folder refuse during this attempt is told with its failure.
    CStateFile::ClearProblem();
    // The probe's exchanges wait for the machine-wide link lock like every other: a wait that ran out during
    // the identification means another exchange of this computer held the link; a lock file that could not be
    // opened means that the runtime folder cannot hold the link's files: no busy link, and nothing was asked.
    const unsigned long nBusyBefore = CNamedLock::TimedOutWaits(CMessObj::kLockName);
    const unsigned long nUnopenedBefore = CNamedLock::FailedOpens(CMessObj::kLockName);
    int nCode = IdentifyRelayType(unit, m_doc.m_commPort, &loaderMessage);
    const bool bLinkBusy = CNamedLock::TimedOutWaits(CMessObj::kLockName) != nBusyBefore;
    const bool bLockUnopened = CNamedLock::FailedOpens(CMessObj::kLockName) != nUnopenedBefore;
    const std::string catalog(unit.m_szCatalog, strnlen(unit.m_szCatalog, sizeof(unit.m_szCatalog)));
    // Only a relay that answered has a catalog number to judge: no answer stays "no relay".
    const bool bAnswered = nCode != kNoRelayAnswered && nCode != kIdentifyFailed && nCode != kIdentifyCancelled;
    const bool bShortCatalog = bCatalogRule && bAnswered && nCode < kLmoxAsciiRelay && catalog.size() <= kShortCatalog;
    if (bShortCatalog)
        nCode = kIdentifyFailed;
    result.m_nCode = nCode;

    const bool bRemote = m_doc.m_bRemote != 0;
    if (nCode == kNoRelayAnswered || nCode == kIdentifyFailed || nCode == kIdentifyCancelled)
    {
        Restore();
        if (nCode == kIdentifyCancelled)
            result.m_strMessage = kCancelledText;
        else if (bLinkBusy)
            result.m_strMessage = kLinkBusyText;
        else if (nCode == kNoRelayAnswered || bLockUnopened)
        {
            result.m_strLoaderMessage = loaderMessage;
            result.m_strMessage = LoadString(IDS_UNIT_NOT_CONNECTED) + RuntimeFolderParagraph(CStateFile::Problem());
        }
        else if (!bShortCatalog && catalog.empty())
            result.m_strMessage = kNotIdentifiedText + RuntimeFolderParagraph(CStateFile::Problem());
        else if (catalog.find("727") == std::string::npos)
            result.m_strMessage = kCatalogTextStart + catalog;
        CloseRelayLink(bRemote);
        return result;
    }

    // What the user has is offered for saving first, as it is: nothing of this relay has entered the document
    // yet. Kept (the question cancelled, or its save not done), the connection does not go on.
    if (!m_doc.ClearForConnection())
    {
        Restore();
        CloseRelayLink(bRemote);
        result.m_nCode = kIdentifyCancelled;
        return result;
    }
    m_doc.m_unitInfo.Copy(unit);
    // A new connection: nothing remembered from the last one is carried over.
    m_doc.ForgetPassword();
    // The relay's firmware first: the menu that the relay mode puts up follows it (the KZR menu's fault recorder
    // texts), and must not follow the relay of the previous connection.
    m_doc.SetOnLineTexts();
    if (nCode == kKzrRelay || nCode == kKzr4300XRelay)
    {
        m_doc.SetRelayMode(nCode == kKzr4300XRelay ? kRelayModeKzr4300X : kRelayModeKzr6100);
        ReadUnitName();
    }
    m_doc.m_model.m_bOnLine = 1;
    m_doc.ParseCatalogNumber();

    result.m_eEnd = kCloseOk;
    // On line, but what the link knows of the line cannot be kept in the runtime folder: it is told once here.
    if (const std::string problem = CStateFile::Problem(); !problem.empty())
        result.m_strMessage = kStateNotKeptText + RuntimeFolderParagraph(problem);
    if (nCode == kVyrRelay)
    {
        CloseRelayLink(bRemote);
        m_doc.SetRelayMode(kRelayModeVyr6100);
        return result;
    }
    if (nCode == kLmoxAsciiRelay || nCode == kLmoxModbusRelay)
    {
        // The LMOX plug-in takes the open port over.
        m_doc.SetRelayMode(nCode == kLmoxAsciiRelay ? kRelayModeLmoxAscii : kRelayModeLmoxModbus);
        return result;
    }
    CloseRelayLink(bRemote);
    return result;
}

std::string CConnectSequence::OpenFailedText()
{
    return LoadString(IDS_OPEN_COMM_PORT_FAILED);
}
