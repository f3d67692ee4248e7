#pragma once

#include <array>
#include <string>
#include <vector>

// One item of a catalog position's drop-down list: the character it writes at its position and its text. An
// empty item (character '\0') writes nothing.
struct CCatalogItem
{
    char m_cChar;
    std::string m_strText;
};

// The drop-down list of one coded catalog position: its control id and label, the items it holds now (they follow
// the builder's option flags) and the current item (-1: none).
struct CCatalogList
{
    int m_nId = 0;
    const char* m_pszLabel = "";
    std::vector<CCatalogItem> m_items;
    int m_nCurSel = -1;

    // The position of the item that writes c, or -1 (empty items never match).
    int Find(char c) const;
    // Fills the list anew with items; the item of the character that was current stays current, else the first.
    void Fill(std::vector<CCatalogItem> items);
};

// What validating a catalog number gave, for the dialog to tell: the result (0 valid, 1 to 14 the first replaced
// position, 16 not completed, 17 too many characters, 18 no separator), the string number of the warning to show
// in the program's table (none for 0; the correction's "%d" takes the position) and the character of the edit box
// to select (-1: none).
struct CCatalogValidation
{
    int m_nResult = 0;
    int m_nStringId = 0;
    int m_nSelect = -1;
};

// A catalog-number builder of the off-line start: a catalog number composed position by position, each coded
// position through a drop-down list whose items the builder's option flags decide, the number itself kept in step
// with the lists both ways (decoding a typed number sets the lists and replaces what is not allowed), and the
// firmware version the new settings file is made for. The three KZR models (quorel/start) and the two VYR models
// (vyrpad/start) derive from it with their tables and rules; the dialogs show what it holds. Plain values only: no
// windows here.
class CCatalogBuilder
{
public:
    static constexpr int kLength = 14;
    static constexpr int kSeparatorPosition = 8;
    static constexpr char kSeparator = '-';
    static constexpr int kEditLimit = 15; // characters the edit box takes

    enum EValidateResult : int
    {
        kValid = 0,
        kNotCompleted = 16,
        kTooManyCharacters = 17,
        kNoSeparator = 18,
    };
    // The warnings' numbers in the program's string table.
    static constexpr int kTooManyTextId = 40003;
    static constexpr int kNotCompletedTextId = 40004;
    static constexpr int kNotValidTextId = 40005;
    static constexpr int kCorrectedFormatId = 40006;

    virtual ~CCatalogBuilder() = default;

    // The catalog number field: the caller's preset before Start, the built number after OK.
    const std::string& GetCatalogNumber() const { return m_strCatalog; }
    void SetCatalogNumber(const std::string& catalog) { m_strCatalog = catalog; }

    // The list of a position, or null at a position that has a single character (FixedChar).
    const CCatalogList* GetList(int nPosition) const;
    char FixedChar(int nPosition) const { return m_acFixed[static_cast<size_t>(nPosition)]; }
    // The position whose list has this control id, or -1.
    int FindListPosition(int nListId) const;

    // The dialog opens: the dependent lists for the flags, the caller's number decoded into the lists (no message
    // for a replacement), version index 0.
    void Start();
    // Sets the lists from a number and replaces characters that are not allowed; 0 when every position held an
    // allowed character, else the 1-based position of the first replaced one; 16 for fewer than 14 characters
    // and 17 for more, changing nothing then.
    int DecodeCatalogNumber(const std::string& text);
    // Checks the edit box's text: length and separator first (the field goes back to the last number that passed
    // them), then the field takes the text and is decoded. A 13-character text without the separator gets it after its
    // eighth character.
    CCatalogValidation ValidateCatalogNumber(const std::string& editText);
    // Replaces the character at a position of the field; nothing beyond the end of a shorter number.
    void SetCatalogChar(int nPosition, char c);
    // A list item was chosen: its character is written with the side effects of that list; lists that validate
    // return the validation, the others a valid result with nothing to say.
    CCatalogValidation ChooseItem(int nPosition, int nItem);

    // The firmware version the builder ends with at OK (the document takes it).
    virtual float FirmwareAtOk() const { return m_fFirmware; }

    float m_fFirmware;       // the firmware version the new file is made for
    int m_nVersionIndex = 0; // the Version dialog's index of the chosen version
    int m_bCancel = 0;       // Cancel was pressed: leaving the edit box validates nothing

protected:
    explicit CCatalogBuilder(float fFirmware);

    // Sets up a position: a list, or a single character.
    void SetList(int nPosition, int nId, const char* pszLabel, std::vector<CCatalogItem> items);
    void SetFixed(int nPosition, char c) { m_acFixed[static_cast<size_t>(nPosition)] = c; }
    CCatalogList& List(int nPosition) { return m_aLists[static_cast<size_t>(nPosition)]; }
    // Writes the current item's character at a position (nothing for an empty item).
    void WriteCurrent(int nPosition);
    char At(int nPosition) const;

    // The lists whose items follow the flags, filled for the flags in force.
    virtual void FillDependentLists() = 0;
    // Whether a character is allowed at a coded position (default: an item writes it).
    virtual bool IsAllowed(int nPosition, char c) const;
    // The flag an item carries (style, configuration, rear port), set when the item is selected.
    virtual void ApplyItemFlags(int nPosition, char c) = 0;
    // Replaces a character that is not allowed at a coded position; true when the replacement counts as one.
    // Default: the current item's character (the first item's when none is current).
    virtual bool Replace(int nPosition);
    // Decoding steps around a position: dependent lists are filled before their position is read.
    virtual void BeforeDecodePosition(int nPosition) = 0;
    virtual void AfterDecodePosition(int nPosition) = 0;
    // Side effects of choosing the item of a position, after its character was written; true when the number
    // is then validated.
    virtual bool OnChosen(int nPosition, int nItem, char cBefore) = 0;
    // The number was found valid.
    virtual void OnValid() {}

    std::string m_strCatalog;
    // The last number that passed the length and separator checks: shown again after a number that failed them.
    std::string m_strPassed;

private:
    std::array<CCatalogList, kLength> m_aLists;
    std::array<char, kLength> m_acFixed{};
};
