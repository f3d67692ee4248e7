/*
 * Checks how a load record and its relay context become the contents of the load window, and how
 * sensitive-earth readings replace the zero-sequence current. Tests change the shared record and
 * context and then build a screen, which is asked by control ID for text, enabled and shown state.
 * An empty answer means that the screen leaves the control as it is, so it is kept apart from a
 * withdrawn or hidden one. Relay type, firmware, catalog and VT connection together decide what
 * the zero-sequence and bus rows show.
 */
#include "quorel/monitor/model/LoadValuesScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/records/MeteringLoad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
constexpr const char* kWithdrawn = "- - - -  ";

// Starts from a cleared record and a wye relay with full metering, so a test sets only what it is
// about.
struct LoadScreenFixture : testing::Test
{
    LoadScreenFixture()
    {
        ClearLoadValues(load, 2, 0);
        context.m_nRelayType = 2;
        context.m_fFirmware = 5.41f;
        context.m_strCatalog = "930E0212-61110";
    }
    // Builds a new screen from the current record and context. Changes made afterwards do not
    // reach a screen already returned.
    CMonitorScreen Screen() const { return LoadValuesScreen(load, context); }

    CMeteringLoad load;
    CLoadScreenContext context;
};

TEST_F(LoadScreenFixture, OffLineEveryValueIsZeroAndThePowerFactorLags)
{
    const CMonitorScreen screen = Screen();
    EXPECT_EQ(screen.GetCaption(), "Load Values (Wye Connected)");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_IA), "0  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_KVAN), "0.00  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_KW), "0  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_FREQUENCY), "0.00  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_SENSE), "Lagging");
}

TEST_F(LoadScreenFixture, ValuesCarryTheirFormats)
{
    load.m_IA = 100;
    load.m_IAAngle = 359;
    load.m_kVAN = 7.2f;
    load.m_kWA = -1;
    load.m_Frequency = 60.0f;
    load.m_PowerFactor = 0.95f;
    load.m_Leading = 1;
    const CMonitorScreen screen = Screen();
    EXPECT_EQ(screen.TextOf(IDC_LOAD_IA), "100  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_IA_ANGLE), "359  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_KVAN), "7.20  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_KW), "-1  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_FREQUENCY), "60.00  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_POWER_FACTOR), "0.95  ");
    EXPECT_EQ(screen.TextOf(IDC_LOAD_SENSE), "Leading");
}

TEST_F(LoadScreenFixture, FlagsSevenAreDeltaLineToLineAndMegaUnits)
{
    // Sets the three lowest bits together. Bit 0 alone already gives delta in the other tests; the
    // captions below show the line-to-line names and mega units.
    load.m_Flags = 0x07;
    // A phase value is set although it must not appear: the withdrawn text has to win over a real
    // reading, while the total of 15 stays.
    load.m_kWA = 5;
    load.m_kW3P = 15;
    load.m_kVARHr3P = 7;
    const CMonitorScreen screen = Screen();
    EXPECT_EQ(screen.GetCaption(), "Load Values (Delta Connected)");
    EXPECT_EQ(screen.TextOf(3427), "kVAB (UL12)");
    EXPECT_EQ(screen.TextOf(3428), "kVBC (UL23)");
    EXPECT_EQ(screen.TextOf(3429), "kVCA (UL31)");
    EXPECT_EQ(screen.TextOf(3441), "MegaWatt-Hours");
    EXPECT_EQ(screen.TextOf(3445), "MWHr-3P");
    EXPECT_EQ(screen.TextOf(3455), "MVARHr-3P");
    for (int nID : {2328, 2329, 2330, 2332, 2333, 2334, 2344, 2345, 2346, 2348, 2349, 2350})
    {
        EXPECT_EQ(screen.TextOf(nID), kWithdrawn) << nID;
        EXPECT_EQ(screen.EnabledOf(nID), false) << nID;
    }
    EXPECT_EQ(screen.EnabledOf(3434), false);
    EXPECT_EQ(screen.TextOf(2331), "15  ");
    EXPECT_EQ(screen.TextOf(2351), "7  ");
    EXPECT_EQ(screen.EnabledOf(2331), true);
    EXPECT_EQ(screen.ShownOf(IDC_LOAD_SENSE), true);
}

