/*
 * Looks up and edits items in a menu tree, and turns menu script text into such trees and
 * accelerator tables. CTokenizer cuts the script into tokens, CParser holds one token of lookahead
 * and fills a CMenuScript by recursive descent, and both report a fault by throwing CScriptError.
 * CMenuScript::Parse turns that exception into a false result, and merges the finished tables into
 * its own only after checking for ids it already holds.
 */
#include "MenuResource.h"

#include <charconv>
#include <optional>
#include <stdexcept>

int FindSubMenu(const CMenuItem& menu, const std::string& text)
{
    // Separators cannot match, not even an empty text, but they still count in the position: with
    // New, a separator and Recent, looking for Recent gives 2.
    for (size_t i = 0; i < menu.m_items.size(); ++i)
        if (menu.m_items[i].m_eKind != CMenuItem::kSeparator && menu.m_items[i].m_strText == text)
            return static_cast<int>(i);
    return -1;
}

const CMenuItem* FindMenuCommand(const CMenuItem& menu, int nID)
{
    for (const CMenuItem& item : menu.m_items)
    {
        // Parsed separators and nested pop-ups keep id 0, so without the kind test a search for 0
        // could stop at one of them.
        if (item.m_eKind == CMenuItem::kCommand && item.m_nID == nID)
            return &item;
        if (item.IsPopup())
            if (const CMenuItem* found = FindMenuCommand(item, nID))
                return found;
    }
    return nullptr;
}

CMenuItem* FindMenuCommand(CMenuItem& menu, int nID)
{
    // The cast to const picks the other overload; without it this would call itself endlessly.
    // Const may be cast away again because the menu came in as non-const.
    return const_cast<CMenuItem*>(FindMenuCommand(static_cast<const CMenuItem&>(menu), nID));
}

bool SetMenuCommandText(CMenuItem& menu, int nID, const std::string& text)
{
    CMenuItem* item = FindMenuCommand(menu, nID);
    if (!item)
        return false;
    // Only the first match changes: a second item with the same id keeps its text.
    item->m_strText = text;
    return true;
}

namespace
{
struct CToken
{
    enum EKind
    {
        kWord,
        kText,
        kEnd,
    };
    // A token left as constructed means the end of the script, which Next returns there however
    // often it is called.
    EKind m_eKind = kEnd;
    std::string m_strValue;
    int m_nLine = 0;
};

class CScriptError : public std::runtime_error
{
public:
    CScriptError(int nLine, const std::string& why) : std::runtime_error("line " + std::to_string(nLine) + ": " + why)
    {
    }
};

// Splits a script into words (runs without blanks, commas or quotes) and quoted texts.
class CTokenizer
{
public:
    explicit CTokenizer(std::string_view script) : m_script(script) {}

    CToken Next()
    {
        SkipBlanks();
        CToken token;
        // Taken after the blanks are skipped, so it is the line the token starts on.
        token.m_nLine = m_nLine;
        if (m_nPos >= m_script.size())
            return token;
        if (m_script[m_nPos] == '"')
        {
            token.m_eKind = CToken::kText;
            token.m_strValue = ReadText();
            return token;
        }
        token.m_eKind = CToken::kWord;
        // Takes at least one character, since blanks, comments and an opening quote are dealt with
        // above. A quote also ends a word: MENUITEM"Open" gives a word and then a text.
        while (m_nPos < m_script.size() && !IsBreak(m_script[m_nPos]))
            token.m_strValue += m_script[m_nPos++];
        return token;
    }

private:
    static bool IsBreak(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '"' || c == '#';
    }

    void SkipBlanks()
    {
        while (m_nPos < m_script.size())
        {
            char c = m_script[m_nPos];
            if (c == '#')
            {
                // Stops at the line break without consuming it, so that the next pass counts the
                // line.
                while (m_nPos < m_script.size() && m_script[m_nPos] != '\n')
                    ++m_nPos;
                continue;
            }
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ',')
                return;
            if (c == '\n')
                ++m_nLine;
            ++m_nPos;
        }
    }

    std::string ReadText()
    {
        std::string text;
        ++m_nPos; // the opening quote
        while (true)
        {
            // A text cannot span lines, so m_nLine needs no counting in here and a forgotten quote
            // is reported on its own line.
            if (m_nPos >= m_script.size() || m_script[m_nPos] == '\n')
                throw CScriptError(m_nLine, "a text without its closing quote");
            char c = m_script[m_nPos++];
            if (c == '"')
                return text;
            if (c != '\\')
            {
                text += c;
                continue;
            }
            // A backslash that ends the script yields '\0', which falls to the default case and is
            // refused.
            char escaped = m_nPos < m_script.size() ? m_script[m_nPos++] : '\0';
            switch (escaped)
            {
            case '"':
            case '\\':
                text += escaped;
                break;
            case 't':
                text += '\t';
                break;
            default:
                throw CScriptError(m_nLine, "unknown escape in a text");
            }
        }
    }

    // A view, not a copy: the script's characters must outlive the tokenizer, while tokens own
    // their strings.
    std::string_view m_script;
    size_t m_nPos = 0;
    int m_nLine = 1;
};

class CParser
{
public:
    // Loads the first token, so that m_token holds the next one not yet consumed. This can throw,
    // so the caller's try block has to cover the construction too.
    explicit CParser(std::string_view script) : m_tokens(script) { Advance(); }

