#pragma once

#include "platform/ui/MessageBoxService.h"

#include <deque>
#include <string>
#include <vector>

// Answers message boxes in advance and records every box and beep, so that nothing modal blocks a test.
// Installed for its lifetime. A box without a scripted answer gets its default button (Enter); an answer
// that the box has no button for fails the test.
class CScriptedMessageBoxes : public CMessageBoxService
{
public:
    struct CShownBox
    {
        std::string m_strText;
        std::string m_strCaption;
        unsigned m_nType = MB_OK;
        size_t m_nBeepsBefore = 0; // beeps heard before this box, to check that a warning beep came first
    };

    CScriptedMessageBoxes();
    ~CScriptedMessageBoxes() override;

    // The button the next box is answered with.
    void Answer(int nID);

    int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent) override;
    void Beep(unsigned nType) override;

    const std::vector<CShownBox>& Shown() const { return m_shown; }
    // The texts of the boxes shown, in order.
    std::vector<std::string> Texts() const;
    const std::vector<unsigned>& Beeps() const { return m_beeps; }
    // Answers scripted but not used.
    size_t Unused() const { return m_answers.size(); }

private:
    std::deque<int> m_answers;
    std::vector<CShownBox> m_shown;
    std::vector<unsigned> m_beeps;
};
