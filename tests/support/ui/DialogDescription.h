#pragma once

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

class CDialogUnderTest;
struct CDialogRow;

// A window as laid out on the screen: what the dialog dump prints and the dialog sweep checks. Places are given
// in dialog units of the window's font and, for the checks, in pixels of the window.
struct CControlDescription
{
    int m_nID = 0;
    std::string m_strKind; // the template's kind of control, or the widget's for windows built in code
    std::string m_strText;
    int m_x = 0, m_y = 0, m_cx = 0, m_cy = 0; // dialog units
    QRect m_rect;                             // pixels, in the window's coordinates
    bool m_bDefault = false;
    bool m_bHidden = false;
    bool m_bDisabled = false;
    bool m_bChecked = false;
    bool m_bReadOnly = false;
    bool m_bPassword = false; // an edit that shows a '*' for every character
    bool m_bTabStop = false;
    bool m_bGroup = false;
    bool m_bTemplateDefault = false; // the template made it the default button (BS_DEFPUSHBUTTON)
    bool m_bContainer = false;       // a group box or frame, which may hold other controls
    // What the text needs and the room the control gives it, in pixels: widths, or heights for a text that
    // wraps; both 0 when the control shows no text of its own.
    int m_nTextNeeded = 0;
    int m_nTextRoom = 0;
    // A text that wraps: the width of its longest line unbroken (lines end only where the text has a line end), of
    // its widest word, and the width it has, in pixels; 0 for a text that does not wrap.
    int m_nLineWidth = 0;
    int m_nWordWidth = 0;
    int m_nWrapRoom = 0;
    // The control reaches past the window, or past the frame or page that holds it, which cut it there.
    bool m_bOutside = false;
};

struct CDialogDescription
{
    int m_nTemplate = 0;
    std::string m_strName;
    std::string m_strModule; // whose template: the program or a plug-in
    std::string m_strCaption;
    bool m_bCaptionExpected = true;
    int m_cx = 0, m_cy = 0; // dialog units
    QSize m_pixels;         // the window's size on the screen, its frame left out
    std::string m_strFont;
    int m_nBaseUnitX = 4, m_nBaseUnitY = 8;      // the font's, in pixels
    std::vector<CControlDescription> m_controls; // in template order
    // The controls that Tab reaches, as indexes into m_controls: in the window's focus chain, and as the template
    // lists them.
    std::vector<size_t> m_tabChain;
    std::vector<size_t> m_tabTemplate;
};

// Lays the window out as it is shown (initialised, at its template's size) and describes it.
CDialogDescription DescribeDialog(const CDialogRow& row, CDialogUnderTest& window);

// JSON lines: the dialog first, then each control.
std::string DialogJsonLines(const CDialogDescription& dialog);
