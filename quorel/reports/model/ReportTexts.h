#pragma once

#include <string>

// String numbers of the texts the reports print: labels, choice texts, section titles and the save dialog's
// filter. The reports look a number up in the program's string table first and then in their own table of
// texts (ReportTexts.cpp), so they build headless; a number neither holds gives an empty text.
enum EReportString : unsigned
{
    IDS_RPT_PROGRAM_VERSION = 41000, // "4.35"
    IDS_RPT_DISABLE = 40040,
    IDS_RPT_STANDARD = 40041,
    IDS_RPT_DEFINITE_TIME = 40032,
    IDS_RPT_DISABLED = 45517,
    IDS_RPT_ENABLED = 45518,
    IDS_RPT_ON = 45257, // "On  ", two trailing blanks
    IDS_RPT_OFF = 45573,
    IDS_RPT_AND = 45281, // the gate type of a logical AND

    // The report header's labels.
    IDS_RPT_UNIT_NAME = 45241,
    IDS_RPT_CATALOG_NUMBER = 59142,
    IDS_RPT_SERIAL_NUMBER = 59148,
    IDS_RPT_UNIT_NUMBER = 59149,
    IDS_RPT_ACCESS_MODE = 59150,
    IDS_RPT_PRINT_DATE = 50002,
    IDS_RPT_PRINT_TIME = 50096,
    IDS_RPT_CPU_VERSION = 50000,
    IDS_RPT_QUOREL_VERSION = 41010,
    IDS_RPT_DATA_LOADED_FROM = 50112,

    // The titles of the metering report's sections.
    IDS_RPT_LOAD_VALUES = 101,
    IDS_RPT_MAXMIN_DEMAND_VALUES = 104,
    IDS_RPT_DEMAND_VALUES = 105,
    IDS_RPT_POWER_QUALITY_METERING = 193,

    // The save dialog's filter of the settings and metering reports.
    IDS_RPT_SAVE_FILTER = 50476,

    // User definable registers: "Register 1" to "Register 32", then the register's lines.
    IDS_RPT_REGISTER_1 = 45580,
    IDS_RPT_REGISTER_SCALE = 45613,
    IDS_RPT_REGISTER_ADDRESS = 45614,
    IDS_RPT_DESTINATION_TYPE = 45615,
    IDS_RPT_SOURCE_SCALE_TYPE = 45616,
    IDS_RPT_SOURCE_DATA_TYPE = 45617,
    IDS_RPT_DESTINATION_SIZE = 45618,

    // Counters.
    IDS_RPT_KSI_SUM_A = 45500,
    IDS_RPT_KSI_SUM_B = 45501,
    IDS_RPT_KSI_SUM_C = 45502,
    IDS_RPT_OVERCURRENT_TRIPS = 45503,
    IDS_RPT_BREAKER_OPERATIONS = 45504,
    IDS_RPT_RECLOSER_COUNTER_1 = 45507,
    IDS_RPT_RECLOSER_COUNTER_2 = 45508,
    IDS_RPT_RECLOSER_COUNTER_3 = 45509,
    IDS_RPT_RECLOSER_COUNTER_4 = 45510,
    IDS_RPT_OVERCURRENT_TRIPS_A = 45511,
    IDS_RPT_OVERCURRENT_TRIPS_B = 45512,
    IDS_RPT_OVERCURRENT_TRIPS_C = 45513,
    IDS_RPT_OVERCURRENT_TRIPS_N = 45514,

