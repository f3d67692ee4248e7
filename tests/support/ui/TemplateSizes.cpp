#include "TemplateSizes.h"

#include "DialogRegistry.h"

#include <string_view>

namespace
{
// One template a line: its deliverable, its id and its size in dialog units.
struct CTemplateSizeRow
{
    std::string_view m_module;
    int m_nTemplate;
    int m_cx;
    int m_cy;
};

constexpr CTemplateSizeRow kTemplateSizeRows[] = {
    // The program's.
    {kProgramModule, 106, 490, 190}, // Breaker Fail
    {kProgramModule, 150, 186, 66},  // Version
    {kProgramModule, 156, 491, 221}, // the settings sheet's first page
    {kProgramModule, 157, 490, 190}, // Primary
    {kProgramModule, 160, 348, 186}, // Frequency
    {kProgramModule, 161, 348, 231}, // Overcurrent
    {kProgramModule, 167, 490, 178}, // Alarm Thresholds
    {kProgramModule, 171, 239, 220}, // Clock
    {kProgramModule, 173, 470, 330}, // Programmable Inputs
    {kProgramModule, 177, 83, 434},  // logical inputs pane
    {kProgramModule, 179, 470, 330}, // Programmable Inputs, feedbacks
    {kProgramModule, 182, 186, 93},  // input function
    {kProgramModule, 183, 490, 190}, // Alternate 1
    {kProgramModule, 184, 490, 190}, // Alternate 2
    {kProgramModule, 186, 500, 309}, // History
    {kProgramModule, 190, 52, 475},  // logical outputs pane
    {kProgramModule, 195, 223, 93},  // output function
    {kProgramModule, 198, 490, 190}, // Master Trip Output
    {kProgramModule, 202, 490, 190}, // ULO Names
    {kProgramModule, 207, 490, 202}, // ULI/ULO Configuration
    {kProgramModule, 209, 490, 189}, // Global Register Mapping
    {kProgramModule, 210, 304, 225}, // global registers
    {kProgramModule, 211, 304, 228}, // security mask
    {kProgramModule, 212, 491, 223}, // FLI Index & User Names
    {kProgramModule, 213, 490, 190}, // Miscellaneous
    {kProgramModule, 216, 205, 136}, // user display messages
    {kProgramModule, 228, 123, 57},  // history tab icon legend
    {kProgramModule, 232, 193, 114}, // Incompatible Read File and Online Relay Data
    {kProgramModule, 242, 490, 191}, // Fault Summary
    {kProgramModule, 245, 442, 210}, // Operations Records
    {kProgramModule, 247, 490, 190}, // Fault Records
    {kProgramModule, 252, 490, 231}, // Physical I/O
    {kProgramModule, 257, 447, 205}, // Logical Input Status
    {kProgramModule, 260, 287, 199}, // Force Physical Inputs
    {kProgramModule, 262, 465, 254}, // Force Logical Input
    {kProgramModule, 263, 242, 234}, // Pulse Physical Outputs
    {kProgramModule, 264, 612, 346}, // Logical Output Status
    {kProgramModule, 265, 481, 215}, // Set/Clear ULO's
    {kProgramModule, 266, 186, 79},  // breaker confirmation
    {kProgramModule, 269, 554, 231}, // Sealed In Alarms
    {kProgramModule, 270, 229, 165}, // Load Profile
    {kProgramModule, 273, 186, 95},  // Modem Initialization String
    {kProgramModule, 279, 498, 346}, // Modem Location
    {kProgramModule, 280, 314, 170}, // phone-book entry
    {kProgramModule, 288, 329, 229}, // Physical I/O, two groups
    {kProgramModule, 290, 148, 78},  // tab icon legend
    {kProgramModule, 294, 471, 345}, // Programmable Inputs, six columns
    {kProgramModule, 310, 486, 178}, // DNP Level-2 Parameters
    {kProgramModule, 311, 456, 370}, // Programmable Outputs
    {kProgramModule, 317, 217, 119}, // Upload/Download Option
    {kProgramModule, 318, 311, 277}, // Logfile
    // The VYR plug-in's.
    {kPluginModule, 130, 490, 190}, // Primary
    {kPluginModule, 131, 355, 178}, // Differential
    {kPluginModule, 132, 420, 194}, // Winding 1 Overcurrent
    {kPluginModule, 133, 420, 194}, // Winding 2 Overcurrent
    {kPluginModule, 134, 420, 194}, // Winding 3 Overcurrent
    {kPluginModule, 135, 420, 101}, // Ground Overcurrent
    {kPluginModule, 136, 135, 87},  // setting value entry
    {kPluginModule, 138, 490, 190}, // Alternate 1
    {kPluginModule, 139, 490, 190}, // Alternate 2
    {kPluginModule, 156, 348, 221}, // Settings, the first page
    {kPluginModule, 170, 186, 98},  // Enter String
    {kPluginModule, 173, 512, 338}, // Programmable Inputs
    {kPluginModule, 179, 470, 330}, // Programmable Inputs, feedbacks
    {kPluginModule, 182, 186, 93},  // Programmable Inputs' logical input
    {kPluginModule, 189, 414, 330}, // Programmable Outputs
    {kPluginModule, 192, 459, 309}, // Programmable Outputs - Feedbacks
    {kPluginModule, 202, 490, 190}, // ULO Names
    {kPluginModule, 207, 490, 201}, // ULI/ULO Configuration
    {kPluginModule, 209, 490, 189}, // Global Register Mapping
    {kPluginModule, 210, 304, 225}, // global registers
    {kPluginModule, 211, 304, 228}, // security mask
    {kPluginModule, 212, 491, 213}, // FLI Index & User Names
    {kPluginModule, 213, 490, 190}, // Miscellaneous
    {kPluginModule, 216, 205, 136}, // user display messages
    {kPluginModule, 217, 490, 190}, // User Definable Registers
    {kPluginModule, 219, 490, 209}, // Communications
    {kPluginModule, 223, 186, 93},  // Programmable Outputs' logical output
    {kPluginModule, 232, 193, 114}, // Incompatible Read File and Online Relay Data
    {kPluginModule, 289, 148, 78},  // tab icon legend
};
} // namespace

std::optional<QSize> TemplateSize(const std::string& module, int nTemplate)
{
    for (const CTemplateSizeRow& row : kTemplateSizeRows)
        if (row.m_module == module && row.m_nTemplate == nTemplate)
            return QSize(row.m_cx, row.m_cy);
    return std::nullopt;
}
