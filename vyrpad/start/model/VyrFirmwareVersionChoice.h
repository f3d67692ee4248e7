#pragma once

#include <string>
#include <vector>

namespace vyr
{
// The choice of the VYR "Version" dialog (CVyrFirmwareVersionDlg): the firmware versions a new VYR settings file
// can be made for, by model and, for the VYR6100X, by the configuration character of its catalog number, and
// the one chosen.
class CVyrFirmwareVersionChoice
{
public:
    enum EModel : int
    {
        kModelVyr6100 = 0,
        kModelVyr6100X = 10,
    };

    // The versions offered for a model and catalog number, in list order (empty for a configuration that
    // names no VYR6100X).
    static const std::vector<float>& Versions(int nModel, const std::string& catalog);

    // The dialog opens: the remembered index is selected (an index beyond a shorter list, left from another
    // configuration, selects its last version), its version and text chosen.
    void Open();
    // The texts of the list ("%.2f"), in list order.
    std::vector<std::string> ListTexts() const;
    // An item of the list was chosen.
    void Select(int nIndex);

    // Set by the caller.
    int m_nModel = kModelVyr6100X;
    std::string m_strCatalog;
    int m_nRememberedIndex = 0; // also a result
    // Results; the version stays as the caller set it while the list is empty.
    int m_nCurrentIndex = 0;
    float m_fVersion = 0.0f;
    std::string m_strVersion;
};
} // namespace vyr
