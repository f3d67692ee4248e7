#pragma once

// How a data-set transfer ended. Transfers name the step that failed; the exports turn that into their 1/0
// result in one place, ExportResult.
enum class ETransferStep
{
    Done,        // every step succeeded
    Password,    // the password text is not exactly 4 characters: nothing was sent
    Transaction, // a relay exchange failed: m_nTransaction says which (1 = the first), m_nCode its link code
    Commit,      // the password commit of a data area was not acknowledged: m_nTransaction says which exchange
    Request,     // the record asks for what no relay has (a settings group other than 8 to 10): nothing was sent
    Cancelled,   // the user cancelled between two exchanges
    File,        // a file could not be read or written: m_nCode holds the system error
    Refused,     // what the relay or a file held was refused (a size beyond a buffer, a checksum that differs)
};

struct CTransferResult
{
    ETransferStep m_eStep = ETransferStep::Done;
    int m_nTransaction = 0;
    int m_nCode = 0;

    bool Succeeded() const { return m_eStep == ETransferStep::Done; }

    static CTransferResult PasswordRefused() { return {ETransferStep::Password, 0, 0}; }
    // Transaction number (1 = the first of the data set) failed with the link's code (non-zero).
    static CTransferResult Failed(int transaction, int code) { return {ETransferStep::Transaction, transaction, code}; }
    // Transaction number ended with the link's code: done for 0, failed otherwise.
    static CTransferResult FromCode(int transaction, int code)
    {
        return code == 0 ? CTransferResult{} : Failed(transaction, code);
    }
    static CTransferResult CommitFailed(int transaction) { return {ETransferStep::Commit, transaction, 0}; }
    static CTransferResult RequestRefused() { return {ETransferStep::Request, 0, 0}; }
    static CTransferResult Cancelled() { return {ETransferStep::Cancelled, 0, 0}; }
    static CTransferResult FileFailed(int systemError) { return {ETransferStep::File, 0, systemError}; }
    static CTransferResult Refused() { return {ETransferStep::Refused, 0, 0}; }
};

// The result every export returns: 1 on success, 0 on failure.
inline int ExportResult(const CTransferResult& result)
{
    return result.Succeeded() ? 1 : 0;
}
