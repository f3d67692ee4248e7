#pragma once

#include "DnpConverterRun.h"

#include "resources/quorel/Resource.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CDNPParameters;

// The rules of the "DNP Level-2 Parameters" page (template 310): its 27 value fields as a table of bindings, and
// the page's part of the sheet's upload and download (parameters before the point map, the point map through
// the converter).

// The choice lists of the page's list fields (a stored value is the position in its list).
enum EDnpChoiceList
{
    kDnpNumber = -1, // a number edited within the range row of the field's entry of m_nRangeRows
    kDnpListA,
    kDnpListB,
    kDnpListC,
    kDnpListD,
    kDnpListE,
    kDnpListF,
    kDnpListG,
};

// One value field: its sunken label, the position of its value in the parameter block (from 0), the editor's
// label, and either its range entry (from 0, into m_nRangeRows) or its choice list.
struct CDnpField
{
    int m_nControl;
    const char* m_szLabel;   // the label beside the field in the page
    int m_nPosition;         // index into m_nParams
    unsigned m_nEditorLabel; // the string number of the value editor's label
    int m_nRangeEntry;       // index into m_nRangeRows; -1 for a list field
    EDnpChoiceList m_nList;
};

inline constexpr unsigned kDnpEditorCaption = IDS_DNP_PARAMETERS_SETTINGS;
inline constexpr unsigned kDnpUploadFailedText = IDS_DNP_UPLOAD_FAILED;
inline constexpr unsigned kDnpDownloadFailedText = IDS_DNP_DOWNLOAD_FAILED;
inline constexpr const char* kDnpSelectOptionText = "Please Select option to Download or Cancel";
// The largest binary point map the relay's file buffer takes.
inline constexpr long long kDnpPointMapMaxBytes = 18432;

std::span<const CDnpField> DnpFields();
const CDnpField* FindDnpField(int nControl);
// The texts of a choice list, unchanged (blanks included).
std::vector<std::string> DnpChoices(EDnpChoiceList nList);
// What a list field shows for a stored value: its entry, or "?" for a value outside the list.
std::string DnpChoiceText(EDnpChoiceList nList, int32_t nValue);

// What the page's transfers need: the bound relay calls, the option dialog, messages and the converter runs.
class IDnpTransferSite
{
public:
    virtual ~IDnpTransferSite() = default;
    // The "Upload/Download Option" dialog: false when cancelled; on OK the document's two selection flags hold
    // the answer (at least one set).
    virtual bool AskOptions() = 0;
    virtual void Tell(const std::string& strText) = 0;
    virtual int GetParamSettings(int32_t* pParams) = 0;
    virtual int SendParamSettings(int32_t* pParams, const std::string& strPassword) = 0;
    virtual int GetPointMap(const std::string& strPath) = 0;
    virtual int SendPointMap(const std::string& strPath, const std::string& strPassword) = 0;
    virtual int RunConverter(EConverterDirection nDirection) = 0;
};

// The page's upload: the parameters (committed only when read whole), then the point map: read into the binary
// map file, converted into the master point-list file, which becomes the master lists (no point mapped). 1 when
// every selected part moved.
int DnpUploadFromRelay(CDNPParameters& dnp, IDnpTransferSite& site);
// The page's download: the parameters, then the point map: converted from the file the user picks, refused
// when the binary map is larger than kDnpPointMapMaxBytes, then sent. 1 when every selected part was sent.
int DnpDownloadToRelay(CDNPParameters& dnp, const std::string& strPassword, IDnpTransferSite& site);
