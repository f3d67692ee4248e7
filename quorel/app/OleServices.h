#pragma once

#include <string>
#include <vector>

// The OLE steps of start-up: initialisation, the document template's class factory, the registration of the
// document class, and the command line's embedding and automation switches.
class IOleServices
{
public:
    virtual ~IOleServices() = default;

    // False when OLE cannot be used: the program ends with string 100.
    virtual bool Initialize() = 0;
    // Connects the document template's class factory (multiple instances).
    virtual void ConnectTemplate() = 0;
    // Whether the command line asks for embedding or automation ("-Embedding", "/Automation", ...).
    virtual bool IsEmbeddingRequest(const std::vector<std::string>& arguments) const = 0;
    // Registers every class factory (started for embedding or automation).
    virtual void RegisterClassFactories() = 0;
    // Records the document class in the system's registry (a normal start).
    virtual void UpdateRegistry() = 0;
};
