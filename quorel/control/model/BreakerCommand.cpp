/*
 * Turns a logical I/O status read into the pair of breaker contacts, decides from them whether a
 * trip or close needs confirming, and picks the confirmation's texts. From marks its result as
 * read, so it belongs after a status read that succeeded; a default CBreakerContacts stands for a
 * failed one and asks for either command.
 */
#include "BreakerCommand.h"

#include "quorel/records/PgmLogIO.h"

CBreakerContacts CBreakerContacts::From(const CPgmLogIO& status)
{
    CBreakerContacts contacts;
    contacts.m_bRead = true;
    contacts.m_n52A = status.m_alStatus[CPgmLogIO::kGroup2Flags];
    contacts.m_n52B = status.m_alStatus[CPgmLogIO::kGroup2Flags + 1];
    return contacts;
}

bool MustConfirmBreakerCommand(EBreakerCommand eCommand, const CBreakerContacts& contacts)
{
    if (!contacts.m_bRead)
        return true;
    // Both contacts must agree: 52A 1 with 52B 1 is contradictory and asks, for a trip as for a
    // close.
    if (eCommand == kBreakerTrip)
        return !(contacts.m_n52A == 1 && contacts.m_n52B == 0);
    return !(contacts.m_n52A == 0 && contacts.m_n52B == 1);
}

CBreakerConfirmTexts CBreakerConfirmTexts::For(int bTripMode, bool bStatusRead)
{
    const bool bTrip = bTripMode == kBreakerTrip;
    CBreakerConfirmTexts texts;
    texts.m_strPrompt = bTrip ? kTripPrompt : kClosePrompt;
    // A safety prompt never states a breaker position that was not read from the relay.
    if (!bStatusRead)
    {
        texts.m_strState = kNotReadState;
        texts.m_strCaption = kUnknownCaption;
        return texts;
    }
    texts.m_strState = bTrip ? kTripState : kCloseState;
    texts.m_strCaption = bTrip ? kTripCaption : kUnknownCaption;
    return texts;
}