TEST_F(LoadScreenFixture, ACurrentOnlyRelayShowsTheCurrentRowsAlone)
{
    context.m_strCatalog = "737V0411-51110";
    load.m_IA = 12;
    load.m_Flags = 0x01;
    const CMonitorScreen screen = Screen();
    EXPECT_EQ(screen.TextOf(IDC_LOAD_IA), "12  ");
    // No caption is given at all, even with the delta flag set, unlike the demand screen.
    EXPECT_FALSE(screen.GetCaption()) << "the caption keeps its text";
    for (int nID : {2307, 2311, 2312, 2321, 2326, 2328, 2335, 2344, 2351, 2354, 2355})
    {
        EXPECT_EQ(screen.TextOf(nID), kWithdrawn) << nID;
        EXPECT_EQ(screen.EnabledOf(nID), false) << nID;
    }
    EXPECT_EQ(screen.EnabledOf(3440), false);
    EXPECT_EQ(screen.EnabledOf(3458), false);
    EXPECT_EQ(screen.ShownOf(IDC_LOAD_SENSE), false);
    EXPECT_FALSE(screen.TextOf(IDC_LOAD_3KV0)) << "the 3kV0 and Vbus rows keep their state";
    EXPECT_FALSE(screen.TextOf(IDC_LOAD_VBUS));
}

// The zero-sequence and bus rows by relay type, firmware and VT connection.
TEST_F(LoadScreenFixture, ZeroSequenceAndBusRows)
{
    // The two sources differ in value and angle, 1.50 at 30 and 2.25 at 45, so the text shows
    // which one feeds the 3kV0 row.
    load.m_3kV0 = 1.5f;
    load.m_3kV0Angle = 30;
    load.m_kVAux = 2.25f;
    load.m_kVAuxAngle = 45;
    struct CRow
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        int m_nVT;
        // nullopt means that the screen must give no text for the control, not that the text is
        // empty.
        std::optional<std::string> m_3kV0, m_3kV0Angle, m_Vbus;
        bool m_bVbusShown, m_b3kV0Shown;
    };
    // The type 5 rows show the spread: VT connection 3 zeroes 3kV0, connection 0 shows the
    // measured 1.50, and special firmware puts the auxiliary 2.25 in the 3kV0 row and hides Vbus.
    const CRow rows[] = {
        {5, 5.41f, false, 3, "0.00  ", "0  ", "2.25  ", true, true},
        {5, 5.41f, false, 0, "1.50  ", "30  ", "2.25  ", true, true},
        {4, 5.41f, false, 4, "2.25  ", "45  ", std::nullopt, false, true},
        {2, 4.1f, false, 1, "1.50  ", "30  ", std::nullopt, false, true},
        {2, 4.1f, false, 7, std::nullopt, std::nullopt, std::nullopt, false, true},
        {4, 3.0f, false, 0, "2.25  ", "45  ", std::nullopt, false, true},
        {5, 5.41f, true, 0, "2.25  ", "45  ", std::nullopt, false, true},
        {1, 5.41f, false, 0, "1.50  ", "30  ", std::nullopt, false, false},
        {7, 5.41f, false, 0, "1.50  ", "30  ", std::nullopt, false, false},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.m_nType << " firmware " << row.m_fFirmware << " VT "
                                        << row.m_nVT << (row.m_bSpecial ? " special" : ""));
        // All four context fields are set for every row, so nothing carries over from the row
        // before.
        context.m_nRelayType = row.m_nType;
        context.m_fFirmware = row.m_fFirmware;
        context.m_bSpecialFirmware = row.m_bSpecial;
        context.m_nVTConnection = row.m_nVT;
        const CMonitorScreen screen = Screen();
        EXPECT_EQ(screen.TextOf(IDC_LOAD_3KV0), row.m_3kV0);
        EXPECT_EQ(screen.TextOf(IDC_LOAD_3KV0_ANGLE), row.m_3kV0Angle);
        EXPECT_EQ(screen.TextOf(IDC_LOAD_VBUS), row.m_Vbus);
        EXPECT_EQ(screen.ShownOf(IDC_LOAD_VBUS), row.m_bVbusShown);
        // No instruction counts as shown here, whereas Vbus above must be given an explicit state
        // in every row.
        EXPECT_EQ(screen.ShownOf(IDC_LOAD_3KV0).value_or(true), row.m_b3kV0Shown);
    }
}

