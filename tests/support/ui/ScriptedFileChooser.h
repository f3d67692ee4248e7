#pragma once

#include "platform/ui/FileChooser.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Picks files in advance and records what each chooser asked for. A chooser without a scripted answer is
// cancelled. Installed for its lifetime.
class CScriptedFileChooser : public CFileChooser
{
public:
    CScriptedFileChooser();
    ~CScriptedFileChooser() override;

    // The path the next chooser returns; nullopt: the user cancels it.
    void Answer(std::optional<std::string> path);

    std::optional<std::string> ChooseFile(const CFileChoice& choice, QWidget* parent) override;

    const std::vector<CFileChoice>& Asked() const { return m_asked; }
    size_t Unused() const { return m_answers.size(); }

private:
    std::deque<std::optional<std::string>> m_answers;
    std::vector<CFileChoice> m_asked;
};
