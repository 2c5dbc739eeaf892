// Speed of the form: one keystroke in an hours field through to the updated
// total and balance, and a whole-form transfer in both directions.
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "view/HoraluxView.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds the document first and the view on top of it, with message boxes and dialogs in test mode
// before either can open one.
struct SForm {
    CHoraluxDoc doc;
    // Declared after doc so that it is destroyed first: the view is built on a pointer to doc.
    std::unique_ptr<CHoraluxView> pView;

    SForm() {
        ResetGlobals();
        MessageBoxTest::SetTestMode(true);
        CDialog::SetTestMode(true);
        SetScreenHeightForTesting(1080);
        doc.OnNewDocument();
        doc.m_nTargetHours = 160;
        // 31 days of 8:15 make 255:45, which is 95:45 over the target of 160 hours; a 9 typed into
        // one day adds one hour to both.
        for (int d = 0; d < 31; ++d) {
            doc.m_nHours[d] = 8;
            doc.m_nMinutes[d] = 15;
            doc.m_strShift[d] = "Tagschicht";
        }
        pView = std::make_unique<CHoraluxView>(&doc);
        pView->resize(1600, 900);
        pView->show();
        pView->OnInitialUpdate();
        for (int i = 0; i < 10; ++i)
            pView->OnTimer(2);
    }
};

void BM_KeystrokeToTotals(benchmark::State& state) {
    SForm form;
    auto* pHours = qobject_cast<QLineEdit*>(form.pView->GetDlgItem(1014)); // day 5
    auto* pBalance = qobject_cast<QLineEdit*>(form.pView->GetDlgItem(1233));
    pHours->setFocus();
    bool bEight = true;
    for (auto _ : state) {
        // With the old digit selected the key replaces it; otherwise digits would pile up, 8
        // becoming 89.
        pHours->selectAll();
        QTest::keyClick(pHours, bEight ? Qt::Key_8 : Qt::Key_9);
        benchmark::DoNotOptimize(pBalance->text());
        // Alternating digits make every keystroke after the first change the value, as the field
        // starts at 8.
        bEight = !bEight;
    }
    if (form.doc.m_nHours[4] != 8 && form.doc.m_nHours[4] != 9)
        state.SkipWithError("the keystroke did not reach the document");
}
BENCHMARK(BM_KeystrokeToTotals)->Unit(benchmark::kMicrosecond);

void BM_UpdateDataBothWays(benchmark::State& state) {
    SForm form;
    for (auto _ : state) {
        if (!form.pView->UpdateData(true))
            state.SkipWithError("reading the form failed");
        form.pView->UpdateData(false);
    }
}
BENCHMARK(BM_UpdateDataBothWays)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
