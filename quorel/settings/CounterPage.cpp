/*
 * Shows the relay's counters as label and value pairs, driven by two parallel tables. On the
 * settings sheet the base class displays and edits the document's record; on the history sheet the
 * page copies the counters behind m_pHistoryCounters and leaves clicks to the plain page class.
 * Operation summaries are written from the history counters if a source supplies them, else from
 * the document, and are read back only into the history counters.
 */
#include "CounterPage.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/OperationSummary.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <ctime>

namespace
{
using CBinding = CValueBinding<CCounter>;

// The counter number serves both as the slot in the record and as the index entry, so the two
// cannot drift apart. All the counters share one range row.
template <int nCounter> constexpr CBinding Value(int nControl, unsigned nLabel)
{
    CBinding binding{};
    binding.m_nControl = nControl;
    binding.m_fnMember = Slot<&CCounter::m_alCounter, nCounter, CCounter>;
    binding.m_nIndexEntry = nCounter;
    binding.m_nRangeRow = CCounter::kRangeRow;
    binding.m_nLabel = nLabel;
    return binding;
}

// The shown counters in record order, each value field with the string number of its label; counters 15 to 19 are not
// shown.
constexpr CBinding kCounters[] = {
    Value<CCounter::kKsiSumA>(2816, 45500),           Value<CCounter::kKsiSumB>(2815, 45501),
    Value<CCounter::kKsiSumC>(2814, 45502),           Value<CCounter::kOvercurrentTrips>(2813, 45503),
    Value<CCounter::kBreakerOperations>(2810, 45504), Value<CCounter::k79Counter1>(2811, 45505),
    Value<CCounter::k79Counter2>(2812, 45506),        Value<CCounter::kRecloserCounter1>(2823, 45507),
    Value<CCounter::kRecloserCounter2>(2822, 45508),  Value<CCounter::kRecloserCounter3>(2821, 45509),
    Value<CCounter::kRecloserCounter4>(2820, 45510),  Value<CCounter::kOvercurrentTripsA>(2817, 45511),
    Value<CCounter::kOvercurrentTripsB>(2819, 45512), Value<CCounter::kOvercurrentTripsC>(2818, 45513),
    Value<CCounter::kOvercurrentTripsN>(2824, 45514),
};
// The label of each value field.
constexpr int kLabels[] = {2831, 2830, 2829, 2828, 2825, 2826, 2827, 2838, 2837, 2836, 2835, 2832, 2834, 2833, 2839};
// Labels and counters are paired by position. This checks only that the counts agree, so a new
// counter needs its label at the same place in both tables.
static_assert(std::size(kLabels) == std::size(kCounters));
// UpdateDisplay compares this record index with a position in kCounters. That works because the
// table follows record order from the first counter without a gap; the phase A trips stand at
// position 11.
constexpr size_t kFirstPerPhaseTrip = CCounter::kOvercurrentTripsA;

// The source until a history sheet installs its own; its null makes the summary use the document's
// counters.
CCounter* NoHistory()
{
    return nullptr;
}
} // namespace

CCounterPage::CCounterPage(CQuorelDoc& doc)
    : CRecordPage(doc, kPageCounters, &CQuorelDoc::m_counter, kCounters, LoadString(IDS_COUNTER_SETTING))
{
}

void CCounterPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Counters").DialogSize(490, 178);
    // Rounds up: 15 counters give 8 rows, with 0 to 7 on the left and 8 to 14 on the right. The
    // last right-hand cell would be number 15, which the bounds test below leaves out.
    constexpr size_t kRows = (std::size(kCounters) + 1) / 2;
    for (size_t nRow = 0; nRow < kRows; ++nRow)
    {
        t.Row().Space(10);
        for (size_t nShown : {nRow, nRow + kRows})
            if (nShown < std::size(kCounters))
            {
                t.Text(kLabels[nShown], LoadString(kCounters[nShown].m_nLabel)).Size(110, 12);
                t.Text(kCounters[nShown].m_nControl, "", SS_LEFT | SS_NOTIFY | SS_SUNKEN).Size(60, 12).Space(40);
            }
        t.Stretch();
    }
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CCounterPage::UpdateDisplay()
{
    if (m_bHistory)
    {
        ShowDlgItem(IDC_PAGE_FILE_LABEL, false);
        ShowDlgItem(IDC_PAGE_FILE_NAME, false);
        // Without history counters the page goes on showing what m_record already holds.
        if (m_pHistoryCounters)
            m_record = *m_pHistoryCounters;
    }
    else
        CRecordPage::UpdateDisplay();
    const bool bPerPhase = m_doc.m_model.m_flags.m_bCatalog11OptionA != 0;
    for (size_t n = 0; n < std::size(kCounters); ++n)
    {
        const CBinding& binding = kCounters[n];
        // Used only to format the number by its range; it is never opened as a dialog.
        CSettingValueEditor editor;
        editor.m_range = EditorRange(RangeOf(binding));
        std::string text = editor.FormatValue(*binding.m_fnMember(m_record), true) + "  ";
        // The last four counters, positions 11 to 14, need catalog option A. Without it they are
        // greyed and show the "not fitted" text instead of a number.
        const bool bShown = bPerPhase || n < kFirstPerPhaseTrip;
        if (!bShown)
            text = LoadString(IDS_COUNTER_NOT_FITTED);
        EnableDlgItem(binding.m_nControl, bShown);
        EnableDlgItem(kLabels[n], bShown);
        SetDlgItemText(binding.m_nControl, text);
    }
}

bool CCounterPage::OnCommand(int nID, int nCode)
{
    // The history sheet only shows the counters.
    if (m_bHistory)
        return CSettingsPage::OnCommand(nID, nCode);
    return CRecordPage::OnCommand(nID, nCode);
}

// Returns a reference so that the history sheet can assign its source. The static inside the
// function is set up on first use, whatever the order in which other globals start.
std::function<CCounter*()>& CCounterPage::HistoryCounters()
{
    static std::function<CCounter*()> source = NoHistory;
    return source;
}

int CCounterPage::WriteOperationSummary(CQuorelDoc& doc, const std::string& path, int /*bFromHistory*/)
{
    // Both the function and its result may be empty. Calling an empty std::function would throw,
    // so it is tested first; a null result falls back to the document.
    const CCounter* history = HistoryCounters() ? HistoryCounters()() : nullptr;
    const CCounter& counters = history ? *history : doc.m_counter;
    COperationSummary summary;
    summary.m_strCatalog = doc.m_model.m_strCatalog;
    summary.m_strFirmware = doc.m_strFirmware;
    summary.m_strVersion = LoadString(IDS_VERSION);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    summary.SetTime(local);
    summary.m_strUnitName = doc.m_strUnitName;
    // Copies the whole array, including counters 15 to 19 that the page does not show.
    std::copy(std::begin(counters.m_alCounter), std::end(counters.m_alCounter), summary.m_alCounter.begin());
    std::string error;
    if (!summary.WriteFile(path, error))
    {
        MessageBox(error, {}, MB_OK);
        return 0;
    }
    return 1;
}

int CCounterPage::ReadOperationSummary(const std::string& path)
{
    if (!m_bHistory || !m_pHistoryCounters)
        return 1;
    COperationSummary summary;
    std::string error;
    // Reads into a local summary, so a failed read leaves the history counters and names as they
    // were.
    if (!summary.ReadFile(path, error))
    {
        MessageBox(error, {}, MB_OK);
        return 0;
    }
    m_strHistoryCatalog = summary.m_strCatalog;
    m_strHistoryUnitName = summary.m_strUnitName;
    // The reset has to come before the copy, or it would wipe the counters just read.
    m_pHistoryCounters->Initialize();
    m_pHistoryCounters->SetIndex();
    std::copy(summary.m_alCounter.begin(), summary.m_alCounter.end(), std::begin(m_pHistoryCounters->m_alCounter));
    // A summary may be read before the page has its controls; then only the data is set.
    if (IsInitialized())
        UpdateDisplay();
    return 1;
}
