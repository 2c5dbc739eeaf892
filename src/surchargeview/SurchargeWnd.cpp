/*
 * Shows the surcharges of the document's month in a window, with one table by day and one of sums
 * per rule, and puts the same figures on paper or into a PDF. The shared state is m_month:
 * Recompute fills it from the document, the state and the settings, Fill writes it to the widgets,
 * and the print and PDF handlers compose their page from it. Reload enters that path from the
 * rules file, CheckForChange from input to the program once the fingerprint differs. The widgets
 * have to exist before the first Reload, because Fill writes to them without a check.
 */
#include "surchargeview/SurchargeWnd.h"

#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "print/PageRenderer.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"
#include "print/PrintDialogSeam.h"
#include "print/page/SurchargePage.h"
#include "surcharge/SurchargeFile.h"
#include "surcharge/SurchargeOutput.h"
#include "surchargeview/SurchargeRulesWnd.h"
#include "worktime/MonthRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Figures pass bRight so that their digits line up at the right edge. The caller hands the new
// item to setItem, and the table owns it from then on.
QTableWidgetItem* Cell(const QString& text, bool bRight = false) {
    auto* pItem = new QTableWidgetItem(text);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (bRight)
        pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pItem;
}

QTableWidget* ReadOnlyTable(QWidget* pParent, const char* szName, const QString& strAccessible) {
    auto* pTable = new QTableWidget(pParent);
    pTable->setObjectName(QLatin1String(szName));
    pTable->setAccessibleName(strAccessible);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setTabKeyNavigation(false); // Tab leaves the table for the next control
    pTable->verticalHeader()->hide();
    pTable->horizontalHeader()->setStretchLastSection(true);
    return pTable;
}

} // namespace

// The document is kept by reference, so it has to outlive the window. fnState is asked anew at
// each computation, so a changed state is picked up without telling the window.
CSurchargeWnd::CSurchargeWnd(const CHoraluxDoc& doc, StateSource fnState, QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_doc(doc), m_fnState(std::move(fnState)) {
    setObjectName(QStringLiteral("SurchargeWnd"));
    // Closing just hides the window; the object, its figures and its rules window stay and can be
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* pLayout = new QVBoxLayout(this);
    m_pHead = new QLabel(this);
    m_pHead->setObjectName(QLatin1String(kHeadName));
    // The text takes in names and an error message from outside this class; as plain text, a "<"
    // in them is shown and not read as markup.
    m_pHead->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pHead);
    auto* pDaysLabel = new QLabel(QStringLiteral("&Tage mit Zuschlägen:"), this);
    m_pDays = ReadOnlyTable(this, kDaysName, QStringLiteral("Tage mit Zuschlägen"));
    pDaysLabel->setBuddy(m_pDays);
    pLayout->addWidget(pDaysLabel);
    pLayout->addWidget(m_pDays, 3);
    auto* pSumsLabel = new QLabel(QStringLiteral("&Summen des Monats:"), this);
    m_pSums = ReadOnlyTable(this, kSumsName, QStringLiteral("Summen des Monats"));
    pSumsLabel->setBuddy(m_pSums);
    pLayout->addWidget(pSumsLabel);
    pLayout->addWidget(m_pSums, 2);
    m_pNotes = new QLabel(this);
    m_pNotes->setObjectName(QLatin1String(kNotesName));
    m_pNotes->setTextFormat(Qt::PlainText);
    m_pNotes->setWordWrap(true);
    pLayout->addWidget(m_pNotes);
    auto* pButtons = new QHBoxLayout;
    const auto button = [&](const QString& text, const char* szName, void (CSurchargeWnd::*pfn)()) {
        auto* pButton = new QPushButton(text, this);
        pButton->setObjectName(QLatin1String(szName));
        connect(pButton, &QPushButton::clicked, this, pfn);
        pButtons->addWidget(pButton);
        return pButton;
    };
    button(QStringLiteral("&Regeln..."), kRulesButton, &CSurchargeWnd::OnRules);
    button(QStringLiteral("&Drucken..."), kPrintButton, &CSurchargeWnd::OnPrint);
    button(QStringLiteral("Als &PDF..."), kPdfButton, &CSurchargeWnd::OnPdf);
    pButtons->addStretch();
    auto* pClose = new QPushButton(QStringLiteral("S&chließen"), this);
    pClose->setObjectName(QStringLiteral("SurchargeCloseButton"));
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);
    resize(900, 640);
    // Every edit of the month comes from some input to the program.
    qApp->installEventFilter(this);
    Reload();
}

