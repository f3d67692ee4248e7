// The settings report's sections of the serial ports and network parameters, and of the UCA network profile.
// The port decoding, the unit address, the IRIG-B and mode texts and the UCA value texts are the pages' own.
#include "ReportFormat.h"
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/settings/model/CommunicationRules.h"
#include "quorel/settings/model/UcaFields.h"
#include "quorel/shell/QuorelDoc.h"

#include <iterator>
#include <span>

namespace
{
// The baud rates of the low four bits of a port word; a code beyond them writes no baud line.
constexpr unsigned kCommBaudTexts[] = {IDS_RPT_BAUD_300,  IDS_RPT_BAUD_1200,  IDS_RPT_BAUD_2400, IDS_RPT_BAUD_4800,
                                       IDS_RPT_BAUD_9600, IDS_RPT_BAUD_19200, IDS_RPT_BAUD_38400};
// The frame texts by the frame index of the port decoding (CommunicationRules::kFrameCodes).
constexpr unsigned kCommFrameTexts[] = {IDS_RPT_FRAME_ODD_7_1, IDS_RPT_FRAME_EVEN_7_1, IDS_RPT_FRAME_NONE_8_1,
                                        IDS_RPT_FRAME_ODD_8_1, IDS_RPT_FRAME_EVEN_8_1, IDS_RPT_FRAME_NONE_7_2,
                                        IDS_RPT_FRAME_NONE_8_2};
// Ties the table to the port decoding: a frame added there without a text here stops the build.
static_assert(std::size(kCommFrameTexts) == CommunicationRules::kFrames);

// The rear ports a catalog character 7 names, in report order.
enum class ECommRearLine
{
    kRearCom2,
    kRearCom3,
    kRearIncom,
    kAuxRs485,
    kRearRs485Com3, // not on catalog numbers beginning with "7"
    kBlankThenIrig, // not on catalog numbers beginning with "7"
    kIrig,          // not on catalog numbers beginning with "7"
};
// One rear port option: the catalog character at index 7 and the lines it brings, in report order.
struct CCommRearPorts
{
    char m_cOption;
    // Views an array held elsewhere; the braces in the static table give that array the table's
    // own lifetime. A list assigned later from a temporary would be left dangling.
    std::initializer_list<ECommRearLine> m_lines;
};

// The transport values in report order, each printed as the UCA page shows it: the times and the ES interval
// are unsigned and reach 4294967295, the sizes and counts are signed.
struct CUcaNumberLine
{
    EReportString m_eLabel;
    UcaFields::EUcaValueField m_eField;
};
constexpr CUcaNumberLine kUcaNumberLines[] = {
    {IDS_RPT_UCA_ES_INTERVAL, UcaFields::kEsInterval},
    {IDS_RPT_UCA_TP_ACK_TIME, UcaFields::kAckTime},
    {IDS_RPT_UCA_CLNP_LIFETIME, UcaFields::kClnpLifetime},
    {IDS_RPT_UCA_TP_INACTIVITY, UcaFields::kInactivityTime},
    {IDS_RPT_UCA_TP_TRANSIT_DELAY, UcaFields::kTransitDelay},
    {IDS_RPT_UCA_TP_MAX_RETRANS, UcaFields::kMaxRetrans},
    {IDS_RPT_UCA_TP_MAX_PDU, UcaFields::kMaxPduSize},
    {IDS_RPT_UCA_TP_MAX_SDU, UcaFields::kMaxSduSize},
    {IDS_RPT_UCA_TP_MAX_CREDIT, UcaFields::kMaxCredit},
    {IDS_RPT_UCA_MAX_INPUT_QUEUE, UcaFields::kMaxInQueue},
    {IDS_RPT_UCA_MAX_OUTPUT_QUEUE, UcaFields::kMaxOutQueue},
    {IDS_RPT_UCA_MAX_CONNECTIONS, UcaFields::kMaxConnections},
    {IDS_RPT_UCA_BUFFER_POOL_SIZE, UcaFields::kBufferPoolSize},
};

// The authentication value is a password: the report shows this whatever is stored.
constexpr const char* kUcaHiddenAuthentication = "********";
// Length of the MAC address and of the two GOOSE addresses, as the address lambda reads them.
constexpr int kUcaAddressBytes = 6;
} // namespace

