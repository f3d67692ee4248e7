#pragma once

#include "vyrpad/link/VyrClockRelay.h"

#include "quorel/records/DateTime.h"

#include <memory>
#include <string>
#include <vector>

// A VYR relay's clock as the clock dialog reaches it: a clock a test sets, reads and sends that succeed or fail
// as told, and the link's holds counted.
class CFakeVyrClockRelay : public vyr::IVyrClockRelay
{
public:
    // What a send carried: the password and the six clock fields.
    struct CSent
    {
        std::string m_strPassword;
        int32_t m_alClock[6] = {};
    };

    int GetDateTime(CDateTime* pRecord) override
    {
        m_nHeldAtCall.push_back(*m_pHolds);
        if (!m_bReads)
            return 0;
        for (int n = 0; n < 6; ++n)
            pRecord->m_alDateTime[n] = m_alClock[n];
        return 1;
    }
    int SendDateTime(CDateTime* pRecord) override
    {
        m_nHeldAtCall.push_back(*m_pHolds);
        CSent sent;
        sent.m_strPassword = pRecord->m_strPassword;
        for (int n = 0; n < 6; ++n)
            sent.m_alClock[n] = pRecord->m_alDateTime[n];
        m_sent.push_back(sent);
        return m_bSends ? 1 : 0;
    }
    CLinkHold HoldLink() override
    {
        ++*m_pHolds;
        return CLinkHold(m_pHolds.get(), [holds = m_pHolds](int*) { --*holds; });
    }
    int Holds() const { return *m_pHolds; }

    // Hour, minute, second, day, month, two-digit year.
    int32_t m_alClock[6] = {8, 30, 0, 15, 6, 3};
    bool m_bReads = true;
    bool m_bSends = true;
    std::vector<CSent> m_sent;
    std::vector<int> m_nHeldAtCall; // the holds in force at each read and send

private:
    std::shared_ptr<int> m_pHolds = std::make_shared<int>(0);
};
