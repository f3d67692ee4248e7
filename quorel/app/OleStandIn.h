#pragma once

#include "OleServices.h"

// The OLE steps while the program is not an OLE server yet: each succeeds and changes nothing; the switches are
// recognised as the framework spells them.
class COleStandIn : public IOleServices
{
public:
    bool Initialize() override { return true; }
    void ConnectTemplate() override {}
    bool IsEmbeddingRequest(const std::vector<std::string>& arguments) const override;
    void RegisterClassFactories() override {}
    void UpdateRegistry() override {}
};