CSurchargeWnd::~CSurchargeWnd() {
    qApp->removeEventFilter(this);
}

// Closed goes out before the base class handles the event, so a receiver still finds the window
// open and can read its position and size.
void CSurchargeWnd::closeEvent(QCloseEvent* pEvent) {
    emit Closed();
    QWidget::closeEvent(pEvent);
}

// Installed on the application, this sees events of other windows and dialogs too. It just
// watches: the base class result is returned, so the events reach their receivers as usual.
bool CSurchargeWnd::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A closed window is brought up to date when it is shown again.
    if (!isVisible())
        return QWidget::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::Hide:
        // Looked at once the event has done its work (a field is left, a dialog closed).
        if (!m_bCheckQueued) {
            // One action can bring several such events, as when a closing dialog hides its child
            // widgets one after the other. The first queues the check and the rest find the flag
            // set.
            m_bCheckQueued = true;
            QTimer::singleShot(0, this, &CSurchargeWnd::CheckForChange);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

namespace {

// Everything of the month the figures depend on, as bytes.
std::string Fingerprint(const CHoraluxDoc& doc, std::optional<EState> state) {
    // The state becomes one letter: value 0 gives 'A', and no state gives 'A' + 20, that is 'U'.
    // Choosing or clearing a state therefore changes the fingerprint even if the month stays the
    // same.
    std::string s =
        doc.m_strLongDate + '\n' + doc.m_strDayLabel[0] + '\n' + char('A' + (state ? int(*state) : 20));
    const auto add = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
    // sizeof measures the member itself, so the hours and minutes have to keep their elements
    // inline. With a std::vector it would give the size of the handle and not of the elements.
    add(doc.m_nHours.data(), sizeof doc.m_nHours);
    add(doc.m_nMinutes.data(), sizeof doc.m_nMinutes);
    for (bool b : doc.m_bHoliday)
        s += b ? '1' : '0';
    // The fields are added one by one, which keeps padding bytes between them out of the
    // comparison. A new field the figures depend on has to be added here too, or its change goes
    // unnoticed.
    for (const SDayTimes& d : doc.m_times.days) {
        for (const SWorkPeriod& p : d.periods) {
            add(&p.nBegin, sizeof p.nBegin);
            add(&p.nEnd, sizeof p.nEnd);
        }
        add(&d.nBreak, sizeof d.nBreak);
    }
    return s;
}

} // namespace

void CSurchargeWnd::CheckForChange() {
    // Cleared before the work, so input that arrives during Recompute or in a receiver of Updated
    // can queue the next check.
    m_bCheckQueued = false;
    if (Fingerprint(m_doc, m_fnState()) != m_strFingerprint)
        Recompute();
}

// The loaded settings are taken over even when loading failed; the error text is kept beside them
// for the head. Recompute runs without a comparison because the settings are not part of the
// fingerprint.
void CSurchargeWnd::Reload() {
    const SSurchargeLoad load = LoadSurchargeSettings(SurchargeSettingsPath());
    m_settings = load.settings;
    m_strRulesError = load.bOk ? std::string() : load.strError;
    Recompute();
}

void CSurchargeWnd::Recompute() {
    const std::optional<EState> state = m_fnState();
    // Taken from the same state value as the figures below, so the two can't disagree.
    m_strFingerprint = Fingerprint(m_doc, state);
    const MonthPlace place = DocumentMonth(m_doc);
    // Year 0 means that the document gives no month. The empty result keeps year 0 as its mark, by
    // which Fill chooses the title and head text.
    m_month = place.m_nYear != 0 ? DocumentSurcharges(m_doc, place.m_nYear, place.m_nMonth, state, m_settings)
                                 : SMonthSurcharges{};
    if (!m_doc.m_strPathName.empty())
        m_month.strFile = QFileInfo(FromFileName(m_doc.m_strPathName)).fileName().toStdString();
    Fill();
    emit Updated();
}

void CSurchargeWnd::Fill() {
    const SMonthSurcharges& m = m_month;
    const std::optional<EState> state = m_fnState();
    const bool bPlaced = m.nYear != 0;
    setWindowTitle(bPlaced ? QStringLiteral("Zuschläge – %1").arg(Q(SurchargeMonthTitle(m)))
                           : QStringLiteral("Zuschläge"));
    QString head = bPlaced ? Q(SurchargeMonthTitle(m)) : Q(kNoMonthMessage);
    head += QStringLiteral("   Feiertage: ") +
            (state ? QStringLiteral("%1 und markierte").arg(Q(std::string(StateInfo(*state).strName)))
                   : QStringLiteral("nur markierte"));
    // The wage's start is cut to year and month: 2024-03-01 becomes 2024-03.
    head += m.wageCents
                ? QStringLiteral("   Stundenlohn: %1 (gültig ab %2)")
                      .arg(Q(EuroText(*m.wageCents)), Q(IsoDate(m.wage.nYear, m.wage.nMonth, 1).substr(0, 7)))
                : QStringLiteral("   Kein Stundenlohn eingetragen: nur Minuten.");
    if (!m_strRulesError.empty())
        head += QStringLiteral("\nDie Regeldatei gilt nicht, es gelten die steuerfreien Höchstsätze: ") +
                Q(m_strRulesError);
    m_pHead->setText(head);

    // Three fixed columns come first, then one per rule, then the note. With four rules these take
    // columns 3 to 6 and the note column 7.
    QStringList dayHeads = {QStringLiteral("Datum"), QStringLiteral("Tag"), QStringLiteral("Tagesart")};
    for (const SSurchargeRule& r : m.rules)
        dayHeads << Q(r.strId);
    dayHeads << QStringLiteral("Hinweis");
    // The rules may have changed in number or order since the last call, so old cells and headings
    // go first.
    m_pDays->clear();
    m_pDays->setColumnCount(int(dayHeads.size()));
    // This creates the header items that the tooltips below are set on, and it needs the column
    // count to be set already.
    m_pDays->setHorizontalHeaderLabels(dayHeads);
    // A rule's column is headed by its short id to stay narrow; what it pays
    // is shown when the pointer rests on it.
    for (size_t i = 0; i < m.rules.size(); ++i)
        m_pDays->horizontalHeaderItem(3 + int(i))
            ->setToolTip(QStringLiteral("%1 (%2)").arg(Q(m.rules[i].strName), Q(PercentText(m.rules[i].nPercent))));
    m_pDays->setRowCount(int(m.days.size()));
    for (int row = 0; row < int(m.days.size()); ++row) {
        const SDaySurcharge& d = m.days[size_t(row)];
        m_pDays->setItem(row, 0, Cell(Q(WorkDayText(m.nYear, m.nMonth, d.nDay))));
        m_pDays->setItem(row, 1, Cell(Q(std::string(WorkWeekdayShort(d.nWeekday)))));
        m_pDays->setItem(row, 2, Cell(Q(d.strClass)));
        for (size_t i = 0; i < m.rules.size(); ++i)
            m_pDays->setItem(
                row, 3 + int(i),
                Cell(d.Minutes(i).IsZero() ? QString() : Q(MinutesText(d.Minutes(i), ',')), true));
        // An error takes precedence over the remark that times are missing; a day with neither
        // gets an empty note.
        m_pDays->setItem(row, 3 + int(m.rules.size()),
                         Cell(!d.strError.empty() ? Q(d.strError)
                              : d.bWithoutTimes   ? QString::fromUtf8(kWithoutTimesText)
                                                  : QString()));
    }
    m_pDays->resizeColumnsToContents();

    const QStringList sumHeads = {QStringLiteral("Regel"),          QStringLiteral("Satz"),
                                  QStringLiteral("Minuten"),        QStringLiteral("Betrag"),
                                  QStringLiteral("steuerfrei"),     QStringLiteral("SV-frei"),
                                  QStringLiteral("steuerpflichtig")};
    m_pSums->clear();
    m_pSums->setColumnCount(int(sumHeads.size()));
    m_pSums->setHorizontalHeaderLabels(sumHeads);
    // The total row exists only with a wage: four rules give five rows with one and four without.
    m_pSums->setRowCount(int(m.rules.size()) + (m.wageCents ? 1 : 0));
    for (int row = 0; row < int(m.rules.size()); ++row) {
        // Sums and rules are matched by index, so both lists have to keep the same order.
        const SRuleMonthSum& s = m.sums[size_t(row)];
        m_pSums->setItem(row, 0, Cell(Q(m.rules[size_t(row)].strName)));
        m_pSums->setItem(row, 1, Cell(Q(PercentText(m.rules[size_t(row)].nPercent)), true));
        m_pSums->setItem(row, 2, Cell(QString::number(s.nMinutes), true));
        // The order has to match the last four headings, since entry c goes to column 3 + c.
        // Without a wage a dash stands there, so a missing amount isn't taken for zero.
        const int64_t cents[] = {s.nAmountCents, s.nTaxFreeCents, s.nSocialFreeCents, s.nTaxableCents};
        for (int c = 0; c < 4; ++c)
            m_pSums->setItem(row, 3 + c,
                             Cell(m.wageCents ? Q(EuroText(cents[c])) : QStringLiteral("–"), true));
    }
    if (m.wageCents) {
        // The row after the last rule. Rate and minutes stay empty in it; only the four amounts
        // are totalled.
        const int row = int(m.rules.size());
        m_pSums->setItem(row, 0, Cell(QStringLiteral("Summe")));
        const int64_t cents[] = {m.nAmountCents, m.nTaxFreeCents, m.nSocialFreeCents, m.nTaxableCents};
        for (int c = 0; c < 4; ++c)
            m_pSums->setItem(row, 3 + c, Cell(Q(EuroText(cents[c])), true));
    }
    m_pSums->resizeColumnsToContents();
    QStringList notes;
    for (const std::string& note : SurchargeNotes(m))
        notes << Q(note);
    // Added after the month's own notes, so it is shown even when there are none.
    notes << QString::fromUtf8(kSurchargeDisclaimer);
    m_pNotes->setText(notes.join(QLatin1Char('\n')));
}

// The rules window is created at the first call and reused later. Saved is connected only at
// creation; connecting at each call would run Reload several times per save. Reopening shows the
// settings in force and drops unsaved entries.
void CSurchargeWnd::OnRules() {
    if (!m_pRules) {
        m_pRules = new CSurchargeRulesWnd(m_settings, this);
        connect(m_pRules, &CSurchargeRulesWnd::Saved, this, &CSurchargeWnd::Reload);
    } else {
        m_pRules->Show(m_settings);
    }
    m_pRules->show();
    m_pRules->raise();
    m_pRules->activateWindow();
}

void CSurchargeWnd::OnPrint() {
    // Composed before the dialog opens, so the printout keeps these figures even if m_month is
    // computed anew meanwhile.
    const CPrintPage page = ComposeSurchargePage(m_month, PrintDateNow());
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog, which thus starts from the page's own setup.
    CPageRenderer::SetUpPrinter(printer, page);
    if (!CPrintDialogSeam::Exec(printer, this))
        return;
    CPageRenderer::Print(page, printer);
}

void CSurchargeWnd::OnPdf() {
    // A document without a path lends its title. Otherwise only the last suffix is dropped:
    // "Mai.2024.dat" suggests "Mai.2024 Zuschläge.pdf".
    const QString base = m_doc.m_strPathName.empty()
                             ? QString::fromStdString(m_doc.m_strTitle)
                             : QFileInfo(FromFileName(m_doc.m_strPathName)).completeBaseName();
    QString path = getSaveFileName(this, QStringLiteral("Zuschlagsübersicht als PDF"),
                                   base + QStringLiteral(" Zuschläge.pdf"),
                                   QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one, "Liste" becoming "Liste.pdf"; a suffix the user
    // typed is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    std::string strReason;
    if (!WritePdfFile(ComposeSurchargePage(m_month, PrintDateNow()), ToFileName(path), strReason))
        AfxMessageBox(this, QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(path, Q(strReason)),
                      QString(), MB_OK | MB_ICONEXCLAMATION);
}
