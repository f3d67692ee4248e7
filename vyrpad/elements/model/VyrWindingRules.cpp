/*
 * Builds and runs the overcurrent cells of one winding, with one set of code for all three
 * windings. The winding number picks the control ids, the pickup rows, the block of values in the
 * settings copy and the digit in the labels. SetupCells adds the cells in a fixed order that the
 * id tables and the rules both depend on. Three curves have rules of their own: 51P governs the
 * 50P and 150P cells, 51N governs 50N and 150N, and 46 stands alone. CopyValuesTo returns this
 * winding's values and leaves the other windings of the caller's group untouched.
 */
#include "VyrWindingRules.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>
#include <array>

namespace vyr
{
namespace
{
using W = CVyrSettings;

// Value and label ids of each winding's template, in cell order.
constexpr CWindingCellIds kWinding1Ids[] = {
    {1171, 2905}, {1173, 1172}, {1175, 1174}, {1177, 1176}, {1179, 1178}, {1181, 1180}, {1183, 1182}, {1185, 1184},
    {1187, 1186}, {1204, 1203}, {1206, 1205}, {1208, 1207}, {1189, 1188}, {1191, 1190}, {1193, 1192}, {1195, 1194},
    {1197, 1196}, {1199, 1198}, {1200, 1254}, {1201, 1255}, {1202, 1256}, {1210, 1209},
};
// Listed in full because a label id cannot be worked out from its value id: cell 5 pairs 1221 with
// 1220, cell 6 pairs 1222 with 1223. There are 23 entries against winding 1's 22, as Disturb takes
// the place before the last.
constexpr CWindingCellIds kWinding2Ids[] = {
    {1211, 2906}, {1213, 1212}, {1215, 1214}, {1217, 1216}, {1219, 1218}, {1221, 1220}, {1222, 1223}, {1225, 1224},
    {1227, 1226}, {1247, 1246}, {1249, 1248}, {1251, 1250}, {1229, 1228}, {1231, 1230}, {1233, 1232}, {1235, 1234},
    {1237, 1236}, {1239, 1238}, {1241, 1240}, {1242, 1243}, {1244, 1245}, {1257, 1303}, {1253, 1252},
};
// The 51P and 51N curve cells, 0 and 12, have no label id, so SetLabelText would do nothing for
// them.
constexpr CWindingCellIds kWinding3Ids[] = {
    {1258, 0},    {1260, 1259}, {1262, 1261}, {1264, 1263}, {1266, 1265}, {1268, 1267}, {1270, 1269}, {1272, 1271},
    {1274, 1273}, {1294, 1293}, {1296, 1295}, {1298, 1297}, {1276, 0},    {1278, 1277}, {1280, 1279}, {1282, 1281},
    {1284, 1283}, {1286, 1285}, {1288, 1287}, {1290, 1289}, {1292, 1291}, {1301, 1302}, {1300, 1299},
};

// The index entries of a winding's pickups, whose rows follow the winding's range and one-ampere flags.
struct CPickupEntries
{
    // Serves the 46 pickup as well as the 51P pickup.
    int m_nPhase;
    int m_nNeutral;
};
constexpr CPickupEntries kPickupEntries[] = {
    {W::kIx51PPickupW1, W::kIx51NPickupW1},
    {W::kIx51PPickupW2, W::kIx51NPickupW2},
    {W::kIx51PPickupW3, W::kIx51NPickupW3},
};

constexpr int32_t kRowTimeDial = 31, kRowTimeDelay = 32, kRowPickupX = 13, kRowInstantaneousDial = 12,
                  kRowInstantaneousDelay = 14, kRowWinding2Delay = 34, kRowLevelDetect = 62, kRowDisturb = 43;

// The winding's block of 26 values, in record order.
template <class TSettings> auto* Block(TSettings& s, int nWinding)
{
    // A number other than 1 or 2 leads to winding 3. Const settings give a const pointer, which
    // lets CopyValuesTo read the source and write the target through the same function.
    return nWinding == 1 ? s.m_alWinding1 : nWinding == 2 ? s.m_alWinding2 : s.m_alWinding3;
}

} // namespace

std::string WindingText(const char* szText, int nWinding)
{
    // "51P-# Pickup Amp" with winding 2 becomes "51P-2 Pickup Amp". Adding the number to '0' works
    // for a single digit.
    std::string text = szText;
    std::replace(text.begin(), text.end(), '#', static_cast<char>('0' + nWinding));
    return text;
}

std::span<const CWindingCellIds> WindingCellIds(int nWinding)
{
    switch (nWinding)
    {
    case 1:
        return kWinding1Ids;
    case 2:
        return kWinding2Ids;
    default:
        return kWinding3Ids;
    }
}

// The clamp turns 0 into 1 and 7 into 3, which keeps the kPickupEntries[n - 1] lookup in
// SetupCells within its three entries.
CVyrWindingRules::CVyrWindingRules(const CVyrSettings& group, bool bThreeWindings, int nWinding)
    : CVyrElementModel(group, bThreeWindings), m_nWinding(std::clamp(nWinding, 1, 3))
{
}

void CVyrWindingRules::SetupCells()
{
    CVyrSettings& s = m_settings;
    // Names with W:: are offsets into this block, names without it are cell numbers. They differ
    // because a time dial and its delay are two values but one cell: 21 cells plus 5 delays make
    // the 26 values.
    int32_t* b = Block(s, m_nWinding);
    const int n = m_nWinding;
    const bool bUser = s.m_bUserCurves != 0;
    const auto timeCurves = CVyrSettings::GetTimeOvercurrentCurves(bUser);
    const auto instCurves = CVyrSettings::GetInstantaneousCurves(bUser);
    const auto enables = CVyrSettings::GetEnableChoices();
    const std::span<const char* const> none;
    const CPickupEntries& entries = kPickupEntries[n - 1];
    const int32_t phaseRow = s.m_index.m_anRow[entries.m_nPhase];
    const int32_t neutralRow = s.m_index.m_anRow[entries.m_nNeutral];
    const std::span<const CWindingCellIds> ids = WindingCellIds(n);

    const std::string curve = LoadVyrString(IDS_SELECT_CURVE), pickup = LoadVyrString(IDS_SELECT_PICKUP_AMP),
                      dial = LoadVyrString(IDS_SELECT_TIME_DIAL_DELAY), pickupX = LoadVyrString(IDS_SELECT_PICKUP_X),
                      delay = LoadVyrString(IDS_SELECT_TIME_DELAY);
    auto add = [&](int32_t* value, int32_t* second, int32_t row, int32_t secondRow,
                   std::span<const char* const> choices, const std::string& caption, const char* label)
    {
        // The count of cells added so far is the position of the new one, so the order of the
        // calls decides which control ids a cell gets. A call moved or left out would shift the
        // ids of those after it.
        const CWindingCellIds& id = ids[static_cast<size_t>(GetCellCount())];
        AddCell(
            {value, second, row, secondRow, choices, caption, "", WindingText(label, n), "", id.m_nValue, id.m_nLabel});
    };
    add(&b[W::k51PCurve], nullptr, 0, 0, timeCurves, curve, "51P-# Curve Select");
    // Both pointers name the pickup itself: the second form shows the same value under the OA
    // rating's caption and label.
    AddCell({&b[W::k51PPickup], &b[W::k51PPickup], phaseRow, phaseRow, none, pickup,
             WindingText("Select OA-# Rating Amp", n), WindingText("51P-# Pickup Amp", n),
             WindingText("OA-# Rating Amp", n), ids[k51PPickup].m_nValue, ids[k51PPickup].m_nLabel});
    add(&b[W::k51PTimeDial], &b[W::k51PDelay], kRowTimeDial, kRowTimeDelay, none, dial, "51P-# Time Dial/Delay");
    add(&b[W::k50PCurve], nullptr, 0, 0, instCurves, curve, "50P-# Curve Select");
    add(&b[W::k50PPickupX], nullptr, kRowPickupX, 0, none, pickupX, "50P-# PickupX");
    add(&b[W::k50PTimeDial], &b[W::k50PDelay], kRowInstantaneousDial, kRowInstantaneousDelay, none, dial,
        "50P-# Time Dial/Delay");
    add(&b[W::k150PCurve], nullptr, 0, 0, enables, curve, "150P-# Curve Select");
    add(&b[W::k150PPickupX], nullptr, kRowPickupX, 0, none, pickupX, "150P-# PickupX");
    add(&b[W::k150PTimeDelay], nullptr, n == 2 ? kRowWinding2Delay : kRowInstantaneousDelay, 0, none, delay,
        "150P-# Time Delay");
    add(&b[W::k46Curve], nullptr, 0, 0, timeCurves, curve, "46-# Curve Select");
    add(&b[W::k46Pickup], nullptr, phaseRow, 0, none, pickup, "46-# Pickup Amp");
    add(&b[W::k46TimeDial], &b[W::k46Delay], kRowTimeDial, kRowTimeDelay, none, dial, "46-# Time Dial/Delay");
    add(&b[W::k51NCurve], nullptr, 0, 0, timeCurves, curve, "51N-# Curve Select");
    // Winding 2's neutral elements are its ground elements.
    if (n == 2)
        AddCell({&b[W::k51NPickup], nullptr, neutralRow, 0, none, pickup, "", LoadVyrString(IDS_51G2_PICKUP_AMP), "",
                 ids[k51NPickup].m_nValue, ids[k51NPickup].m_nLabel});
    else
        add(&b[W::k51NPickup], nullptr, neutralRow, 0, none, pickup, "51N-# Pickup Amp");
    add(&b[W::k51NTimeDial], &b[W::k51NDelay], kRowTimeDial, kRowTimeDelay, none, dial, "51N-# Time Dial/Delay");
    add(&b[W::k50NCurve], nullptr, 0, 0, instCurves, curve, "50N-# Curve Select");
    add(&b[W::k50NPickupX], nullptr, kRowPickupX, 0, none, pickupX, "50N-# PickupX");
    add(&b[W::k50NTimeDial], &b[W::k50NDelay], kRowInstantaneousDial, kRowInstantaneousDelay, none, dial,
        "50N-# Time Dial/Delay");
    add(&b[W::k150NCurve], nullptr, 0, 0, enables, curve, "150N-# Curve Select");
    add(&b[W::k150NPickupX], nullptr, kRowPickupX, 0, none, pickupX, "150N-# PickupX");
    add(&b[W::k150NTimeDelay], nullptr, kRowInstantaneousDelay, 0, none, delay, "150N-# Time Delay");
    int32_t* levelDetect = n == 1   ? &s.m_lLevelDetect1PickupX
                           : n == 2 ? &s.m_lLevelDetect2PickupX
                                    : &s.m_lLevelDetect3PickupX;
    // Disturb goes in before Level Detect to match the id tables. Level Detect lands at cell 21 on
    // winding 1 and at cell 22 on the others, in each case the last one, which SetSpecial relies
    // on.
    if (n != 1)
        add(n == 2 ? &s.m_lDisturb2PickupX : &s.m_lDisturb3PickupX, nullptr, kRowDisturb, 0, none, pickupX,
            "Disturb-# PickupX");
    add(levelDetect, nullptr, kRowLevelDetect, 0, none, pickupX, "Level Detect-# PickupX");
    // The row's maximum stands for a disabled level detector.
    SetSpecial(GetCellCount() - 1, LoadVyrString(IDS_CHOICE_DISABLE));
}

void CVyrWindingRules::OnValueShown(int nCell)
{
    switch (nCell)
    {
    case k51PCurve:
        UpdateBy51PCurve();
        break;
    case k50PCurve:
        UpdateByInstantaneousCurve(k50PCurve);
        break;
    case k150PEnable:
        UpdateByEnable(k150PEnable);
        break;
    case k46Curve:
        UpdateBy46Curve();
        break;
    case k51NCurve:
        UpdateBy51NCurve();
        break;
    case k50NCurve:
        UpdateByInstantaneousCurve(k50NCurve);
        break;
    case k150NEnable:
        UpdateByEnable(k150NEnable);
        break;
    default:
        break;
    }
}

void CVyrWindingRules::UpdateBy51PCurve()
{
    const int32_t curve = ValueOf(k51PCurve);
    if (curve == kTimeCurveDisable)
    {
        // The pickup stays editable as the winding's OA rating.
        UseSecond(k51PPickup, true);
        SetLabelText(k51PPickup, WindingText("OA-# Rating Amp", m_nWinding));
        // Cells 2 to 8, so 50P and 150P go off with 51P; the 46 and neutral cells are left to
        // their own curves.
        EnableCells(k51PTimeDial, k150PDelay, false);
        return;
    }
    SetLabelText(k51PPickup, "Pickup Amp");
    // Shows the 50P curve and 150P enable cells again, whose rules then cut back what was just
    // enabled. With 50P curve 1, cells 4 and 5 come on and the time dial, cell 5, goes off again.
    EnableAndShowCells(k51PTimeDial, k150PDelay);
    UseSecond(k51PPickup, false);
    UseSecond(k51PTimeDial, curve == kTimeCurveDefiniteTime);
}

void CVyrWindingRules::UpdateBy46Curve()
{
    const int32_t curve = ValueOf(k46Curve);
    const bool bDisabled = curve == kTimeCurveDisable;
    // Setting the flags is enough here, since neither the pickup nor the time dial has a rule to
    // run.
    EnableCells(k46Pickup, k46TimeDial, !bDisabled);
    UseSecond(k46TimeDial, !bDisabled && curve == kTimeCurveDefiniteTime);
}

void CVyrWindingRules::UpdateBy51NCurve()
{
    const int32_t curve = ValueOf(k51NCurve);
    if (curve == kTimeCurveDisable)
    {
        // Starts at the pickup, cell 13, where the 51P rule starts after it: the neutral pickup
        // has no rating to stand for and so does not stay editable. 50N and 150N go off with it.
        EnableCells(k51NPickup, k150NDelay, false);
        UseSecond(k51NTimeDial, false);
        return;
    }
    EnableAndShowCells(k51NPickup, k150NDelay);
    UseSecond(k51NTimeDial, curve == kTimeCurveDefiniteTime);
}

void CVyrWindingRules::CopyValuesTo(CVyrSettings& group) const
{
    const CVyrSettings& s = m_settings;
    const int32_t* from = Block(s, m_nWinding);
    // Takes in both values of the dial and delay pairs, so the one not on show is kept as well.
    std::copy(from, from + CVyrSettings::kWindingValues, Block(group, m_nWinding));
    // The Level Detect and Disturb pickups lie outside the block and have to be copied by name;
    // winding 1 has no Disturb cell.
    switch (m_nWinding)
    {
    case 1:
        group.m_lLevelDetect1PickupX = s.m_lLevelDetect1PickupX;
        break;
    case 2:
        group.m_lDisturb2PickupX = s.m_lDisturb2PickupX;
        group.m_lLevelDetect2PickupX = s.m_lLevelDetect2PickupX;
        break;
    default:
        group.m_lDisturb3PickupX = s.m_lDisturb3PickupX;
        group.m_lLevelDetect3PickupX = s.m_lLevelDetect3PickupX;
        break;
    }
}
} // namespace vyr
