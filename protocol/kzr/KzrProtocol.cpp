// KzrProtocol: the protocol library of the KZR family, loaded by the main program.

#include "protocol/common/ProtocolApp.h"

namespace
{
CProtocolApp theApp(ELinkFamily::Kzr);
} // namespace
