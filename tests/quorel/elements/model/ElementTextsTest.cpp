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

#include "platform/MenuResource.h"
#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{
// The dialogs whose tables name editor texts by number, on a fresh document's Primary group.
class ElementTextsTest : public testing::Test
{
protected:
    ElementTextsTest()
    {
        doc.ResetToDefaults();
        pqm.Initialize();
        CSettings& group = doc.m_aGroups[0];
        const CSettingRangeTable& table = doc.GetRangeTable();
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
    }
    // Every label and caption number the dialogs' tables name.
    std::vector<std::pair<unsigned, int>> Numbers() const
    {
        std::vector<std::pair<unsigned, int>> numbers;
        for (const auto& dialog : dialogs)
            for (const CElementValue& value : dialog->Values())
                for (unsigned nString : {value.m_nLabelString, value.m_nCaptionString})
                    if (nString != 0)
                        numbers.emplace_back(nString, value.m_nControl);
        return numbers;
    }

    CQuorelDoc doc;
    CPqmSettings pqm;
    const CElementContext context;
    std::vector<std::unique_ptr<CElementRules>> dialogs;
};

void CollectCommands(const CMenuItem& item, std::set<unsigned>& commands)
{
    if (item.m_eKind == CMenuItem::kCommand)
        commands.insert(static_cast<unsigned>(item.m_nID));
    for (const CMenuItem& child : item.m_items)
        CollectCommands(child, commands);
}

// A number the table lacks would open the editor with an empty text, so every one must be there.
TEST_F(ElementTextsTest, EveryNumberedEditorTextIsInTheProgramsTable)
{
    const auto numbers = Numbers();
    EXPECT_GT(numbers.size(), 100u) << "the dialogs' tables name their texts by number";
    for (const auto& [nString, nControl] : numbers)
    {
        std::string text;
        EXPECT_TRUE(LoadString(nString, text)) << "string " << nString << " of control " << nControl;
        EXPECT_FALSE(text.empty()) << "string " << nString << " of control " << nControl;
    }
}

// The menu bar shows the text under a command's number as that command's status-bar prompt: an editor text under
// such a number would be shown as the prompt of an unrelated command.
TEST_F(ElementTextsTest, NoNumberedEditorTextIsAMenuCommandsPrompt)
{
    std::set<unsigned> commands;
    for (int nMenu : {IDR_MAINFRAME, IDR_VYRMENU, IDR_LMOXMENU})
        if (const CMenuItem* menu = LoadMenu(nMenu))
            CollectCommands(*menu, commands);
    ASSERT_FALSE(commands.empty());
    for (const auto& [nString, nControl] : Numbers())
        EXPECT_EQ(commands.count(nString), 0u) << "string " << nString << " of control " << nControl;
}
} // namespace