    void Parse(CMenuScript& out)
    {
        while (m_token.m_eKind != CToken::kEnd)
        {
            std::string section = ExpectWord();
            int nID = ExpectNumber();
            if (section == "MENU")
            {
                CMenuItem menu;
                menu.m_nID = nID;
                ParseItems(menu);
                // Finds an id repeated within this script, as the caller passes an empty out. A
                // menu and an accelerator table may share an id, because they sit in separate
                // maps.
                if (!out.m_menus.emplace(nID, std::move(menu)).second)
                    throw CScriptError(m_token.m_nLine, "menu " + std::to_string(nID) + " is given twice");
            }
            else if (section == "ACCELERATORS")
            {
                std::vector<CAccelerator> table;
                while (!IsWord("END"))
                {
                    CAccelerator accelerator;
                    accelerator.m_strKey = ExpectText();
                    accelerator.m_nID = ExpectNumber();
                    table.push_back(std::move(accelerator));
                }
                Advance();
                if (!out.m_accelerators.emplace(nID, std::move(table)).second)
                    throw CScriptError(m_token.m_nLine, "accelerator table " + std::to_string(nID) + " is given twice");
            }
            else
                throw CScriptError(m_token.m_nLine, "\"" + section + "\" is neither MENU nor ACCELERATORS");
        }
    }

private:
    // The items of a pop-up, up to and including its END.
    void ParseItems(CMenuItem& popup)
    {
        while (!IsWord("END"))
        {
            std::string kind = ExpectWord();
            CMenuItem item;
            if (kind == "POPUP")
            {
                item.m_eKind = CMenuItem::kPopup;
                item.m_strText = ExpectText();
                ReadOptions(item);
                // The nested call consumes the pop-up's own END, so the next END this loop sees
                // closes the outer one.
                ParseItems(item);
            }
            else if (kind == "MENUITEM" && IsWord("SEPARATOR"))
            {
                // Only the bare word comes here; a quoted "SEPARATOR" is a text and becomes a
                // command's caption.
                Advance();
                item.m_eKind = CMenuItem::kSeparator;
            }
            else if (kind == "MENUITEM")
            {
                item.m_eKind = CMenuItem::kCommand;
                item.m_strText = ExpectText();
                item.m_nID = ExpectNumber();
                ReadOptions(item);
            }
            else
                throw CScriptError(m_nWordLine, "\"" + kind + "\" is neither POPUP nor MENUITEM");
            popup.m_items.push_back(std::move(item));
        }
        Advance();
    }

    // Takes the flags in any order and leaves the first other token for the caller.
    void ReadOptions(CMenuItem& item)
    {
        while (true)
        {
            if (IsWord("GRAYED"))
                item.m_bGrayed = true;
            else if (IsWord("CHECKED"))
                item.m_bChecked = true;
            else
                return;
            Advance();
        }
    }

    void Advance() { m_token = m_tokens.Next(); }

    bool IsWord(const char* word) const { return m_token.m_eKind == CToken::kWord && m_token.m_strValue == word; }

    std::string ExpectWord()
    {
        if (m_token.m_eKind != CToken::kWord)
            throw CScriptError(m_token.m_nLine, m_token.m_eKind == CToken::kEnd ? "the script ends before an END"
                                                                                : "a word was expected");
        // Kept because Advance may move m_token to a later line, while ParseItems still has to
        // report an unknown word where it stood.
        m_nWordLine = m_token.m_nLine;
        std::string word = m_token.m_strValue;
        Advance();
        return word;
    }

    std::string ExpectText()
    {
        if (m_token.m_eKind != CToken::kText)
            throw CScriptError(m_token.m_nLine, "a quoted text was expected");
        std::string text = m_token.m_strValue;
        Advance();
        return text;
    }

    int ExpectNumber()
    {
        int nLine = m_token.m_nLine;
        std::string word = m_token.m_eKind == CToken::kWord ? m_token.m_strValue : std::string();
        int nValue = 0;
        auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), nValue);
        // The whole word must be the number: 12ab stops at the a, 70000 is above 0xFFFF, -1 is
        // below 0, and a quoted text or the script's end leaves word empty.
        if (word.empty() || error != std::errc() || ptr != word.data() + word.size() || nValue < 0 || nValue > 0xFFFF)
            throw CScriptError(nLine, "an id from 0 to 65535 was expected");
        Advance();
        return nValue;
    }

    CTokenizer m_tokens;
    CToken m_token;
    int m_nWordLine = 0;
};
} // namespace

bool CMenuScript::Parse(std::string_view script, std::string* pError)
{
    auto fail = [pError](const std::string& why)
    {
        // Written only on failure; a success leaves the caller's string as it was.
        if (pError)
            *pError = why;
        return false;
    };
    CMenuScript parsed;
    try
    {
        CParser(script).Parse(parsed);
    }
    catch (const CScriptError& error)
    {
        return fail(error.what());
    }
    // Both maps are checked before either is merged: merge would silently leave an entry with a
    // held id behind in parsed, so a clash must be found while nothing has changed yet.
    for (const auto& entry : parsed.m_menus)
        if (m_menus.count(entry.first))
            return fail("menu " + std::to_string(entry.first) + " is held already");
    for (const auto& entry : parsed.m_accelerators)
        if (m_accelerators.count(entry.first))
            return fail("accelerator table " + std::to_string(entry.first) + " is held already");
    m_menus.merge(parsed.m_menus);
    m_accelerators.merge(parsed.m_accelerators);
    return true;
}
