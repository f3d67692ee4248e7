#include "LineState.h"

#include "platform/NamedLock.h"
#include "platform/StateFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{
constexpr const char* kLineStateMagic = "quorel-line 3";
} // namespace

void CLineState::KindAnswered(int kind)
{
    if (kind >= 0 && kind < kProofKinds && m_anOwedKinds[kind] > 0)
        --m_anOwedKinds[kind];
}

void CLineState::ForgetOwed()
{
    m_nOwedFrames = 0;
    m_nOwedAskedMs = 0;
    for (int& owed : m_anOwedKinds)
        owed = 0;
}

std::string LineStatePath(int handle)
{
    struct stat st = {};
    if (handle < 0 || ::fstat(handle, &st) != 0)
        return {};
    // A character device by its device number (another device of the same number is proved, not trusted); anything
    // else (a pipe, a socket) by its file system and inode.
    const std::string key =
        S_ISCHR(st.st_mode)
            ? "c" + std::to_string(unsigned(major(st.st_rdev))) + "-" + std::to_string(unsigned(minor(st.st_rdev)))
            : "f" + std::to_string((unsigned long long)st.st_dev) + "-" + std::to_string((unsigned long long)st.st_ino);
    return CStateFile::PathOf("line-" + key);
}

CLineState LoadLineState(int handle, ELineStateRead* found)
{
    CLineState state;
    ELineStateRead how = ELineStateRead::kNone;
    const std::string path = LineStatePath(handle);
    std::string text;
    const CStateFile::EResult read = path.empty() ? CStateFile::kMissing : CStateFile::Read(path, text, 512);
    if (read != CStateFile::kMissing)
    {
        char magic[32] = {};
        int inStep = 0;
        int lastFunction = 0;
        int lastSubfunction = 0;
        int* kinds = state.m_anOwedKinds;
        const bool understood =
            read == CStateFile::kOk &&
            std::sscanf(text.c_str(), "%31[^\n]\n%d %lld %lld %d %d %d %lld %d %d %d %d %u %lld %lld", magic, &inStep,
                        &state.m_nOwedFrames, &state.m_nOwedAskedMs, &state.m_nLastProofKind, &lastFunction,
                        &lastSubfunction, &state.m_nDoubtUntilMs, &kinds[0], &kinds[1], &kinds[2], &kinds[3],
                        &state.m_nSetAside, &state.m_nHeardAtMs, &state.m_nNoiseAtMs) == 15 &&
            std::strcmp(magic, kLineStateMagic) == 0;
        if (understood)
        {
            how = ELineStateRead::kRead;
            state.m_bInStep = inStep != 0;
            state.m_nOwedFrames = std::max(0LL, state.m_nOwedFrames);
            for (int& owed : state.m_anOwedKinds)
                owed = std::max(0, owed);
            state.m_nSetAside &= (1u << CLineState::kProofKinds) - 1;
            if (lastFunction != 0 || lastSubfunction != 0)
                state.m_lastRequest = CRelayCommand(lastFunction, lastSubfunction);
        }
        else
        {
            // Damaged, or not a file of ours: whatever was on the line is unknown, so it is proved again.
            how = ELineStateRead::kDamaged;
            state = CLineState();
            state.m_bInStep = false;
        }
    }
    if (found)
        *found = how;
    return state;
}

bool StoreLineState(int handle, const CLineState& state)
{
    const std::string path = LineStatePath(handle);
    if (path.empty())
        return true;
    char text[256];
    const int* kinds = state.m_anOwedKinds;
    const int length = std::snprintf(text, sizeof text, "%s\n%d %lld %lld %d %d %d %lld %d %d %d %d %u %lld %lld\n",
                                     kLineStateMagic, state.m_bInStep ? 1 : 0, state.m_nOwedFrames,
                                     state.m_nOwedAskedMs, state.m_nLastProofKind, int(state.m_lastRequest.m_nFunction),
                                     int(state.m_lastRequest.m_nSubfunction), state.m_nDoubtUntilMs, kinds[0], kinds[1],
                                     kinds[2], kinds[3], state.m_nSetAside, state.m_nHeardAtMs, state.m_nNoiseAtMs);
    if (length <= 0 || size_t(length) >= sizeof text)
        return false;
    return CStateFile::Write(path, std::string(text, size_t(length))) == CStateFile::kOk;
}
