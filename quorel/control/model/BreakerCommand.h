#pragma once

#include <string>

class CPgmLogIO;

// The breaker trip and close commands of the Control menu: what the relay's breaker contact inputs 52A and 52B
// said just before the command, and whether the user must confirm it.
enum EBreakerCommand : int
{
    kBreakerClose = 0, // the confirmation's close mode
    kBreakerTrip = 1,  // the confirmation's trip mode
};

struct CBreakerContacts
{
    // The contact inputs of a logical I/O status read: logical inputs 1 and 2 (slots 36 and 37).
    static CBreakerContacts From(const CPgmLogIO& status);

    bool m_bRead = false; // false: the link did not open or the status read failed
    int m_n52A = 0;
    int m_n52B = 0;
};

// No question only when the contacts show the state the command expects: trip a closed breaker (52A 1, 52B 0),
// close an open one (52A 0, 52B 1). Any other state, and a state that could not be read, asks.
bool MustConfirmBreakerCommand(EBreakerCommand eCommand, const CBreakerContacts& contacts);

// The texts of the "Breaker Confirm" dialog (266). A mode other than 1 is the close mode. When the status could not
// be read, the state line says so instead of claiming a breaker state.
struct CBreakerConfirmTexts
{
    static constexpr const char* kTripState = "Breaker is Open!";
    static constexpr const char* kCloseState = "Breaker State is Unknown!";
    static constexpr const char* kNotReadState = "Breaker Status Not Read!";
    static constexpr const char* kTripPrompt = "Click OK to continue to issue the Trip Command.";
    static constexpr const char* kClosePrompt = "Click OK to continue to issue the Close Command.";
    static constexpr const char* kTripCaption = "Breaker Open!";
    static constexpr const char* kUnknownCaption = "Breaker State Unknown!";

    static CBreakerConfirmTexts For(int bTripMode, bool bStatusRead);

    std::string m_strState;   // control 3540
    std::string m_strPrompt;  // control 3542
    std::string m_strCaption; // the dialog's caption
};
