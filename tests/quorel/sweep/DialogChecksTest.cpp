// The layout checks of the dialog sweep find what they look for, on small templates made wrong on purpose.
#include "tests/support/ui/DialogChecks.h"
#include "SweepChecks.h"
#include "tests/support/ui/DialogDescription.h"
#include "tests/support/ui/DialogRegistry.h"

#include "platform/ui/DialogTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CDescribe = std::function<void(CDialogTemplate&)>;

// A dialog whose template is whatever function it is given. The function is kept in the object
// because it runs when the base class calls BuildTemplate, which is after the constructor.
class CSmallDialog : public CDialog
{
public:
    explicit CSmallDialog(CDescribe describe) : m_describe(std::move(describe)) {}

protected:
    void BuildTemplate(CDialogTemplate& t) override { m_describe(t); }

private:
    CDescribe m_describe;
};

// Wraps the small dialog in the interface that DescribeDialog takes, and owns it, so the returned
// pointers are valid for as long as this object lives.
class CSmallUnderTest : public CDialogUnderTest
{
public:
    explicit CSmallUnderTest(CDescribe describe) : m_dlg(std::move(describe)) {}
    QWidget* Window() override { return &m_dlg; }
    CDialog* Dialog() override { return &m_dlg; }
    std::vector<CDialog::CControl> Controls() override
    {
        // The controls have to be created first, since GetControls reports the ones the dialog
        // has.
        m_dlg.CreateControls();
        return m_dlg.GetControls();
    }

private:
    CSmallDialog m_dlg;
};

// Builds a window from the template function, describes it and returns the messages of the layout
// check; an empty vector means no fault. The row carries an empty factory because the window is
// passed in ready made.
std::vector<std::string> FaultsOf(CDescribe describe)
{
    const CDialogRow row{1, "small", true, true, {}};
    CSmallUnderTest window(std::move(describe));
    return CheckDialogLayout(DescribeDialog(row, window));
}

// OK and Cancel side by side, placed as a template gives places.
void Buttons(CDialogTemplate& t)
{
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(40, 70, 50, 14);
    t.Button(IDCANCEL, "Cancel", WS_TABSTOP).At(100, 70, 50, 14);
}

TEST(DialogChecks, AWindowLargerThanItsTemplateOrASmallScreenIsFound)
{
    const CDialogRow row{1, "small", true, true, {}};
    auto sized = [](int cx, int cy)
    {
        return [cx, cy](CDialogTemplate& t)
        {
            t.Caption("Sized").DialogSize(cx, cy);
            Buttons(t);
        };
    };
    // At 200 x 100 the window is too wide for a template of 180 x 100 and too high for one of 200
    // x 98. An exact match passes, and without a template size just the screen limit is left to
    // check.
    CSmallUnderTest wide(sized(200, 100));
    EXPECT_THAT(CheckDialogSize(DescribeDialog(row, wide), QSize(180, 100)),
                ElementsAre("200 x 100 dialog units, larger than its template's 180 x 100"));
    EXPECT_THAT(CheckDialogSize(DescribeDialog(row, wide), QSize(200, 98)), ElementsAre(HasSubstr("larger")));
    EXPECT_THAT(CheckDialogSize(DescribeDialog(row, wide), QSize(200, 100)), IsEmpty());
    EXPECT_THAT(CheckDialogSize(DescribeDialog(row, wide), std::nullopt), IsEmpty());
    CSmallUnderTest huge(sized(900, 100));
    EXPECT_THAT(CheckDialogSize(DescribeDialog(row, huge), std::nullopt),
                ElementsAre(HasSubstr("pixels, larger than a screen of 800 x 600")));
}

TEST(DialogChecks, AWellMadeTemplatePasses)
{
    EXPECT_THAT(FaultsOf(
                    [](CDialogTemplate& t)
                    {
                        t.Caption("Fine").DialogSize(200, 100);
                        t.BeginGroup(IDC_STATIC, "Group");
                        t.Row().Check(1000, "One");
                        t.Row().Check(1001, "Two");
                        t.EndGroup();
                        // The sentence may run over several lines of its 60 x 24 place, whereas
                        // the short label "Cold Load Time" in EachFaultIsFound is reported for
                        // being broken.
                        t.Row().Text(1002, "A sentence breaks over the lines its control gives it.").Size(60, 24);
                        t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON).Button(IDCANCEL, "Cancel");
                    }),
                IsEmpty());
}

