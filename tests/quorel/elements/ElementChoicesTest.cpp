#include "ElementDlgFixture.h"

#include "quorel/elements/DirectionalDlg.h"
#include "quorel/elements/DistanceDlg.h"
#include "quorel/elements/FrequencyDlg.h"
#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/RecloserDlg.h"
#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageAltDlg.h"
#include "quorel/elements/VoltageDlg.h"

#include <QFontMetrics>
#include <QLabel>

#include <functional>
#include <memory>

// Every text an element dialog's value field can show fits the field whole.

namespace
{
using namespace DialogDriver;

// The room a value field gives its text: inside its frame and margin, after the indent a framed label keeps.
int TextRoom(const QLabel& label)
{
    const int nIndent =
        label.indent() >= 0 ? label.indent() : QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
    return label.contentsRect().width() - 2 * label.margin() - nIndent;
}

// Opens the dialog and measures, in each value field, every choice its editor offers; the count of lists offered.
template <class Dlg> int ExpectEveryChoiceFits(CScriptedModalRunner& runner, Dlg& dlg)
{
    int nLists = 0;
    RunModal(
        runner, dlg,
        [&](Dlg& d)
        {
            SCOPED_TRACE(d.GetWindowText());
            for (const CElementValue& value : d.m_rules.Values())
            {
                auto* field = qobject_cast<QLabel*>(d.GetDlgItem(value.m_nControl));
                if (!field)
                    continue; // a value the layout does not show
                const std::optional<CEditorRequest> request = d.m_rules.Click(value.m_nControl);
                if (!request || !request->m_bList)
                    continue;
                ++nLists;
                const QFontMetrics metrics(field->font());
                for (const std::string& choice : request->m_choices)
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(choice).trimmed()), TextRoom(*field))
                        << '"' << choice << "\" in field " << value.m_nControl;
            }
            Click(d, IDCANCEL);
        });
    return nLists;
}

class ElementChoicesTest : public ElementDlgFixture
{
};

// Mended: the Overcurrent dialog was squeezed into its template's 348 units, its fourth column's titles broken over
// three lines and its curve fields cutting "Extremely Inv". Every choice of every list of each element dialog, on
// every relay type, with the user curves, the recloser curves or the second range table, fits its value field.
TEST_F(ElementChoicesTest, EveryChoiceOfEveryListFitsItsValueField)
{
    struct CLayout
    {
        int m_nRelayType;
        int m_bUserCurves;
        int m_bRecloserCurves;
        int m_bSecondTable;
    };
    constexpr CLayout kLayouts[] = {
        {kKzr6100, 1, 0, 0},  {kKzr6100XSE, 1, 0, 0},  {kKzr6100XSEV, 1, 1, 0},
        {kKzr4300X, 1, 0, 0}, {kKzr4300XSEV, 1, 0, 0}, {kKzr6100XSEV, 1, 0, 1},
    };
    using CMeasure = std::function<int(CQuorelDoc&, CSettings&)>;
    auto measure = [this]<class Dlg>(std::type_identity<Dlg>)
    {
        return CMeasure(
            [this](CQuorelDoc& document, CSettings& group)
            {
                Dlg dlg(document, group);
                return ExpectEveryChoiceFits(runner, dlg);
            });
    };
    const CMeasure kDialogs[] = {
        measure(std::type_identity<COvercurrentDlg>()), measure(std::type_identity<CDirectionalDlg>()),
        measure(std::type_identity<CVoltageDlg>()),     measure(std::type_identity<CVoltageAltDlg>()),
        measure(std::type_identity<CFrequencyDlg>()),   measure(std::type_identity<CRecloserDlg>()),
        measure(std::type_identity<CSyncCheckDlg>()),   measure(std::type_identity<CDistanceDlg>()),
    };
    for (const CLayout& layout : kLayouts)
    {
        SCOPED_TRACE(testing::Message() << "relay type " << layout.m_nRelayType << ", user curves "
                                        << layout.m_bUserCurves << ", recloser curves " << layout.m_bRecloserCurves
                                        << ", second table " << layout.m_bSecondTable);
        doc.m_model.m_nRelayType = layout.m_nRelayType;
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_model.m_flags.m_bCatalog11OptionA = layout.m_bUserCurves;
        doc.m_model.m_flags.m_bCatalog11OptionB = layout.m_bRecloserCurves;
        doc.m_model.m_bIecTable = layout.m_bSecondTable;
        Primary().m_nRelayType = layout.m_nRelayType;
        Primary().m_fFirmware = 5.41f;
        Primary().m_bIecTable = layout.m_bSecondTable;
        Primary().SetIndex(doc);
        int nLists = 0;
        for (const CMeasure& dialog : kDialogs)
            nLists += dialog(doc, Primary());
        EXPECT_GE(nLists, 20);
    }
}
} // namespace
