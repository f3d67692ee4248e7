#pragma once

class CGlobRegMapping;
class CUserDisplayMsgs;
class CUserReg;

namespace vyr
{
// The index companions of the records common to both relay families, with the rows of the plug-in's scale
// table where they differ from the main program's. CCommunication (row 35) and CBftData keep their own
// SetIndex in the plug-in too.
void SetVyrIndex(CGlobRegMapping& record);  // the number to transmit row 64, the registers row 63
void SetVyrIndex(CUserDisplayMsgs& record); // row 65
void SetVyrIndex(CUserReg& record);         // the scales row 65, the source addresses row 63
} // namespace vyr