// Writes a subtitle and below it up to two indented lines, baud rate and frame, from one packed
// port value. The subtitle comes even when neither part is known, so an unknown code still shows
// that the port is there.
void CSettingsReport::AddPortLines(int nLabel, int nPortValue)
{
    AddSubTitle(static_cast<unsigned>(nLabel), 0);
    const CommunicationRules::CPortIndexes indexes = CommunicationRules::DecodePortSetting(nPortValue, -1);
    // The sign is tested before the cast, which would turn a negative index into a huge one. Index
    // 4 gives the 9600 text; 7 or more writes no line.
    if (indexes.m_nBaud >= 0 && static_cast<size_t>(indexes.m_nBaud) < std::size(kCommBaudTexts))
        m_pCurrentPage->AddIndentedSettingLine(kCommBaudTexts[indexes.m_nBaud], IDS_RPT_BAUD_RATE);
    if (indexes.m_bKnownFrame && indexes.m_nFrame >= 0 &&
        static_cast<size_t>(indexes.m_nFrame) < std::size(kCommFrameTexts))
        m_pCurrentPage->AddIndentedSettingLine(kCommFrameTexts[indexes.m_nFrame], IDS_RPT_FRAME);
}

// Lists the unit address and the front port, then the rear ports that the catalog number names,
// then the parameters for some options. The stored port codes do not decide which ports appear;
// the catalog number does.
void CSettingsReport::AddCommunications()
{
    const CCommunication& communication = m_doc.m_communication;
    const std::string& strCatalog = m_doc.m_model.m_strCatalog;
    // The option is the eighth character. A shorter number gives the zero character, which matches
    // no table entry, so the report then shows the front port but no rear port.
    const char cRearOption = strCatalog.size() > 7 ? strCatalog[7] : '\0';
    const bool bFirstIsSeven = !strCatalog.empty() && strCatalog[0] == '7';
    using enum ECommRearLine;
    // Option 2 lists COM3, the auxiliary RS485 port, a blank line and IRIG; on a catalog number
    // beginning with 7 the last two drop out.
    static const CCommRearPorts kCommRearPorts[] = {
        {'0', {kRearCom2}},
        {'1', {kRearCom3}},
        {'2', {kRearCom3, kAuxRs485, kBlankThenIrig}},
        {'3', {kRearIncom, kIrig}},
        {'4', {kRearIncom, kAuxRs485, kIrig}},
        {'5', {kAuxRs485}},
        {'6', {kRearCom2, kRearCom3}},
        {'7', {kAuxRs485}},
        {'8', {kRearCom3, kAuxRs485, kRearRs485Com3, kIrig}},
    };

    BeginSection(kSectionCommunications);
    m_pCurrentPage->AddSettingLine(CommunicationRules::FormatHex3(communication.m_nUnitAddress), IDS_RPT_UNIT_ADDRESS);
    AddPortLines(IDS_RPT_FRONT_PORT, communication.m_nFrontPortCode);
    for (const CCommRearPorts& ports : kCommRearPorts)
    {
        if (ports.m_cOption != cRearOption)
            continue;
        for (ECommRearLine eLine : ports.m_lines)
            switch (eLine)
            {
            case kRearCom2:
                // COM2, COM3 and INCOM are labels for the same stored code, m_nRearPort1Code;
                // option 6 therefore prints that code twice, under two names.
                AddPortLines(IDS_RPT_REAR_RS232_COM2, communication.m_nRearPort1Code);
                break;
            case kRearCom3:
                AddPortLines(IDS_RPT_REAR_RS232_COM3, communication.m_nRearPort1Code);
                break;
            case kRearIncom:
                AddPortLines(IDS_RPT_REAR_INCOM, communication.m_nRearPort1Code);
                break;
            case kAuxRs485:
                AddPortLines(IDS_RPT_REAR_RS485_AUX, communication.m_nRearPort2Code);
                break;
            case kRearRs485Com3:
                if (!bFirstIsSeven)
                    AddPortLines(IDS_RPT_REAR_RS485_COM3, communication.m_nRearPort1Code);
                break;
            case kBlankThenIrig:
            case kIrig:
                // This break leaves the switch, not the loop, and comes before the blank line so
                // that no empty row is added when IRIG is left out.
                if (bFirstIsSeven)
                    break;
                if (eLine == kBlankThenIrig)
                    m_pCurrentPage->AddBlankLine();
                m_pCurrentPage->AddSettingLine(CommunicationRules::IrigText(communication), IDS_RPT_REAR_IRIG);
                break;
            }
    }
    m_pCurrentPage->AddBlankLine();
    // Options 5 and 7 have the auxiliary RS485 line too but get no parameters, so the option
    // itself is tested rather than the presence of that line.
    if (cRearOption == '2' || cRearOption == '4' || cRearOption == '8')
    {
        const CSettingRangeTable& table = m_doc.GetRangeTable();
        // These values share one range row, and label n is the first label plus n, so the labels
        // have to be numbered consecutively.
        for (int n = 0; n < CCommunication::kParameters; ++n)
            m_pCurrentPage->AddSettingLine(
                table.FormatSettingValue(communication.m_anParameter[n], communication.m_index.m_anRow[0]),
                IDS_RPT_PARAMETER_1 + static_cast<unsigned>(n));
        for (int n = 0; n < CCommunication::kModeParameters; ++n)
            m_pCurrentPage->AddSettingLine(CommunicationRules::ModeText(communication, n),
                                           IDS_RPT_MODE_PARAMETER_1 + static_cast<unsigned>(n));
    }
    EndSection();
}

