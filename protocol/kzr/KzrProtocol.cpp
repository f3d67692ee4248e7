// KzrProtocol: the protocol library of the KZR family, loaded by the main program.

#include "ProtocolApp.h"

namespace
{
CProtocolApp theApp(ELinkFamily::Kzr);
} // namespace
