#pragma once

class CConnectSequence;
class CDialog;
class CQuorelDoc;

// The code-operated-switch step of Comm Port Setup and of Modem Location, once their link is open (the port, or
// the modem's call): the dialog is hidden, the user talks to the switch in the Terminal, then names the relay
// behind it in Unit Address, whose Connect identifies that relay and takes it on line (what the user has is
// offered for saving first, and a Cancel there keeps the Unit Address dialog open). True when a relay went on
// line: the dialog is to end with IDOK. Otherwise nothing of a relay entered the document: the switch is left
// (CConnectSequence::LeaveSwitch, the call hung up), the document is off line with the port record it had before
// the attempt, and the dialog is to end with IDCANCEL. attempt: the connection under way, holding that record.
bool ConnectThroughSwitch(CDialog& dialog, CQuorelDoc& doc, CConnectSequence& attempt);