    // Alarm thresholds (45202 and 45203 also name the two 79 counters).
    IDS_RPT_KSI_SUMMATION = 45200,
    IDS_RPT_OVERCURRENT_TRIP_COUNTER = 45201,
    IDS_RPT_79_COUNTER_1 = 45202,
    IDS_RPT_79_COUNTER_2 = 45203,
    IDS_RPT_PHASE_DEMAND = 45204,
    IDS_RPT_NEUTRAL_DEMAND = 45205,
    IDS_RPT_DEMAND_3P_KVAR = 45206,
    IDS_RPT_LOW_PF = 45207,
    IDS_RPT_HIGH_PF = 45208,
    IDS_RPT_LOAD_CURRENT = 45209,
    IDS_RPT_POSITIVE_KVAR = 45210,
    IDS_RPT_NEGATIVE_KVAR = 45211,
    IDS_RPT_POSITIVE_KWATT_1 = 45212,
    IDS_RPT_POSITIVE_KWATT_2 = 45213,

    // Breaker fail.
    IDS_RPT_BREAKER_FAIL_UNIT = 50073,
    IDS_RPT_EXTERNAL_INPUT = 50074,
    IDS_RPT_PHASE_LEVEL_DETECT = 50075,
    IDS_RPT_NEUTRAL_LEVEL_DETECT = 50076,
    IDS_RPT_BFT_STARTERS = 50077,
    IDS_RPT_RETRIP_STARTERS = 50078,
    IDS_RPT_BFT_PICKUP = 45562,
    IDS_RPT_RETRIP_PICKUP = 45563,
    IDS_RPT_BFT_DROPOUT = 45564,
    IDS_RPT_RETRIP_DROPOUT = 45565,
    IDS_RPT_PHASE_LEVEL_PICKUP = 45566,
    IDS_RPT_NEUTRAL_LEVEL_PICKUP = 45567,

    // Power quality.
    IDS_RPT_PQ_UNITS_ENABLED = 50309,
    IDS_RPT_PQ_SAG_UNIT = 179,
    IDS_RPT_PQ_SWELL_UNIT = 178,
    IDS_RPT_PQ_INTERRUPTION_UNIT = 182,
    IDS_RPT_PQ_UNDERVOLTAGE_UNIT = 183,
    IDS_RPT_PQ_OVERVOLTAGE_UNIT = 185,
    IDS_RPT_PQ_CURRENT_TDD_UNIT = 192,
    IDS_RPT_PQ_VOLTAGE_THD_UNIT = 186,
    IDS_RPT_PQ_INST_VOLTAGE = 115,
    IDS_RPT_PQ_INST_TIME_MAX = 120,
    IDS_RPT_PQ_MOM_VOLTAGE = 180,
    IDS_RPT_PQ_MOM_TIME_MAX = 118,
    IDS_RPT_PQ_TEMP_VOLTAGE = 181,
    IDS_RPT_PQ_TEMP_TIME_MAX = 121,
    IDS_RPT_PQ_VOLTAGE = 119,
    IDS_RPT_PQ_SUST_TIME_MAX = 122,
    IDS_RPT_PQ_TIME_MAX = 184,
    IDS_RPT_PQ_THRESHOLD = 187,
    IDS_RPT_PQ_INITIAL_PEAK_CURRENT = 188,
    IDS_RPT_PQ_PEAK_UPDATE_MODE = 189,
    IDS_RPT_PQ_WINDOW_TYPE = 190,
    IDS_RPT_PQ_DEMAND_INTERVAL = 191,

    // Logical input and output names: "ULI1" to "ULI9" and "ULI10" to "ULI16"; "ULO 1" to "ULO 9" and "ULO10"
    // to "ULO16".
    IDS_RPT_ULI_1 = 45345,
    IDS_RPT_ULI_10 = 45373,
    IDS_RPT_ULO_1 = 50100,
    IDS_RPT_ULO_10 = 50485,
    IDS_RPT_LOGICAL_INPUTS = 50205,
    IDS_RPT_USER_NAME = 50206,
    IDS_RPT_USER_LOGICAL_OUTPUT = 50207,
};

// The text of string nID: the program's string table, else the reports' own table, else empty.
std::string ReportText(unsigned nID);

// The reports' own table, for checks: the text of nID there, or nullptr.
const char* OwnReportText(unsigned nID);
