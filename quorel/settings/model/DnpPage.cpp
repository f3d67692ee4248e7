#include "DnpPage.h"

#include "DnpPointFiles.h"

#include "quorel/records/DNPParameters.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <sys/stat.h>

namespace
{
constexpr CDnpField Number(int nControl, const char* szLabel, int nPosition, const char* szEditor, int nEntry)
{
    return {nControl, szLabel, nPosition - 1, szEditor, nEntry - 1, kDnpNumber};
}
constexpr CDnpField List(int nControl, const char* szLabel, int nPosition, const char* szEditor, EDnpChoiceList nList)
{
    return {nControl, szLabel, nPosition - 1, szEditor, -1, nList};
}

constexpr CDnpField kFields[] = {
    List(3928, "Enable", 1, "Unsolicited Response Enable", kDnpListA),                             // 3956
    Number(3919, "AL Confirm Timeout", 2, "Confirm Timeout", 1),                                   // 251
    Number(3920, "Delay", 3, "Response Delay", 2),                                                 // 253
    Number(3921, "Address", 4, "Response Address", 3),                                             // 254
    Number(3922, "Count 1", 5, "Event Resp 1 Count", 4),                                           // 255
    Number(3925, "Time Out 1", 6, "Event Response 1 Timeout", 4),                                  // 265
    Number(3923, "Count 2", 7, "Event Resp 2 Count", 4),                                           // 256
    Number(3926, "Time Out 2", 8, "Event Response 2 Timeout", 4),                                  // 266
    Number(3924, "Count 3", 9, "Event Resp 3 Count", 4),                                           // 257
    Number(3927, "Time Out 3", 10, "Event Response 3 Timeout", 4),                                 // 267
    Number(3938, "Load Current", 11, "Load Current DB", 5),                                        // 3937
    Number(3939, "Load Voltage", 12, "Load Voltage DB", 6),                                        // 3938
    Number(3940, "Seq  Current ", 13, "Seq Current DB", 7),                                        // 3939
    Number(3941, "Seq Voltage", 14, "Seq Voltage DB", 8),                                          // 3940
    Number(3942, "Watts ", 15, "Watts DB", 10),                                                    // 3941
    Number(3943, "Vars", 16, "Vars DB", 9),                                                        // 3942
    Number(3944, "Power Factor", 17, "Power Factor DB", 11),                                       // 3943
    List(3946, "Binary", 18, "Bidef Variation", kDnpListB),                                        // 3945
    List(3947, "Binary Change", 19, "Bidef Change Variation", kDnpListB),                          // 3946
    List(3948, "Counter", 20, "Default Counter Variation", kDnpListC),                             // 3951
    List(3949, "Frozen Counter", 21, "Default Frozen Counter Variation", kDnpListD),               // 3936
    List(3952, "Counter Change", 22, "Default Counter Change Variation", kDnpListC),               // 3935
    List(3953, "Frozen Counter Change", 23, "Default Frozen Counter Change Variation", kDnpListC), // 3944
    List(3950, "Analog Input", 24, "Analog Var", kDnpListE),                                       // 3949
    List(3951, "Analog Input Change", 25, "Analog Change Var", kDnpListF),                         // 3950
    List(3955, "Deadband", 26, "Default Deadband Variation", kDnpListG),                           // 3948
    List(3954, "Analog Out Status", 27, "Analog Out Status Variation", kDnpListG),                 // 3947
};
static_assert(std::size(kFields) == CDNPParameters::kParams);

constexpr bool EveryPositionOnce()
{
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
    for (const CDnpField& field : kFields)
        if (field.m_nControl == nControl)
            return &field;
    return nullptr;
}

std::vector<std::string> DnpChoices(EDnpChoiceList nList)
{
    if (nList < kDnpListA || nList > kDnpListG)
        return {};
    return kChoiceLists[nList];
}

std::string DnpChoiceText(EDnpChoiceList nList, int32_t nValue)
{
    const std::vector<std::string> choices = DnpChoices(nList);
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
        if (!site.GetPointMap(dnp.m_strMapOutFile))
        {
            site.Tell(LoadString(kDnpUploadFailedText));
            return 0;
        }
        if (!site.RunConverter(kConvertForUpload))
            return 0;
        const std::vector<std::string> messages = TakeUploadedMasterPointList(dnp);
        for (const std::string& message : messages)
            site.Tell(message);
        if (!messages.empty())
            return 0;
    }
    return 1;
}

int DnpDownloadToRelay(CDNPParameters& dnp, const std::string& strPassword, IDnpTransferSite& site)
{
    if (!site.AskOptions())
        return 0;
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
        if (nSize <= 0 || nSize > kDnpPointMapMaxBytes || !site.SendPointMap(dnp.m_strMapOutFile, strPassword))
        {
            site.Tell(LoadString(kDnpDownloadFailedText));
            return 0;
        }
    }
    return 1;
}
