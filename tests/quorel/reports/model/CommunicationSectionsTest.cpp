// The settings report's sections of the communications and the UCA network profile: golden texts and the edge
// cases of the port decoding, the catalog's rear ports and the UCA value texts.
#include "SettingsReportGolden.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Builds a document for a KZR6100XSE on 5.41, renders the communications section or the UCA page
// as text and searches that text for exact lines. Tests change the catalog number and the stored
// codes in doc directly and render again, because the text is built from the document as it stands
// at the call. The communications section is chosen by a tick, the UCA page through the active
// page of a CReportSelection. Golden files hold both full layouts, while the searches pin single
// lines and edge cases.
struct CommSectionsFixture : SettingsGoldenFixture
{
    CommSectionsFixture()
    {
        doc.m_model.m_nRelayType = kKzr6100XSE;
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_communication.SetIndex();
    }

    std::string CommText() { return SectionText(SettingsTicks({kTickCommunications})); }
};

// One value line: the label padded to 41 columns.
std::string CommLine(const std::string& strLabel, const std::string& strValue)
{
    // The label may be at most 41 characters long: the subtraction is unsigned, so a longer one
    // would wrap to a huge blank count.
    return strLabel + std::string(41 - strLabel.size(), ' ') + strValue + "\r\n";
}

// The lines of the text after its header (from the first line that does not begin with "#").
std::string CommBody(const std::string& text)
{
    // The text must hold a header and a blank line after it. The search starts behind the line
    // break of the last header line, and adding 4 skips the two line breaks that form the blank
    // line.
    const size_t nLast = text.rfind("\r\n# ");
    const size_t nBody = text.find("\r\n\r\n", nLast + 2);
    return text.substr(nBody + 4);
}

// Rear port option '4': INCOM, RS485 and IRIG-B, the ten network parameters and the eight mode parameters.
TEST_F(CommSectionsFixture, CommunicationsWithEveryNetworkLine)
{
    doc.m_model.m_strCatalog = "830E1434-51110";
    doc.m_model.m_anTabState[kTabCommunication] = kDataFromRelay;
    CCommunication& comm = doc.m_communication;
    comm.m_nUnitAddress = 26;
    // In a port code the low hex digit picks the baud rate and the high digit the frame. 0x44
    // gives 9600 and None - 8 - 1; 0x41, used further down, keeps the high digit but gives 1200.
    comm.m_nFrontPortCode = 0x44;
    comm.m_nRearPort1Code = 0x33;
    comm.m_nRearPort2Code = 0xC6;
    comm.m_nIrigMode = 2;
    comm.m_anParameter[0] = 5;
    // Bit 2 belongs to Mode Parameter 3, so 0x0004 enables that one and leaves its neighbour 2
    // disabled.
    comm.m_dwModeParameters = 0x0004;
    ExpectGolden(SettingsTicks({kTickCommunications}), "CommunicationsRearOption4.txt");
    const std::string text = CommText();
    EXPECT_NE(text.find("\r\nUnit Address                             01A\r\n"), std::string::npos);
    EXPECT_NE(text.find("Front Port RS232 (or COM1)\r\n" + CommLine("  Baud Rate:", "9600") +
                        CommLine("  Frame", "None - 8 - 1")),
              std::string::npos)
        << text;
    // 0x33: 4800 and a frame code no table names.
    EXPECT_NE(text.find("Rear Port INCOM (AUX.)\r\n" + CommLine("  Baud Rate:", "4800") + "\r\nRear Port RS485"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\nMode Parameter 3                         Enable  \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nMode Parameter 2                         Disable  \r\n"), std::string::npos);
}

// One catalog number and the blocks it must bring. The character at index 7 selects the rear
// ports; with '2' and '8' there, a number that begins with 7 instead of 8 loses the IRIG-B line.
// The number "8" is too short to have that character and expects no rear port.
struct RearPortCase
{
    const char* m_pszCatalog;
    std::vector<std::string> m_ports; // the subtitles after the front port, in order
    bool m_bIrig;
    bool m_bNetwork;
};

TEST_F(CommSectionsFixture, RearPortsFollowTheCatalog)
{
    const RearPortCase cases[] = {
        {"830E1430-51110", {"Rear Port RS232 (COM2)"}, false, false},
        {"830E1431-51110", {"Rear Port RS232 (COM3)"}, false, false},
        {"830E1432-51110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)"}, true, true},
        {"730E1432-51110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)"}, false, true},
        {"830E1433-51110", {"Rear Port INCOM (AUX.)"}, true, false},
        {"830E1435-51110", {"Rear Port RS485 (AUX.)"}, false, false},
        {"830E1436-51110", {"Rear Port RS232 (COM2)", "Rear Port RS232 (COM3)"}, false, false},
        {"830E1437-51110", {"Rear Port RS485 (AUX.)"}, false, false},
        {"830E1438-51110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)", "Rear Port RS485 (COM3)"}, true, true},
        {"730E1438-51110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)"}, false, true},
        {"830E1439-51110", {}, false, false},
        {"8", {}, false, false},
    };
    for (const RearPortCase& c : cases)
    {
        doc.m_model.m_strCatalog = c.m_pszCatalog;
        const std::string text = CommText();
        std::vector<std::string> ports;
        // Restarting at nAt + 2 steps over the line break just matched but not over the one that
        // ends this line, so two adjacent subtitles are both found.
        for (size_t nAt = text.find("\r\nRear Port "); nAt != std::string::npos;
             nAt = text.find("\r\nRear Port ", nAt + 2))
        {
            const std::string line = text.substr(nAt + 2, text.find("\r\n", nAt + 2) - nAt - 2);
            // The IRIG-B line begins like a port subtitle but carries a value, so it stays out of
            // the list and is checked through m_bIrig.
            if (line.find("IRIG") == std::string::npos)
                ports.push_back(line);
        }
        EXPECT_EQ(ports, c.m_ports) << c.m_pszCatalog;
        EXPECT_EQ(text.find("Rear Port IRIG-B (AUX.)") != std::string::npos, c.m_bIrig) << c.m_pszCatalog;
        // The leading line break rules out Mode Parameter 1, and the blank after the digit rules
        // out Parameter 10.
        EXPECT_EQ(text.find("\r\nParameter 1 ") != std::string::npos, c.m_bNetwork) << c.m_pszCatalog;
        EXPECT_EQ(text.find("\r\nMode Parameter 8 ") != std::string::npos, c.m_bNetwork) << c.m_pszCatalog;
    }
    // Option '6': both rear blocks show the one rear port value.
    doc.m_model.m_strCatalog = "830E1436-51110";
    // The low digit 1 means 1200 baud. Option '6' has COM2 and COM3 as its rear blocks, and this
    // one code has to yield a 1200 line in each.
    doc.m_communication.m_nRearPort1Code = 0x41;
    const std::string body = CommBody(CommText());
    size_t nCount = 0;
    for (size_t nAt = body.find(" 1200\r\n"); nAt != std::string::npos; nAt = body.find(" 1200\r\n", nAt + 1))
        ++nCount;
    EXPECT_EQ(nCount, 2u) << body;
}