TEST_F(LoadScreenFixture, OlderFirmwareNamesTheAuxiliaryRowByRelayType)
{
    context.m_fFirmware = 3.0f;
    context.m_nRelayType = 4;
    // For type 4 the caption is enabled when 930E is followed by 4 or 6. The last entry has no
    // fifth character and has to give false without reading past its end.
    for (const auto& [catalog, bEnabled] : {std::pair{"930E4212-61110", true},
                                            {"930E6212-61110", true},
                                            {"930E3212-61110", false},
                                            {"930F4212-61110", false},
                                            {"930E", false}})
    {
        context.m_strCatalog = catalog;
        const CMonitorScreen screen = Screen();
        EXPECT_EQ(screen.TextOf(IDC_LOAD_3KV0_CAPTION), "3kV0") << catalog;
        EXPECT_EQ(screen.EnabledOf(IDC_LOAD_3KV0_CAPTION), bEnabled) << catalog;
    }
    context.m_nRelayType = 5;
    EXPECT_EQ(Screen().TextOf(IDC_LOAD_3KV0_CAPTION), "kVbus");
    context.m_nRelayType = 2;
    EXPECT_EQ(Screen().TextOf(IDC_LOAD_3KV0_CAPTION), "");
    // Type 2 gets an empty caption and its value is hidden too, so no unnamed number is left in
    // the window.
    EXPECT_EQ(Screen().ShownOf(IDC_LOAD_3KV0), false);
}

TEST(SensitiveEarthTest, AZeroSequenceCurrentTakesTheSensitiveEarthValues)
{
    struct CRow
    {
        int m_nType;
        int32_t m_lI0;
        int m_nRatio;
        int32_t m_lI0Shown, m_lAngleShown;
    };
    // For types 3 and 4 the limit is half the ratio, 50 for a ratio of 100. Below it the angle
    // becomes 45; at 50 nothing changes. The current is replaced only when it is 0: 7.9 / 3 is
    // about 2.63, and the fraction is dropped to give 2.
    const CRow rows[] = {
        {3, 0, 100, 2, 45},   // 7.9 A divided by 3
        {4, 0, 100, 2, 45},   //
        {1, 0, 100, 0, 10},   // not a sensitive-earth relay
        {3, 40, 100, 40, 45}, // below half the ratio: the angle only
        {3, 50, 100, 50, 10}, // half the ratio: unchanged
    };
    for (const CRow& row : rows)
    {
        // A new record for each row, because ApplySensitiveEarth changes the record it is given.
        CMeteringLoad load;
        load.m_I0 = row.m_lI0;
        load.m_I0Angle = 10;
        load.m_SEAmps = 7.9f;
        load.m_SEAngle = 45;
        ApplySensitiveEarth(load, row.m_nType, row.m_nRatio);
        EXPECT_EQ(load.m_I0, row.m_lI0Shown) << row.m_nType << " I0 " << row.m_lI0;
        EXPECT_EQ(load.m_I0Angle, row.m_lAngleShown) << row.m_nType << " I0 " << row.m_lI0;
    }
}
} // namespace
