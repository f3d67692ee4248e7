#pragma once

#include "FakeRelayMode.h"

#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

// For the life of the object the program's plug-ins "Vyrpad.dll" and "Lmoxpad.dll" are the fake plug-ins
// FakeVyrpad and FakeLmoxpad built beside the tests, each starting from a fresh state. At the end the document's
// mode object is released and the plug-in libraries are freed, as the program does at exit.
class CFakePlugIns
{
public:
    static constexpr const char* kVyrpad = "FakeVyrpad";
    static constexpr const char* kLmoxpad = "FakeLmoxpad";

    explicit CFakePlugIns(CQuorelDoc& doc) : m_doc(doc)
    {
        PlugInLibraries().SetLibraryName("Vyrpad.dll", kVyrpad);
        PlugInLibraries().SetLibraryName("Lmoxpad.dll", kLmoxpad);
        Vyr() = CFakePlugInState{};
        Vyr().m_strName = "VYR";
        Lmox() = CFakePlugInState{};
        Lmox().m_strName = "LMOX";
    }
    ~CFakePlugIns()
    {
        m_doc.ReleaseModeObject();
        PlugInLibraries().FreeAll();
    }
    CFakePlugIns(const CFakePlugIns&) = delete;
    CFakePlugIns& operator=(const CFakePlugIns&) = delete;

    CFakePlugInState& Vyr() { return StateOf("Vyrpad.dll"); }
    CFakePlugInState& Lmox() { return StateOf("Lmoxpad.dll"); }

private:
    static CFakePlugInState& StateOf(const char* plugIn)
    {
        CSharedLibrary* library = PlugInLibraries().Load(plugIn);
        EXPECT_NE(library, nullptr) << PlugInLibraries().ErrorText();
        auto* pfnState = library ? library->Function<FakePlugInStateFn>(kFakePlugInStateExport) : nullptr;
        if (!pfnState)
            throw std::runtime_error(std::string("no fake plug-in state in ") + plugIn);
        return *pfnState();
    }

    CQuorelDoc& m_doc;
};
