#pragma once

#include <string>
#include <vector>

// The choice of the "Version" dialog (CFirmwareVersionDlg): the firmware versions a new KZR6100 or KZR6100X
// settings file can be made for, restricted by its catalog number, and the one chosen. The KZR6100X with the
// synchronism-check configuration ("C" at position 3) starts at 1.95; the KZR6100X with a special control
// voltage has only the special firmware.
class CFirmwareVersionChoice
{
public:
    enum EKind : int
    {
        kKindKzr6100 = 1,
        kKindKzr6100X = 2,
    };
    // The first version index offered to the synchronism-check configuration.
    static constexpr int kSyncCheckFirstIndex = 3;

    // The version table of a kind (index 0 first).
    static const std::vector<float>& Table(int nKind, bool bSpecialVoltage);

    // The dialog opens: the list from the first index shown, the version index in force, its version.
    void Open();
    // The texts of the list ("%.2f"), in list order.
    std::vector<std::string> ListTexts() const;
    // An item of the list was chosen.
    void Select(int nListPosition);

    // Set by the caller.
    int m_nKind = kKindKzr6100X;
    int m_nVersionIndex = 0; // also the result
    int m_bSpecialVoltage = 0;
    std::string m_strCatalog;

    // Results.
    float m_fFirmware = 0.0f;
    std::string m_strSelected;
    int m_nListPosition = 0;

private:
    const std::vector<float>& CurrentTable() const { return Table(m_nKind, m_bSpecialVoltage != 0); }
    int m_nFirstIndex = 0;
};
