/*
 * Turns a page id into a newly made page object. A constant table pairs ids with instances of one
 * factory template, and MakeSettingsPage searches it, falling back to the base page. Callers
 * therefore get a CSettingsPage pointer without needing the concrete class.
 */
#include "SettingsPages.h"

#include "AlarmPage.h"
#include "Alt1Page.h"
#include "Alt2Page.h"
#include "BreakerFailPage.h"
#include "CommunicationPage.h"
#include "ConfigPage.h"
#include "CounterPage.h"
#include "DNPCommunicationPage.h"
#include "FLIIndexNamesPage.h"
#include "GlobalRegisterPage.h"
#include "InitSettingsPage.h"
#include "MasterTripOutputPage.h"
#include "MiscellaneousPage.h"
#include "PQMPage.h"
#include "PrimaryPage.h"
#include "ProgrammableIOPage.h"
#include "UCACommunicationPage.h"
#include "ULIULOConfPage.h"
#include "UserDefRegsPage.h"
#include "UserLogOutputNamesPage.h"
#include "WaveFormCapturePage.h"
#include "WaveForm_DFGCapturePage.h"

#include <array>
#include <functional>

namespace
{
using CPageMaker = std::unique_ptr<CSettingsPage> (*)(CQuorelDoc& doc);

// Gives the page constructors one common signature, so that plain function pointers fit in the
// table. TPage must derive from CSettingsPage and be constructible from the document alone, or the
// instantiation does not compile.
template <class TPage> std::unique_ptr<CSettingsPage> Make(CQuorelDoc& doc)
{
    return std::make_unique<TPage>(doc);
}

// The pages that are built; every other group's page is a plain page under its title.
constexpr std::pair<ESettingsPage, CPageMaker> kBuiltPages[] = {
    {kPageInitSettings, Make<CInitSettingsPage>},
    {kPageAlarm, Make<CAlarmPage>},
    {kPageCounters, Make<CCounterPage>},
    {kPagePrimary, Make<CPrimaryPage>},
    {kPageAlternate1, Make<CAlt1Page>},
    {kPageAlternate2, Make<CAlt2Page>},
    {kPageFliIndexNames, Make<CFLIIndexNamesPage>},
    {kPageMasterTrip, Make<CMasterTripOutputPage>},
    {kPageBreakerFail, Make<CBreakerFailPage>},
    {kPageUliUloConfig, Make<CULIULOConfPage>},
    {kPageUloNames, Make<CUserLogOutputNamesPage>},
    {kPageGlobalRegisters, Make<CGlobalRegisterPage>},
    {kPageMiscellaneous, Make<CMiscellaneousPage>},
    {kPageUserDefRegs, Make<CUserDefRegsPage>},
    {kPageConfiguration, Make<CConfigPage>},
    {kPageCommunication, Make<CCommunicationPage>},
    {kPageUcaCommunication, Make<CUCACommunicationPage>},
    {kPagePqm, Make<CPQMPage>},
    {kPageDnpParameters, Make<CDNPCommunicationPage>},
    {kPageWaveformCapture, Make<CWaveFormCapturePage>},
    {kPageDfrCapture, Make<CWaveForm_DFGCapturePage>},
    {kPageProgrammableIO, Make<CProgrammableIOPage>},
};
} // namespace

// The caller owns the returned page, which keeps a reference to doc, so the document must outlive
// it.
std::unique_ptr<CSettingsPage> MakeSettingsPage(ESettingsPage nPage, CQuorelDoc& doc)
{
    // The search compares ids, so table order need not follow the enum: kPagePrimary matches at
    // the fourth entry. With a duplicate id the earlier entry would win.
    for (const auto& [nBuilt, make] : kBuiltPages)
        if (nBuilt == nPage)
            return make(doc);
    // An id absent from the table still gets a page, so the result is not null.
    return std::make_unique<CSettingsPage>(doc, nPage);
}
