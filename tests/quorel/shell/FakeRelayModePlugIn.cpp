// A stand-in relay-family plug-in for the mode-selection tests: its creation export (named by
// FAKE_CREATE_EXPORT) answers the one mode object of the plug-in, which writes every call into the library's
// state; FakePlugInState gives the tests that state.

#include "FakeRelayMode.h"

#include "platform/Export.h"

#include <type_traits>

namespace
{
CFakePlugInState g_state;
CFakeRelayMode* g_pMode = nullptr;

// The one mode object, forgotten when the program unloads it.
class CSingleMode : public CFakeRelayMode
{
public:
    CSingleMode() : CFakeRelayMode(g_state) {}
    void Unload() override
    {
        g_pMode = nullptr;
        CFakeRelayMode::Unload();
    }
};
} // namespace

QUOREL_EXPORT_C CRelayMode* FAKE_CREATE_EXPORT()
{
    if (g_state.m_bCreateNull)
        return nullptr;
    if (g_state.m_pSequence)
        g_state.m_pSequence->push_back(g_state.m_strName + " create");
    if (!g_pMode)
        g_pMode = new CSingleMode;
    return g_pMode;
}
static_assert(std::is_same_v<decltype(FAKE_CREATE_EXPORT), CreateRelayModeFn>);

QUOREL_EXPORT_C CFakePlugInState* FakePlugInState()
{
    return &g_state;
}