// Writes the profile in a fixed order: names and selectors, addresses, the numbers of
// kUcaNumberLines, then the IP address. The value texts come from UcaFields, except the
// authentication and IP address lines, which are made here.
void CSettingsReport::AddUcaCommunications()
{
    const CUCASettingsData& data = m_doc.m_ucaCommunication.m_data;
    // Takes the array by reference with its size in the type, so an array of another length does
    // not compile.
    auto selector = [](const uint16_t(&entries)[CUCASettingsData::kSelector])
    { return UcaFields::SelectorList(std::span<const uint16_t>(entries)); };
    // A bare pointer carries no length, so whatever is passed has to hold at least
    // kUcaAddressBytes bytes.
    auto address = [](const uint8_t* pBytes)
    { return UcaFields::HexByteList(std::span<const uint8_t>(pBytes, kUcaAddressBytes)); };

    BeginSection(kSectionUcaCommunications);
    m_pCurrentPage->AddSettingLine(UcaFields::ApTitleText(data), IDS_RPT_UCA_AP_TITLE);
    m_pCurrentPage->AddSettingLine(UcaFields::FieldText(data, UcaFields::kAeQualifier), IDS_RPT_UCA_AE_QUALIFIER);
    m_pCurrentPage->AddSettingLine(kUcaHiddenAuthentication, IDS_RPT_UCA_AUTHENTICATION);
    m_pCurrentPage->AddSettingLine(UcaFields::FieldText(data, UcaFields::kMechanismName), IDS_RPT_UCA_MECHANISM);
    m_pCurrentPage->AddSettingLine(selector(data.m_awPSelector), IDS_RPT_UCA_P_SELECTOR);
    m_pCurrentPage->AddSettingLine(selector(data.m_awSSelector), IDS_RPT_UCA_S_SELECTOR);
    m_pCurrentPage->AddSettingLine(selector(data.m_awTsapId), IDS_RPT_UCA_TSAP);
    m_pCurrentPage->AddSettingLine(selector(data.m_awNsap), IDS_RPT_UCA_NSAP);
    m_pCurrentPage->AddSettingLine(address(data.m_abMacAddress), IDS_RPT_UCA_MAC_ADDRESS);
    m_pCurrentPage->AddSettingLine(address(data.m_abGooseInAddress), IDS_RPT_UCA_GOOSE_IN);
    m_pCurrentPage->AddSettingLine(address(data.m_abGooseOutAddress), IDS_RPT_UCA_GOOSE_OUT);
    for (const CUcaNumberLine& line : kUcaNumberLines)
        m_pCurrentPage->AddSettingLine(UcaFields::FieldText(data, line.m_eField), line.m_eLabel);
    // The four parts are joined by spaces, not dots: 1, 2, 3 and 4 print as "1 2 3 4".
    m_pCurrentPage->AddSettingLine(FormatReportText("%d %d %d %d", data.m_abIpAddress[0], data.m_abIpAddress[1],
                                                    data.m_abIpAddress[2], data.m_abIpAddress[3]),
                                   IDS_RPT_UCA_IP_ADDRESS);
    EndSection();
}
