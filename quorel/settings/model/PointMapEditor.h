#pragma once

#include "quorel/records/DNPParameters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rules of the "DNP Points Map" dialog (template 315): for each of the ten DNP point types the mapped point
// list is built from the master point list (the points the relay offers) by inserting, replacing and removing
// points, leaving gaps (placeholders that keep a record number free) and assigning event classes. The editor
// works on copies of the document's lists; Commit puts them back. Rows and variable items count from 0.
class CPointMapEditor
{
public:
    static constexpr int kMaxPoints = 255; // above this Insert asks before it goes on
    static constexpr int kBlankRows = 250; // the table always shows at least this many rows
    static constexpr const char* kNoTip = "???????????";
    static constexpr const char* kMaxQuestion = "The MAX number exceeds 255,Do you want to overwrite data?";
    static constexpr const char* kNoRecordText = "There is NO record to delete";
    static constexpr const char* kSelectRecordText = "Please Select a record to DELETE existing data";

    // The class choice of the "Change Class Assignment" dialog (template 316).
    struct CClassFlags
    {
        bool m_bNone = false;
        bool m_bClass[4] = {};
        bool operator==(const CClassFlags&) const = default;
    };

    enum ERemove
    {
        kRemoved,
        kNoRecord,     // the mapped list is empty
        kSelectRecord, // no row, or a row beyond the mapped points
    };

    // Copies of the document's mapped lists and of the master lists; type 0 shown, nothing picked, insert row 0.
    explicit CPointMapEditor(const CDNPParameters& dnp);

    // The point type shown (a change forgets the picked variable).
    int GetType() const { return m_nType; }
    void SetType(int nType);

    // The variable list: the variables of the shown type's master list, in list order.
    std::vector<std::string> Variables() const;
    // The tip of a variable item: the extra text of the master point of that variable, kNoTip when none.
    std::string TipText(const std::string& strVariable) const;

    // The table: at least kBlankRows rows; row n shows record n, its point number, variable and class, or
    // blanks beyond the mapped list.
    int RowCount() const;
    std::array<std::string, 4> RowTexts(int nRow) const;

    // The variable last picked (-1: none) and the row where Insert puts variables (negative: append).
    int GetPickedVariable() const { return m_nPicked; }
    void PickVariable(int nItem) { m_nPicked = nItem; }
    int GetInsertRow() const { return m_nInsertRow; }
    void ClickRow(int nRow) { m_nInsertRow = nRow; }

    // Insert: nothing while no variable is picked (false). AsksMax: the shown list holds kMaxPoints or more,
    // so the window asks kMaxQuestion first. Each selected item (in list order) leaves the master list for the
    // mapped list at the insert row, placeholders filling a gap; the insert row drops by the number inserted.
    bool CanInsert() const { return m_nPicked != -1; }
    bool AsksMax() const;
    void Insert(const std::vector<int>& selectedItems);
    // Replace: the picked variable (else the caret item) takes the place of the row's point, which goes back to
    // the master list (a placeholder is dropped). False when nothing suitable was picked or the row is empty.
    bool Replace(int nCaretItem, int nRow);
    ERemove Remove(int nRow);
    // The shown type's mapped points go back to the master list (placeholders are dropped); every type's, then
    // type 0 is shown.
    void ClearType();
    void ClearAllTypes();

    // The class dialog on a row: nothing for an empty row or a placeholder; else the flags of its class text
    // ("NONE"/"none" gives NONE alone, otherwise each class digit the text holds).
    std::optional<CClassFlags> ClassFlagsOf(int nRow) const;
    // The row's class text from the dialog's choice: "NONE", or "0", " 1", " 2", " 3" for the classes checked.
    void SetClass(int nRow, const CClassFlags& flags);
    static std::string ClassText(const CClassFlags& flags);
    const CClassFlags& GetLastClassFlags() const { return m_lastFlags; }

    // The working lists.
    const CPointMapData::CList& Mapped(int nType) const { return m_mapped[nType]; }
    const CPointMapData::CList& Master(int nType) const { return m_master[nType]; }
    const CPointMapData::CList* MappedLists() const { return m_mapped; }
    // The document's mapped lists and the master lists become the working lists.
    void Commit(CDNPParameters& dnp) const;

private:
    CPointMapData::CList& CurrentMapped() { return m_mapped[m_nType]; }
    CPointMapData::CList& CurrentMaster() { return m_master[m_nType]; }
    // After a change of the variable list: a picked item beyond the list moves up one.
    void VariablesChanged();
    void ClearMapped(int nType);

    CPointMapData::CList m_mapped[CDNPdata::kPointTypes];
    CPointMapData::CList m_master[CDNPdata::kPointTypes];
    int m_nType = 0;
    int m_nPicked = -1;
    int m_nInsertRow = 0;
    CClassFlags m_lastFlags;
};