TEST_F(CommSectionsFixture, PortCodesOutsideTheTablesWriteNoLine)
{
    // Option '9' has no rear ports, so a baud rate or frame line could come only from the front
    // port. In 0x37 neither the 7 for the baud rate nor the 3 for the frame has an entry, whereas
    // the 6 of 0x26 below still decodes to 38400.
    doc.m_model.m_strCatalog = "830E1439-51110";
    doc.m_communication.m_nFrontPortCode = 0x37;
    const std::string body = CommBody(CommText());
    EXPECT_EQ(body.find("Baud Rate:"), std::string::npos) << body;
    EXPECT_EQ(body.find("Frame"), std::string::npos) << body;
    doc.m_communication.m_nFrontPortCode = 0x26;
    EXPECT_NE(CommBody(CommText()).find("38400"), std::string::npos);
    // An IRIG-B choice outside its three texts shows the placeholder.
    doc.m_model.m_strCatalog = "830E1433-51110";
    doc.m_communication.m_nIrigMode = 3;
    EXPECT_NE(CommText().find("\r\nRear Port IRIG-B (AUX.)                  ----\r\n"), std::string::npos);
}

void FillUcaSelector(uint16_t (&entries)[CUCASettingsData::kSelector], std::initializer_list<uint16_t> values)
{
    // Clearing the whole array first removes what an earlier fill left behind. The copy does not
    // check the length, so values may hold at most kSelector entries.
    std::fill(std::begin(entries), std::end(entries), uint16_t{0});
    std::copy(values.begin(), values.end(), entries);
}

