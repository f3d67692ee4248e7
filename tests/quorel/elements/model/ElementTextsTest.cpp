#include "quorel/elements/model/DirectionalRules.h"
#include "quorel/elements/model/DistanceRules.h"
#include "quorel/elements/model/FrequencyRules.h"
#include "quorel/elements/model/OvercurrentRules.h"
#include "quorel/elements/model/PqmUnitRules.h"
#include "quorel/elements/model/RecloserRules.h"
#include "quorel/elements/model/SyncCheckRules.h"
#include "quorel/elements/model/VoltageRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/SettingRangeTable.h"

#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The value editor's labels and captions that a dialog's table names by number are read from the program's string
// table: a number the table lacks would open the editor with an empty text, so every one must be there.
TEST(ElementTextsTest, EveryNumberedEditorTextIsInTheProgramsTable)
{
    CQuorelDoc doc;
    doc.ResetToDefaults();
    CSettings& group = doc.m_aGroups[0];
    const CSettingRangeTable& table = doc.GetRangeTable();
    const CElementContext context;
    CPqmSettings pqm;
    pqm.Initialize();

    std::vector<std::unique_ptr<CElementRules>> dialogs;
    dialogs.push_back(std::make_unique<CDirectionalRules>(group, table, context));
    dialogs.push_back(std::make_unique<CDistanceRules>(group, table, context));
    dialogs.push_back(std::make_unique<CFrequencyRules>(group, table, context));
    dialogs.push_back(std::make_unique<COvercurrentRules>(group, table, context));
    dialogs.push_back(std::make_unique<CRecloserRules>(group, table, context));
    dialogs.push_back(std::make_unique<CSyncCheckRules>(group, table, context));
    dialogs.push_back(std::make_unique<CVoltageRules>(group, table, context, CVoltageRules::kAllElements));
    for (EPqmUnit nUnit :
         {kPqmSag, kPqmSwell, kPqmInterruption, kPqmOverVoltage, kPqmUnderVoltage, kPqmCurrentTDD, kPqmVoltageTHD})
        dialogs.push_back(std::make_unique<CPqmUnitRules>(nUnit, pqm, table));

    int nNumbered = 0;
    for (const auto& dialog : dialogs)
        for (const CElementValue& value : dialog->Values())
            for (unsigned nString : {value.m_nLabelString, value.m_nCaptionString})
            {
                if (nString == 0)
                    continue;
                ++nNumbered;
                std::string text;
                EXPECT_TRUE(LoadString(nString, text)) << "string " << nString << " of control " << value.m_nControl;
                EXPECT_FALSE(text.empty()) << "string " << nString << " of control " << value.m_nControl;
            }
    EXPECT_GT(nNumbered, 100) << "the dialogs' tables name their texts by number";
}
} // namespace
