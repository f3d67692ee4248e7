/*
 * Keeps two lamp lists, one for contact inputs and one for output contacts, labelled with the user
 * names held in the relay. The constructor fills the labels from initialized name records and sets
 * which entries the model lacks. Read then makes three separate relay calls, for input names,
 * output names and contact states, and hands the merged result to both lists, which return the
 * entries that changed.
 */
#include "VyrPhysicalIoScreen.h"

#include "vyrpad/link/MonitorRelay.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
namespace
{
// A name slot as far as its terminator, never past the slot.
template <size_t N> std::string PhysicalIoName(const char (&slot)[N])
{
    return std::string(slot, strnlen(slot, N));
}

// Bit i of the word becomes entry i, lowest bit first: a word of 5 turns on entries 0 and 2 and
// leaves the others off.
std::vector<uint32_t> PhysicalIoBits(int32_t nWord, int nCount)
{
    std::vector<uint32_t> states;
    for (int i = 0; i < nCount; ++i)
        states.push_back((static_cast<uint32_t>(nWord) >> i) & 1u);
    return states;
}
} // namespace

CVyrPhysicalIoScreen::CVyrPhysicalIoScreen(int nRelayType)
{
    // The name records must be initialized before the labels below are built from them.
    m_inNames.Initialize();
    m_outNames.Initialize();
    std::vector<std::string> inputs, outputs;
    for (int i = 0; i < kInputs; ++i)
        inputs.push_back(InputLabel(i, m_inNames));
    for (int i = 0; i < kOutputs; ++i)
        outputs.push_back(OutputLabel(i, m_outNames));
    m_inputs.SetNames(inputs);
    m_outputs.SetNames(outputs);
    // The rules outlive the constructor, so they capture the relay type by value.
    m_inputs.SetUnavailableRule([nRelayType](int nEntry) { return IsInputUnavailable(nRelayType, nEntry); });
    m_outputs.SetUnavailableRule([nRelayType](int nEntry) { return IsOutputUnavailable(nRelayType, nEntry); });
}

bool CVyrPhysicalIoScreen::IsInputUnavailable(int nRelayType, int nInput)
{
    return nRelayType != 0 && nInput == kInputs - 1;
}

bool CVyrPhysicalIoScreen::IsOutputUnavailable(int nRelayType, int nOutput)
{
    return nRelayType != 0 && nOutput == kOutputs - 1;
}

std::string CVyrPhysicalIoScreen::InputLabel(int nInput, const CVyrInNames& names)
{
    if (nInput < 0 || nInput >= CVyrInNames::kNames)
        return {};
    return "IN" + std::to_string(nInput + 1) + "  : " + PhysicalIoName(names.m_aszName[nInput]);
}

std::string CVyrPhysicalIoScreen::OutputLabel(int nOutput, const CVyrOutNames& names)
{
    if (nOutput == 0)
        return "TRIP";
    if (nOutput < 1 || nOutput > CVyrOutNames::kNames)
        return {};
    // Entry 0 is the trip contact and has no name slot, so the slots run one behind the entries:
    // entry 3 is labelled OUT3 and takes slot 2.
    return "OUT" + std::to_string(nOutput) + " : " + PhysicalIoName(names.m_aszName[nOutput - 1]);
}

CVyrPhysicalIoScreen::CChanges CVyrPhysicalIoScreen::Read(IVyrMonitorRelay& relay)
{
    CChanges changes;
    if (!relay.IsConnected())
        return changes;
    // Start from what is shown now, so that a call that fails passes its old values on to Update.
    std::vector<std::string> inputNames, outputNames;
    for (int i = 0; i < kInputs; ++i)
        inputNames.push_back(m_inputs.Name(i));
    for (int i = 0; i < kOutputs; ++i)
        outputNames.push_back(m_outputs.Name(i));
    std::vector<uint32_t> inputStates, outputStates;
    for (int i = 0; i < kInputs; ++i)
        inputStates.push_back(m_inputs.State(i));
    for (int i = 0; i < kOutputs; ++i)
        outputStates.push_back(m_outputs.State(i));

    // Read into copies: a failed read leaves the shown names and states as they were.
    CVyrInNames inNames = m_inNames;
    if (relay.GetVyrInUserNames(&inNames) == 1)
    {
        m_inNames = inNames;
        for (int i = 0; i < kInputs; ++i)
            inputNames[static_cast<size_t>(i)] = InputLabel(i, m_inNames);
    }
    CVyrOutNames outNames = m_outNames;
    if (relay.GetVyrUserNames(&outNames) == 1)
    {
        m_outNames = outNames;
        // Starts at 1 because the TRIP label is fixed and no user name changes it.
        for (int i = 1; i < kOutputs; ++i)
            outputNames[static_cast<size_t>(i)] = OutputLabel(i, m_outNames);
    }
    CVyrInputContacts contacts = m_contacts;
    if (relay.GetVyrContactInputs(&contacts) == 1)
    {
        m_contacts = contacts;
        // Both words come from the same contact record, so inputs and outputs are replaced
        // together or not at all.
        inputStates = PhysicalIoBits(m_contacts.m_nInputStatus, kInputs);
        outputStates = PhysicalIoBits(m_contacts.m_nOutputStatus, kOutputs);
    }
    changes.m_inputs = m_inputs.Update(inputStates, inputNames);
    changes.m_outputs = m_outputs.Update(outputStates, outputNames);
    return changes;
}
} // namespace vyr
