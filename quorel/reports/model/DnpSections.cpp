// The settings report's DNP section: the DNP 3.0 parameters with the DNP page's choice lists and range rows, and
// the point map.
#include "ReportFormat.h"
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/settings/model/DnpPage.h"
#include "quorel/shell/QuorelDoc.h"

#include <iterator>

namespace
{
// The report's label of each parameter, by its position in the parameter block.
constexpr EReportString kDnpParameterLabels[] = {
    IDS_RPT_DNP_UNSOLICITED,       IDS_RPT_DNP_CONFIRM_TIMEOUT,       IDS_RPT_DNP_RESPONSE_DELAY,
    IDS_RPT_DNP_RESPONSE_ADDRESS,  IDS_RPT_DNP_EVENT_1_COUNT,         IDS_RPT_DNP_EVENT_1_TIMEOUT,
    IDS_RPT_DNP_EVENT_2_COUNT,     IDS_RPT_DNP_EVENT_2_TIMEOUT,       IDS_RPT_DNP_EVENT_3_COUNT,
    IDS_RPT_DNP_EVENT_3_TIMEOUT,   IDS_RPT_DNP_LOAD_CURRENT_DB,       IDS_RPT_DNP_LOAD_VOLTAGE_DB,
    IDS_RPT_DNP_SEQ_CURRENT_DB,    IDS_RPT_DNP_SEQ_VOLTAGE_DB,        IDS_RPT_DNP_WATTS_DB,
    IDS_RPT_DNP_VARS_DB,           IDS_RPT_DNP_POWER_FACTOR_DB,       IDS_RPT_DNP_BIDEF_VARIATION,
    IDS_RPT_DNP_BIDEF_CHANGE,      IDS_RPT_DNP_COUNTER_VARIATION,     IDS_RPT_DNP_FROZEN_COUNTER,
    IDS_RPT_DNP_COUNTER_CHANGE,    IDS_RPT_DNP_FROZEN_COUNTER_CHANGE, IDS_RPT_DNP_ANALOG_VAR,
    IDS_RPT_DNP_ANALOG_CHANGE_VAR, IDS_RPT_DNP_DEADBAND_VARIATION,    IDS_RPT_DNP_ANALOG_OUT_STATUS,
};
// This catches a missing or surplus label when the parameter block changes size. It cannot catch
// two labels in the wrong order, so that has to be checked by hand against the positions.
static_assert(std::size(kDnpParameterLabels) == CDNPParameters::kParams);

// The spacing belongs to the format in AddDnpPointMap: its fixed columns take 4 + 13 + 10 + 16
// characters and 6 spaces, so the variable name starts in column 50, where its heading starts too.
// Change both together.
constexpr const char* kDnpPointMapHeading = "Dnp Type     New Pnt#  Old Pnt#    Class Type    Variable Name ";
// A point whose variable name holds this keeps a point number free and is not listed.
constexpr const char* kDnpUnusedPoint = "NONE";
} // namespace

void CSettingsReport::AddDnpSettings()
{
    BeginSection(kSectionDnp);
    m_pCurrentPage->AddBlankLine();
    AddDnpParameters();
    m_pCurrentPage->AddBlankLine();
    AddDnpPointMap();
    EndSection();
}

// Lines come out in the order of DnpFields(), not in the order of the parameter block. The field's
// position ties the value to its label.
void CSettingsReport::AddDnpParameters()
{
    const CDNPParameters& dnp = m_doc.m_dnpParameters;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    AddSubTitle(IDS_RPT_DNP_PARAMETERS, 0);
    for (const CDnpField& field : DnpFields())
    {
        // The position is used unchecked here and in the label table, so it must lie between 0 and
        // kParams - 1.
        const int32_t lValue = dnp.m_nParams[field.m_nPosition];
        std::string strValue;
        // A field with a choice list shows the list's text. A numeric field needs a range entry
        // within m_nRangeRows; without one it shows a question mark, as there is no row to format
        // it by.
        if (field.m_nList != kDnpNumber)
            strValue = DnpChoiceText(field.m_nList, lValue);
        else if (field.m_nRangeEntry >= 0 && field.m_nRangeEntry < CDNPParameters::kRangeRows)
            strValue = table.FormatSettingValue(lValue, dnp.m_nRangeRows[field.m_nRangeEntry]);
        else
            strValue = "?";
        m_pCurrentPage->AddSettingLine(strValue, kDnpParameterLabels[field.m_nPosition]);
    }
}

void CSettingsReport::AddDnpPointMap()
{
    const CDNPParameters& dnp = m_doc.m_dnpParameters;
    AddSubTitle(IDS_RPT_DNP_POINT_MAP, 0);
    m_pCurrentPage->AddLine(kDnpPointMapHeading);
    m_pCurrentPage->AddLine("\r\n");
    for (const CPointMapData::CList& list : dnp.m_aMappedList)
    {
        // New numbers start again at 0 in each list.
        long lNewPoint = 0;
        for (const CPointMapData& point : list)
        {
            // Every point counts towards the new numbers, the unused ones included.
            const long lThisPoint = lNewPoint++;
            // The search finds the text anywhere in the name and minds upper and lower case. If
            // the second of three points is unused, the two lines printed carry the new numbers 0
            // and 2.
            if (point.m_strVariable.find(kDnpUnusedPoint) != std::string::npos)
                continue;
            m_pCurrentPage->AddLine(FormatReportText("%-4s%13ld%10ld%16s      %s", point.m_strType.c_str(), lThisPoint,
                                                     static_cast<long>(point.m_nPoint), point.m_strClass.c_str(),
                                                     point.m_strVariable.c_str()));
            // The extra blank line after a point is for file output only.
            if (m_bToFile)
                m_pCurrentPage->AddBlankLine();
        }
        m_pCurrentPage->AddLine("\r\n");
    }
}
