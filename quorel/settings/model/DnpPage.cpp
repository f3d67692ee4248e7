/*
 * Holds the table that binds the page's value fields to the DNP parameter block, and the sequences
 * that move parameters and point map to and from the relay. Lookups read constant tables whose
 * completeness is checked at compile time. A transfer asks for options first, which set the
 * selection flags on dnp, then handles the parameters and after them the point map through the
 * converter. It stops at the first failure, and parts already moved are not undone.
 */
#include "DnpPage.h"

#include "DnpPointFiles.h"

#include "quorel/records/DNPParameters.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <sys/stat.h>

namespace
{
// Positions and range entries are written from 1 in the table and stored from 0: "Address" with 4
// and 3 becomes index 3 of m_nParams and row 2 of m_nRangeRows.
constexpr CDnpField Number(int nControl, const char* szLabel, int nPosition, unsigned nEditor, int nEntry)
{
    return {nControl, szLabel, nPosition - 1, nEditor, nEntry - 1, kDnpNumber};
}
constexpr CDnpField List(int nControl, const char* szLabel, int nPosition, unsigned nEditor, EDnpChoiceList nList)
{
    // A list field has no range row, hence -1; its limits are the entries of its list.
    return {nControl, szLabel, nPosition - 1, nEditor, -1, nList};
}

// Each field: its control, its label in the page, its position, the string number of its editor's label, its range
// entry or choice list.
constexpr CDnpField kFields[] = {
    List(3928, "Enable", 1, 3956, kDnpListA),
    Number(3919, "AL Confirm Timeout", 2, 251, 1),
    Number(3920, "Delay", 3, 253, 2),
    Number(3921, "Address", 4, 254, 3),
    Number(3922, "Count 1", 5, 255, 4),
    Number(3925, "Time Out 1", 6, 265, 4),
    Number(3923, "Count 2", 7, 256, 4),
    Number(3926, "Time Out 2", 8, 266, 4),
    Number(3924, "Count 3", 9, 257, 4),
    Number(3927, "Time Out 3", 10, 267, 4),
    Number(3938, "Load Current", 11, 3937, 5),
    Number(3939, "Load Voltage", 12, 3938, 6),
    Number(3940, "Seq  Current ", 13, 3939, 7),
    Number(3941, "Seq Voltage", 14, 3940, 8),
    Number(3942, "Watts ", 15, 3941, 10),
    Number(3943, "Vars", 16, 3942, 9),
    Number(3944, "Power Factor", 17, 3943, 11),
    List(3946, "Binary", 18, 3945, kDnpListB),
    List(3947, "Binary Change", 19, 3946, kDnpListB),
    List(3948, "Counter", 20, 3951, kDnpListC),
    List(3949, "Frozen Counter", 21, 3936, kDnpListD),
    List(3952, "Counter Change", 22, 3935, kDnpListC),
    List(3953, "Frozen Counter Change", 23, 3944, kDnpListC),
    List(3950, "Analog Input", 24, 3949, kDnpListE),
    List(3951, "Analog Input Change", 25, 3950, kDnpListF),
    List(3955, "Deadband", 26, 3948, kDnpListG),
    List(3954, "Analog Out Status", 27, 3947, kDnpListG),
};
// Together with EveryPositionOnce this ties the table to the parameter block: a new parameter does
// not compile until it has a field.
static_assert(std::size(kFields) == CDNPParameters::kParams);

constexpr bool EveryPositionOnce()
{
    // A position outside the block needs no test of its own: with as many fields as parameters, it
    // would leave some other position with a count of 0.
    for (int nPosition = 0; nPosition < CDNPParameters::kParams; ++nPosition)
    {
        int nCount = 0;
        for (const CDnpField& field : kFields)
            nCount += field.m_nPosition == nPosition ? 1 : 0;
        if (nCount != 1)
            return false;
    }
    return true;
}
static_assert(EveryPositionOnce(), "each parameter has one field");

// The rows must follow the order of EDnpChoiceList from kDnpListA, which is 0, because DnpChoices
// uses the enum value as the index.
const std::vector<std::string> kChoiceLists[] = {
    {"Disabled", "Enabled (DNP3.0)", "Enabled (NOT DNP3.0)"},
    {" 1  ", " 2  "},
    {" 1  ", " 2  ", " 5  ", " 6  "},
    {" 1  ", " 2  ", " 9  ", " 10  "},
    {" 1  ", " 2  ", " 3  ", " 4  ", " 5  "},
    {" 1  ", " 2  ", " 3  ", " 4  ", " 5  ", " 7  "},
    {" 1  ", " 2  ", " 3  "},
};

long long FileSize(const std::string& strPath)
{
    struct stat status
    {
    };
    // Missing and non-regular files give -1, which the download's "nSize <= 0" test rejects along
    // with an empty file.
    if (::stat(strPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return static_cast<long long>(status.st_size);
}
} // namespace

std::span<const CDnpField> DnpFields()
{
    return kFields;
}

const CDnpField* FindDnpField(int nControl)
{
    // The result points into the constant table, so it stays valid and must not be freed; a
    // control that is no value field gives nullptr.
    for (const CDnpField& field : kFields)
        if (field.m_nControl == nControl)
            return &field;
    return nullptr;
}

std::vector<std::string> DnpChoices(EDnpChoiceList nList)
{
    // kDnpNumber is -1 and would index before the array, so it gets an empty list.
    if (nList < kDnpListA || nList > kDnpListG)
        return {};
    return kChoiceLists[nList];
}

std::string DnpChoiceText(EDnpChoiceList nList, int32_t nValue)
{
    const std::vector<std::string> choices = DnpChoices(nList);
    // The value is a position, not the number shown: in kDnpListC, 2 shows " 5  " and 4 is already
    // outside. A number field has no choices, so it gives "?" for every value.
    if (nValue < 0 || nValue >= static_cast<int32_t>(choices.size()))
        return "?";
    return choices[static_cast<size_t>(nValue)];
}

int DnpUploadFromRelay(CDNPParameters& dnp, IDnpTransferSite& site)
{
    if (!site.AskOptions())
        return 0;
    if (dnp.m_bSelectSettings)
    {
        // The read goes into a copy that starts with the present values, so a failed call leaves
        // dnp's parameters as they were.
        int32_t params[CDNPParameters::kParams];
        std::copy(std::begin(dnp.m_nParams), std::end(dnp.m_nParams), params);
        if (!site.GetParamSettings(params))
        {
            site.Tell(LoadString(kDnpUploadFailedText));
            return 0;
        }
        std::copy(std::begin(params), std::end(params), dnp.m_nParams);
    }
    if (dnp.m_bSelectPointMap)
    {
        // From here on a failure leaves the parameters read above in place.
        if (!site.GetPointMap(dnp.m_strMapOutFile))
        {
            site.Tell(LoadString(kDnpUploadFailedText));
            return 0;
        }
        // No message is added here, since the converter run does its own telling.
        if (!site.RunConverter(kConvertForUpload))
            return 0;
        const std::vector<std::string> messages = TakeUploadedMasterPointList(dnp);
        for (const std::string& message : messages)
            site.Tell(message);
        // Any message means the master list was not taken, so the upload fails after all of them
        // are shown.
        if (!messages.empty())
            return 0;
    }
    return 1;
}

int DnpDownloadToRelay(CDNPParameters& dnp, const std::string& strPassword, IDnpTransferSite& site)
{
    if (!site.AskOptions())
        return 0;
    // The parameters go out first, so a later point-map failure leaves the new parameters sent.
    if (dnp.m_bSelectSettings && !site.SendParamSettings(dnp.m_nParams, strPassword))
    {
        site.Tell(LoadString(kDnpDownloadFailedText));
        return 0;
    }
    if (dnp.m_bSelectPointMap)
    {
        if (!site.RunConverter(kConvertForDownload))
            return 0;
        // The relay's file buffer takes kDnpPointMapMaxBytes: a larger map would arrive cut short.
        const long long nSize = FileSize(dnp.m_strMapOutFile);
        // A map of 18432 bytes passes and one of 18433 is refused; the order of the tests keeps a
        // refused map from being sent.
        if (nSize <= 0 || nSize > kDnpPointMapMaxBytes || !site.SendPointMap(dnp.m_strMapOutFile, strPassword))
        {
            site.Tell(LoadString(kDnpDownloadFailedText));
            return 0;
        }
    }
    return 1;
}
