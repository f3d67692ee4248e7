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
