#pragma once

// The dialog templates of the programmable input and output maps and their control ids, as the system numbers
// them.

// "Programmable Inputs": the editor of the 29 logical inputs' physical-input sources.
enum EPgmInputsDlg : int
{
    IDD_PGM_INPUTS = 173,
    IDC_PGM_INPUTS_FEEDBACKS = 1700,
    IDC_PGM_INPUTS_SCROLL = 1704,
    IDC_PGM_INPUTS_NAME_I1 = 1706, // I1 to I8: 1706 to 1713
    IDC_PGM_INPUTS_LABEL_I7 = 3635,
    IDC_PGM_INPUTS_LABEL_I8 = 3636,
    IDC_PGM_INPUTS_CONTROLS = 3641,
};

// "Programmable Inputs - Feedbacks" (on the KZR6100 "... - Other Inputs").
enum EPgmInputFeedbacksDlg : int
{
    IDD_PGM_INPUT_FEEDBACKS = 179,
    IDC_PGM_FB_NAME_I13 = 2750,
    IDC_PGM_FB_NAME_I9 = 2751,
    IDC_PGM_FB_NAME_I10 = 2752,
    IDC_PGM_FB_NAME_I11 = 2753,
    IDC_PGM_FB_NAME_I12 = 2754,
    IDC_PGM_FB_NAME_LABEL = 2755,
    IDC_PGM_FB_LABEL_FB1 = 2756, // FB1 to FB8: 2756 to 2763
    IDC_PGM_FB_SCROLL = 1705,
    IDC_PGM_MAP_LEGEND = 3621, // the "not mapped" line of the legend (also in the Controls dialog)
};

// "Programmable Inputs - Controls".
enum EPgmInputControlsDlg : int
{
    IDD_PGM_INPUT_CONTROLS = 294,
    IDC_PGM_CONTROLS_SCROLL = 3728,
    IDC_PGM_CONTROLS_LABEL_C1 = 3725, // C1 to C6: 3725 down to 3720
};

// The output feedback and target maps.
enum EPgmOutputMapDlgs : int
{
    IDD_PGM_FEEDBACKS = 192,
    IDD_PGM_OUTPUT_NAMES = 193,
    IDD_PGM_TARGETS1 = 291,
    IDD_PGM_TARGETS2 = 293,
    IDD_PGM_TARGETS3 = 298,
    IDD_PGM_FEEDBACKS_TIMERS = 312,
    IDC_PGM_OUTPUT_SCROLL = 2696,
    IDC_PGM_OUTPUT_NAMES_FRAME = 2840,
    IDC_PGM_OUTPUT_GRID_FRAME = 2841,
    IDC_PGM_FEEDBACK_LOGIC_FB1 = 2870, // FB01 to FB08: 2870 to 2877
    IDC_PGM_DROPOUT_FB1 = 2776,        // FB01 to FB08: 2776 to 2783
    IDC_PGM_OUTPUT_NAME_FIRST = 10,    // the names column's row i: 10 + i
};

// The controls that several of these templates share: the name edits of the Controls dialog and the target
// dialogs, in the order of their columns.
inline constexpr int kPgmNameEdits[8] = {1412, 1413, 2103, 2104, 2105, 2106, 2764, 2765};
// The pickup timers of the feedbacks with timers, FB01 to FB08.
inline constexpr int kPgmPickupTimers[8] = {2768, 2769, 2770, 2771, 2772, 2767, 2773, 2774};

// The programmable outputs editors: the classic one and the one with the pickup and dropout timers.
enum EPgmOutputsDlg : int
{
    IDD_PGM_OUTPUTS = 189,
    IDD_PGM_OUTPUTS_SOFT_TIMERS = 311,
    IDC_PGM_OUTPUTS_SCROLL = 2695,
    IDC_PGM_OUTPUTS_FEEDBACKS = 2294,
    IDC_PGM_OUTPUTS_TARGETS1 = 3641,
    IDC_PGM_OUTPUTS_TARGETS2 = 3719,
    IDC_PGM_OUTPUTS_TARGETS3 = 3720,
    IDC_PGM_OUTPUTS_LABEL_OUT7 = 2803,
    IDC_PGM_OUTPUTS_LABEL_OUT8 = 2804,
};

// The AND/OR texts of Out-1 to Out-8, and the dropout timers of Out-1 to Out-6 (their pickup timers, and the
// classic editor's timers of Out-1 to Out-8, are kPgmPickupTimers).
inline constexpr int kPgmOutputLogicIds[8] = {2286, 2287, 2288, 2290, 2291, 2292, 2766, 2775};
inline constexpr int kPgmOutputDropoutIds[6] = {2773, 2774, 2776, 2777, 2778, 2779};

// The columns of logical input and output names that the programmable input and output map editors place at
// their left: row i of the inputs pane has its name at IDC_LOGICAL_INPUT_NAME + i and its AND/OR text at
// IDC_LOGICAL_INPUT_LOGIC + i; row i of the outputs pane its name at IDC_LOGICAL_OUTPUT_FIRST + i.
enum ELogicalPaneIds : int
{
    IDD_LOGICAL_INPUTS = 177,
    IDC_LOGICAL_INPUT_NAME = 1716,
    IDC_LOGICAL_INPUT_LOGIC = 1747,
    IDD_LOGICAL_OUTPUTS = 190,
    IDC_LOGICAL_OUTPUT_SAMPLE = 2783,
    IDC_LOGICAL_OUTPUT_FIRST = 10,
};