// ElementsAre with one matcher asks for exactly one message, so each template must be free of any
// second fault. The text in m_pszFault is both the name of the case and the part that the message
// must contain.
TEST(DialogChecks, EachFaultIsFound)
{
    struct Case
    {
        const char* m_pszFault;
        CDescribe m_describe;
    };
    const Case cases[] = {
        {"overlap",
         [](CDialogTemplate& t)
         {
             t.Caption("Overlap").DialogSize(200, 100);
             t.Check(1000, "One").At(10, 10, 60, 10);
             // The boxes share x 40 to 70 and y 14 to 20.
             t.Check(1001, "Two").At(40, 14, 60, 10);
             Buttons(t);
         }},
        {"clipped",
         [](CDialogTemplate& t)
         {
             t.Caption("Clipped").DialogSize(200, 100);
             t.Text(1000, "A label far too long for its place").At(10, 10, 20, 8);
             Buttons(t);
         }},
        {"broken over lines",
         [](CDialogTemplate& t)
         {
             t.Caption("Broken").DialogSize(200, 100);
             t.Text(1000, "Cold Load Time").At(10, 10, 40, 24);
             Buttons(t);
         }},
        {"a word wider than the control",
         [](CDialogTemplate& t)
         {
             t.Caption("Word").DialogSize(200, 100);
             // Two lines would fit in the height of 16, but a single word cannot be broken to fit
             // a width of 20.
             t.Text(1000, "Overcurrent.").At(10, 10, 20, 16);
             Buttons(t);
         }},
        {"reaches past the window",
         [](CDialogTemplate& t)
         {
             t.Caption("Past").DialogSize(200, 100);
             // The box would end at 170 + 60 = 230 in a window 200 wide.
             t.Check(1000, "One").At(170, 10, 60, 10);
             Buttons(t);
         }},
        {"used twice",
         [](CDialogTemplate& t)
         {
             t.Caption("Twice").DialogSize(200, 100);
             t.Check(1000, "One").At(10, 10, 60, 10);
             // Placed 20 units lower than the first, so the repeated id is the one fault and no
             // overlap is reported as well.
             t.Check(1000, "Two").At(10, 30, 60, 10);
             Buttons(t);
         }},
        {"no caption",
         [](CDialogTemplate& t)
         {
             t.DialogSize(200, 100);
             Buttons(t);
         }},
        {"both the template's default button",
         [](CDialogTemplate& t)
         {
             t.Caption("Default").DialogSize(200, 100);
             Buttons(t);
             // Buttons has already given OK the default style; this button takes it a second time.
             t.Button(1000, "Other", BS_DEFPUSHBUTTON).At(10, 10, 50, 14);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszFault);
        EXPECT_THAT(FaultsOf(c.m_describe), ElementsAre(HasSubstr(c.m_pszFault)));
    }
}

// The two checks that need the window: a button under another control, and a letter marked twice.
TEST(DialogChecks, ACoveredButtonAndASharedMnemonicAreFound)
{
    struct Case
    {
        const char* m_pszName;
        CDescribe m_describe;
        std::vector<std::string> m_mouse;
        std::vector<std::string> m_mnemonics;
    };
    const Case cases[] = {
        {"well made",
         [](CDialogTemplate& t)
         {
             t.Caption("Fine").DialogSize(200, 100);
             t.GroupBox(IDC_STATIC, "&Group").At(5, 5, 120, 50);
             t.Check(1000, "&One").At(10, 15, 60, 10);
             t.Radio(1001, "&Two").At(10, 30, 60, 10);
             // SS_NOPREFIX makes the ampersand plain text, so this label marks no letter. In the
             // next one "&&" is a literal ampersand and just the A is marked, which leaves G, O, T
             // and A all different.
             t.Text(1002, "A & B", SS_NOPREFIX).At(130, 10, 60, 8);
             t.Text(1003, "&Apples && pears").At(130, 30, 60, 8);
             Buttons(t);
         },
         {},
         {}},
        {"a label listed before a button lies over it",
         [](CDialogTemplate& t)
         {
             t.Caption("Covered").DialogSize(200, 100);
             // The control listed first lies on top. This label covers x 10 to 70 and y 10 to 30,
             // and so the button's centre at 35, 17.
             t.Text(1000, "Cover").At(10, 10, 60, 20);
             t.Button(1001, "Under", WS_TABSTOP).At(10, 10, 50, 14);
             Buttons(t);
         },
         {"control 1001 \"Under\": a click at its centre reached control 1000 \"Cover\" instead"},
         {}},
        {"two controls share a letter",
         [](CDialogTemplate& t)
         {
             t.Caption("Clash").DialogSize(200, 100);
             t.Check(1000, "&One").At(10, 10, 60, 10);
             // A small o against the capital of "&One" shows that case makes no difference. The
             // buttons are written out here so that Cancel can carry a mark of its own, C, which
             // clashes with nothing.
             t.Text(1001, "&other:").At(10, 30, 60, 8);
             t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(40, 70, 50, 14);
             t.Button(IDCANCEL, "&Cancel", WS_TABSTOP).At(100, 70, 50, 14);
         },
         {},
         {"control 1000 \"One\" and control 1001 \"other:\" share the mnemonic O"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CSmallDialog dlg(c.m_describe);
        dlg.CreateControls();
        // The window is shown and its events are processed before the mouse check, which depends
        // on where the controls really lie.
        dlg.show();
        QApplication::processEvents();
        EXPECT_EQ(CheckMouseReach(dlg, dlg.GetControls()), c.m_mouse);
        EXPECT_EQ(CheckMnemonics(dlg.GetControls()), c.m_mnemonics);
    }
    // A letter the template gives twice is let through when listed.
    CSmallDialog clash(cases[2].m_describe);
    // The template is the third case above, taken by its index, so a case inserted before it would
    // change what is tested here. The window is not shown, as the mnemonics are read from the
    // control list alone.
    clash.CreateControls();
    EXPECT_THAT(CheckMnemonics(clash.GetControls(), "O"), IsEmpty());
}
} // namespace
