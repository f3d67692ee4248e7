#pragma once

#include "platform/Export.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

// A mask of numbered groups, one sunken field a group in two columns under a title, each field switching its
// group on a click; OK and Cancel below. The family's dialog gives its template, the groups' first field and
// the rules that name a group's state and switch it. The caller sets the caption and the mask and takes the mask
// back after IDOK.
class QUOREL_EXPORT CGroupMaskDlg : public CDialog
{
public:
    struct CGroupMaskRules
    {
        int m_nGroups = 0;
        int m_nFirstField = 0; // group n in field m_nFirstField + n
        std::string m_strTitle;
        // The text a group's field shows for a mask.
        const char* (*m_pGroupText)(uint32_t dwMask, int nGroup) = nullptr;
        // A click on a group's field, by the text it shows: the new mask; strShown takes the new text.
        uint32_t (*m_pToggleGroup)(uint32_t dwMask, int nGroup, std::string& strShown) = nullptr;
    };

    CGroupMaskDlg(int nTemplate, CGroupMaskRules rules, QWidget* pParentWnd = nullptr);
    // The rules given as a class of the mask's statics: kGroups, kFirstGroupField, kMaskTitle, GroupText and
    // ToggleGroup.
    template <class TMaskRules>
    CGroupMaskDlg(int nTemplate, TMaskRules, QWidget* pParentWnd = nullptr)
        : CGroupMaskDlg(nTemplate,
                        CGroupMaskRules{TMaskRules::kGroups, TMaskRules::kFirstGroupField, TMaskRules::kMaskTitle,
                                        &TMaskRules::GroupText, &TMaskRules::ToggleGroup},
                        pParentWnd)
    {
    }

    uint32_t m_dwMask = 0;
    std::string m_strCaption = "Global Register Mapping";

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CGroupMaskRules m_rules;
};
