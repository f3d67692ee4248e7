#pragma once

// The dialog templates of the capture windows and their control ids, as the system numbers them.

// "Waveform Capture Records": a radio button and a line per stored record, and Save to File.
enum EWaveCaptureRecordsDlg : int
{
    IDD_WAVE_CAPTURE_RECORDS = 268,
    IDC_WCAP_RECORD1 = 2125, // radio buttons 2125 to 2132: "Record1:" to "Record8:"
    IDC_WCAP_RECORD8 = 2132,
    IDC_WCAP_SAVE = 3563,
    IDC_WCAP_LINE1 = 3567, // the record lines 3567 to 3574
    IDC_WCAP_LINE8 = 3574,
};

// "Digital Fault Records": the records the recorder holds, their count and Save to File.
enum EDfrCaptureRecordsDlg : int
{
    IDD_DFR_CAPTURE_RECORDS = 314,
    IDC_DFR_SAVE = 3563,
    IDC_DFR_RECORDS_STORED = 3905,
    IDC_DFR_HIDDEN = 3906,
    IDC_DFR_LIST = 3907,
};
