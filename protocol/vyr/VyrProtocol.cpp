// VyrProtocol: the protocol library of the VYR family, loaded by the VYR plug-in.

#include "protocol/common/ProtocolApp.h"

namespace
{
CProtocolApp theApp(ELinkFamily::Vyr);
} // namespace