TEST_F(CommSectionsFixture, UcaCommunications)
{
    doc.m_model.m_strCatalog = "830E1432-51110";
    CUCASettingsData& data = doc.m_ucaCommunication.m_data;
    const char* pszTitle = "FEEDER7";
    for (size_t n = 0; n < std::strlen(pszTitle); ++n)
        data.m_anApTitle[n] = pszTitle[n];
    data.m_anApTitle[std::strlen(pszTitle)] = 0;
    data.m_nAeQualifier = -3;
    data.m_nMechanismName = 42;
    std::strcpy(data.m_szAuthentication, "secret");
    // A value above 255 ends a selector, while zeros count as bytes: {0, 0, 0, 1, 256} prints 00
    // 00 00 01, and {256, 1} prints nothing although a 1 follows.
    FillUcaSelector(data.m_awPSelector, {0, 0, 0, 1, 256});
    FillUcaSelector(data.m_awSSelector, {256, 1});
    FillUcaSelector(data.m_awTsapId, {0xAB, 0x10, 0x0F, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    FillUcaSelector(data.m_awNsap, {0x49, 256});
    const uint8_t mac[] = {0x00, 0x1A, 0xFF, 0x10, 0x0B, 0x80};
    std::copy(std::begin(mac), std::end(mac), data.m_abMacAddress);
    data.m_abGooseInAddress[0] = 0x01;
    data.m_abGooseOutAddress[5] = 0xC4;
    data.m_dwEsInterval = 30;
    data.m_dwAckTime = 0xFFFFFFFF;
    data.m_nBufferPoolSize = 64;
    const uint8_t ip[] = {192, 168, 1, 250};
    std::copy(std::begin(ip), std::end(ip), data.m_abIpAddress);
    // The UCA page's own report, which needs no UCA option.
    CReportSelection selection;
    selection.m_eActivePage = ESettingsReportPage::kUcaCommunications;
    ExpectGolden(selection, "UcaCommunications.txt");
    const std::string text = SectionText(selection);
    EXPECT_NE(text.find("\r\nLocal P - Selector                       00 00 00 01 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nLocal S - Selector                       \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nLocal MAC Address                        00 1a ff 10 0b 80 \r\n"), std::string::npos);
    // Eight asterisks stand for the six letters of the stored word, so the printed line does not
    // give away its length.
    EXPECT_NE(text.find("\r\nAuthentication Name                      ********\r\n"), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_NE(text.find("\r\nIP Network Address                       192 168 1 250\r\n"), std::string::npos);
    // An empty authentication prints the same eight asterisks.
    data.m_szAuthentication[0] = '\0';
    EXPECT_NE(SectionText(selection).find("********"), std::string::npos);
}

// Mended: the unsigned values printed as signed numbers ("-1" for an ES interval of 4294967295). Each line now
// reads as the UCA page shows the value: the times and the mechanism name unsigned, the sizes and counts signed.
TEST_F(CommSectionsFixture, UcaNumbersPrintAsThePageShowsThem)
{
    doc.m_model.m_strCatalog = "830E1432-51110";
    CReportSelection selection;
    selection.m_eActivePage = ESettingsReportPage::kUcaCommunications;
    CUCASettingsData& data = doc.m_ucaCommunication.m_data;
    struct CUnsignedLine
    {
        const char* m_pszLabel;
        uint32_t* m_pValue;
    };
    const CUnsignedLine unsignedLines[] = {
        {"ES Interval", &data.m_dwEsInterval},        {"CLNP Lifetime", &data.m_dwClnpLifetime},
        {"TP Ack Time", &data.m_dwAckTime},           {"TP Inactivity Time", &data.m_dwInactivityTime},
        {"TP Transit Delay", &data.m_dwTransitDelay},
    };
    // The values straddle the sign bit: 2147483647 prints alike signed and unsigned, whereas
    // 2147483648 and 4294967295 would turn negative as signed 32-bit numbers.
    const std::pair<uint32_t, const char*> values[] = {
        {0u, "0"}, {30u, "30"}, {2147483647u, "2147483647"}, {2147483648u, "2147483648"}, {4294967295u, "4294967295"},
    };
    for (const auto& [value, pszText] : values)
    {
        for (const CUnsignedLine& line : unsignedLines)
            *line.m_pValue = value;
        // The mechanism name gets the bit pattern unchanged instead of being written through a
        // uint32_t pointer like the others, so the field must be four bytes wide.
        std::memcpy(&data.m_nMechanismName, &value, sizeof value);
        data.m_nAeQualifier = -3;
        data.m_nMaxRetrans = -1;
        const std::string text = SectionText(selection);
        // CommLine brings the closing line break into the search, so 30 cannot match a longer
        // number that begins with it.
        for (const CUnsignedLine& line : unsignedLines)
            EXPECT_NE(text.find("\r\n" + CommLine(line.m_pszLabel, pszText)), std::string::npos)
                << line.m_pszLabel << " " << pszText << "\n"
                << text;
        EXPECT_NE(text.find("\r\n" + CommLine("Mechanism Name", pszText)), std::string::npos) << pszText;
        // The signed values stay signed.
        EXPECT_NE(text.find("\r\n" + CommLine("AE Qualifier", "-3")), std::string::npos);
        EXPECT_NE(text.find("\r\n" + CommLine("TP MAX Retrans", "-1")), std::string::npos);
    }
}
} // namespace
