/*
 * Lets the user edit the surcharge rules and hourly wages in two tables and saves them. While the
 * window is open the cells hold the data: the Fill methods write settings into them, and Read
 * builds new settings from them on saving. Read takes each cell's text first, then runs CheckRules
 * and CheckWages over the result, and marks each refused cell and lists the reason below the
 * tables. Settings are saved only when nothing was refused. The table row doubles as the entry
 * index of the checks, so the two must stay in step.
 */
#include "surchargeview/SurchargeRulesWnd.h"

#include "platform/MessageBox.h"
#include "surcharge/SurchargeFile.h"
#include "surchargeview/SurchargeRuleCells.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <map>

namespace {

// The order is that of the column constants and of the cells in AppendRule; a change in one has to
// be made in all three.
constexpr std::array<const char*, CSurchargeRulesWnd::kColumns> kRuleHeads = {
    "Kennung", "Name", "Art", "Satz %", "Tage", "Feste Tage", "von", "bis", "0–4 Uhr Folgetag"};
// The fields of the rules file and of CheckRules, by column.
const std::map<std::string, int>& ColumnOfField() {
    // Read looks fields up with at(), which throws for an unknown key, so a new field name in
    // CheckRules needs an entry here. The check box column has none, because no check refers to
    // it.
    static const std::map<std::string, int> kColumnOf = {
        {"id", CSurchargeRulesWnd::kId},       {"name", CSurchargeRulesWnd::kName},
        {"kind", CSurchargeRulesWnd::kKind},   {"percent", CSurchargeRulesWnd::kPercent},
        {"days", CSurchargeRulesWnd::kDays},   {"dates", CSurchargeRulesWnd::kDates},
        {"from", CSurchargeRulesWnd::kFrom},   {"to", CSurchargeRulesWnd::kTo}};
    return kColumnOf;
}

QTableWidget* EditTable(QWidget* pParent, const char* szName, const QStringList& heads) {
    auto* pTable = new QTableWidget(0, int(heads.size()), pParent);
    pTable->setObjectName(QLatin1String(szName));
    pTable->setHorizontalHeaderLabels(heads);
    pTable->verticalHeader()->hide();
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    return pTable;
}

QString Text(const QTableWidget* pTable, int row, int column) {
    // A cell that was never filled has no item; it reads as empty text.
    const QTableWidgetItem* pItem = pTable->item(row, column);
    return pItem ? pItem->text().trimmed() : QString();
}

// The tooltip is more than help for the user: Read takes a non-empty one as the sign that the cell
// has already been refused. strWhy must therefore not be empty.
void Mark(QTableWidget* pTable, int row, int column, const QString& strWhy) {
    QTableWidgetItem* pItem = pTable->item(row, column);
    if (!pItem) {
        pItem = new QTableWidgetItem;
        pTable->setItem(row, column, pItem);
    }
    pItem->setBackground(QBrush(QColor(255, 200, 200)));
    pItem->setToolTip(strWhy);
}

// Has to run before each reading. A tooltip left from the last attempt would make Read skip a new
// fault in the same cell.
void Unmark(QTableWidget* pTable) {
    for (int r = 0; r < pTable->rowCount(); ++r)
        for (int c = 0; c < pTable->columnCount(); ++c)
            if (QTableWidgetItem* pItem = pTable->item(r, c)) {
                pItem->setBackground(QBrush());
                pItem->setToolTip(QString());
            }
}

} // namespace

// Qt::Window gives it a frame of its own although it has a parent; the parent still owns it and
// deletes it with itself.
CSurchargeRulesWnd::CSurchargeRulesWnd(const SSurchargeSettings& settings, QWidget* pParent)
    : QWidget(pParent, Qt::Window) {
    setObjectName(QStringLiteral("SurchargeRulesWnd"));
    setWindowTitle(QStringLiteral("Regeln der Zuschläge"));
    auto* pLayout = new QVBoxLayout(this);
    QStringList heads;
    for (const char* sz : kRuleHeads)
        heads << QString::fromUtf8(sz);
    auto* pRulesLabel = new QLabel(QStringLiteral("&Regeln (je Minute gilt die höchste Nacht- und die höchste "
                                                  "Tagesregel; ein Fenster über Mitternacht gehört zum Tag seines "
                                                  "Beginns):"),
                                   this);
    pRulesLabel->setWordWrap(true);
    m_pRules = EditTable(this, kRulesName, heads);
    // The buddy makes the label's "&" shortcut move the focus to the table.
    pRulesLabel->setBuddy(m_pRules);
    pLayout->addWidget(pRulesLabel);
    // With the 3 here and the 1 for the wages, the rules table gets about three quarters of the
    // height the two share.
    pLayout->addWidget(m_pRules, 3);
    auto* pRuleButtons = new QHBoxLayout;
    // The window is the context object of the connection, so fn, which captures this, is no longer
    // called once the window is gone.
    const auto button = [this](QHBoxLayout* pRow, const QString& text, const char* szName, auto fn) {
        auto* pButton = new QPushButton(text, this);
        pButton->setObjectName(QLatin1String(szName));
        connect(pButton, &QPushButton::clicked, this, fn);
        pRow->addWidget(pButton);
    };
    button(pRuleButtons, QStringLiteral("Regel &hinzufügen"), "SurchargeAddRule", [this] { AddRule(); });
    button(pRuleButtons, QStringLiteral("Regel &entfernen"), "SurchargeRemoveRule", [this] { RemoveRule(); });
    pRuleButtons->addStretch();
    // A preset replaces all rows of the rules table, edited ones included, but leaves the wages
    // alone. Nothing is stored until the user saves.
    button(pRuleButtons, QStringLiteral("&Vorlage: § 3b EStG"), "SurchargeTaxFreePreset",
           [this] { FillRules(TaxFreeRules()); });
    button(pRuleButtons, QStringLiteral("Vorlage: Beispiel &Tarifvertrag"), "SurchargeExamplePreset",
           [this] { FillRules(ExampleContractRules()); });
    pLayout->addLayout(pRuleButtons);
    auto* pWagesLabel = new QLabel(QStringLiteral("Stunden&lohn (Grundlohn je Stunde, gültig ab dem Monat):"), this);
    m_pWages = EditTable(this, kWagesName, {QStringLiteral("gültig ab (JJJJ-MM)"), QStringLiteral("Euro je Stunde")});
    pWagesLabel->setBuddy(m_pWages);
    pLayout->addWidget(pWagesLabel);
    pLayout->addWidget(m_pWages, 1);
    auto* pWageButtons = new QHBoxLayout;
    button(pWageButtons, QStringLiteral("Lohn h&inzufügen"), "SurchargeAddWage", [this] { AddWage(); });
    button(pWageButtons, QStringLiteral("Lohn ent&fernen"), "SurchargeRemoveWage", [this] { RemoveWage(); });
    pWageButtons->addStretch();
    pLayout->addLayout(pWageButtons);
    m_pErrors = new QLabel(this);
    m_pErrors->setObjectName(QLatin1String(kErrorsName));
    // Plain text keeps the line breaks with which Read separates the messages.
    m_pErrors->setTextFormat(Qt::PlainText);
    m_pErrors->setWordWrap(true);
    m_pErrors->setStyleSheet(QStringLiteral("color: #b00000"));
    pLayout->addWidget(m_pErrors);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    button(pButtons, QStringLiteral("&Speichern"), "SurchargeSaveRules", [this] { OnSave(); });
    button(pButtons, QStringLiteral("&Abbrechen"), "SurchargeCancelRules", [this] { close(); });
    pLayout->addLayout(pButtons);
    resize(1000, 560);
    // Comes last because filling needs both tables and also clears m_pErrors.
    Show(settings);
}

void CSurchargeRulesWnd::Show(const SSurchargeSettings& settings) {
    FillRules(settings.rules);
    FillWages(settings.wages);
}

namespace {

void AppendRule(QTableWidget* pTable, const SSurchargeRule& r) {
    const int row = pTable->rowCount();
    pTable->insertRow(row);
    {
        // The place in this list is the column number, from kId to kTo; the check box follows on
        // its own below.
        const QStringList cells = {QString::fromStdString(r.strId),
                                   QString::fromStdString(r.strName),
                                   KindCellText(r.eKind),
                                   QString::number(r.nPercent),
                                   DaysCellText(r),
                                   DatesCellText(r),
                                   ClockCellText(r.nBegin),
                                   ClockCellText(r.nEnd)};
        for (int c = 0; c < int(cells.size()); ++c)
            pTable->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    auto* pCheck = new QTableWidgetItem;
    // Without Qt::ItemIsEditable the cell takes no text and can only be ticked.
    pCheck->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pCheck->setCheckState(r.bNextMorning ? Qt::Checked : Qt::Unchecked);
    pTable->setItem(row, CSurchargeRulesWnd::kNextMorning, pCheck);
}

} // namespace

void CSurchargeRulesWnd::FillRules(const std::vector<SSurchargeRule>& rules) {
    m_pErrors->clear();
    // Dropping the rows deletes their items, and with them the marks and tooltips of an earlier
    // reading.
    m_pRules->setRowCount(0);
    for (const SSurchargeRule& r : rules)
        AppendRule(m_pRules, r);
    m_pRules->resizeColumnsToContents();
}

void CSurchargeRulesWnd::FillWages(const std::vector<SWageEntry>& wages) {
    m_pWages->setRowCount(0);
    for (const SWageEntry& w : wages) {
        const int row = m_pWages->rowCount();
        m_pWages->insertRow(row);
        m_pWages->setItem(row, 0, new QTableWidgetItem(MonthCellText(w.nYear, w.nMonth)));
        m_pWages->setItem(row, 1, new QTableWidgetItem(WageCellText(w.nCentsPerHour)));
    }
    m_pWages->resizeColumnsToContents();
}

// Returns true and replaces settings only if no cell was refused; otherwise settings stays
// untouched and the reasons are shown. It works in two rounds per table: the form of each cell,
// then the rules that need the value or the other rows, such as ranges and duplicate ids.
bool CSurchargeRulesWnd::Read(SSurchargeSettings& settings) {
    Unmark(m_pRules);
    Unmark(m_pWages);
    QStringList errors;
    const auto refuse = [&](QTableWidget* pTable, const QString& strWhat, int row, int column, const QString& strWhy) {
        Mark(pTable, row, column, strWhy);
        const QString head = pTable->horizontalHeaderItem(column)->text();
        // Rows are counted from 1 for people, as in "Regel 2, Satz %: ...". Heading and reason go
        // in with a single arg() call, so a "%" followed by a digit in one of them is not taken
        // for a placeholder.
        errors << QStringLiteral("%1 %2, %3: %4").arg(strWhat).arg(row + 1).arg(head, strWhy);
    };
    SSurchargeSettings read;
    for (int row = 0; row < m_pRules->rowCount(); ++row) {
        const auto bad = [&](int column, const QString& strWhy) {
            refuse(m_pRules, QStringLiteral("Regel"), row, column, strWhy);
        };
        // A cell that cannot be read leaves its field at a default or partly filled, and the rule
        // is still added. Leaving it out would shift the following rules, and the faults of
        // CheckRules would mark the wrong rows.
        SSurchargeRule r;
        r.strId = Text(m_pRules, row, kId).toStdString();
        r.strName = Text(m_pRules, row, kName).toStdString();
        if (const auto kind = ReadKindCell(Text(m_pRules, row, kKind)))
            r.eKind = *kind;
        else
            bad(kKind, QStringLiteral("\"Nacht\" oder \"Tag\"."));
        // toInt gives 0 for a text that is no number. The flag tells this from a typed 0, which
        // CheckRules refuses later.
        bool bNumber = false;
        r.nPercent = Text(m_pRules, row, kPercent).toInt(&bNumber);
        if (!bNumber)
            bad(kPercent, QStringLiteral("Der Satz ist eine ganze Zahl von 1 bis 1000 Prozent."));
        if (!ReadDaysCell(Text(m_pRules, row, kDays), r))
            bad(kDays, QStringLiteral("Tage wie \"Mo Di Mi Do Fr Sa So Feiertag\"."));
        if (!ReadDatesCell(Text(m_pRules, row, kDates), r))
            bad(kDates, QStringLiteral("Feste Tage wie \"24.12. 31.12.\"."));
        const auto from = ReadClockCell(Text(m_pRules, row, kFrom), false);
        const auto to = ReadClockCell(Text(m_pRules, row, kTo), true);
        if (!from)
            bad(kFrom, QStringLiteral("Eine Uhrzeit wie \"20:00\"."));
        if (!to)
            bad(kTo, QStringLiteral("Eine Uhrzeit wie \"06:00\" oder \"24:00\"."));
        // The 0 for an unreadable time is only a filler for the checks. The refusal is already in
        // errors, so it cannot reach the caller.
        r.nBegin = from.value_or(0);
        r.nEnd = to.value_or(0);
        const QTableWidgetItem* pCheck = m_pRules->item(row, kNextMorning);
        r.bNextMorning = pCheck && pCheck->checkState() == Qt::Checked;
        read.rules.push_back(std::move(r));
    }
    for (const SRuleFault& f : CheckRules(read.rules)) {
        // f.nEntry is the index in read.rules, which equals the table row because each row added
        // exactly one rule.
        const int column = ColumnOfField().at(f.strField);
        // A cell refused while being read keeps its first reason.
        if (m_pRules->item(int(f.nEntry), column) && !m_pRules->item(int(f.nEntry), column)->toolTip().isEmpty())
            continue;
        refuse(m_pRules, QStringLiteral("Regel"), int(f.nEntry), column, QString::fromStdString(f.strMessage));
    }
    for (int row = 0; row < m_pWages->rowCount(); ++row) {
        // An unreadable month stays at year 0, month 0. CheckWages then objects to it too, but the
        // tooltip set here keeps the second message out. The next row is compared with 0 and so
        // gets no needless fault about the order.
        SWageEntry w;
        if (!ReadMonthCell(Text(m_pWages, row, 0), w))
            refuse(m_pWages, QStringLiteral("Lohn"), row, 0, QStringLiteral("Ein Monat wie \"2026-07\"."));
        if (const auto cents = ReadWageCell(Text(m_pWages, row, 1)))
            w.nCentsPerHour = *cents;
        else
            refuse(m_pWages, QStringLiteral("Lohn"), row, 1, QStringLiteral("Ein Betrag wie \"21,50\"."));
        read.wages.push_back(w);
    }
    for (const SRuleFault& f : CheckWages(read.wages)) {
        // CheckWages uses just two field keys, "from" and "centsPerHour"; a third would land in
        // the wage column unless it is handled here.
        const int column = f.strField == "from" ? 0 : 1;
        if (m_pWages->item(int(f.nEntry), column) && !m_pWages->item(int(f.nEntry), column)->toolTip().isEmpty())
            continue;
        refuse(m_pWages, QStringLiteral("Lohn"), int(f.nEntry), column, QString::fromStdString(f.strMessage));
    }
    // With no errors this sets an empty text and so removes the messages of the last attempt.
    m_pErrors->setText(errors.join(QLatin1Char('\n')));
    if (!errors.isEmpty())
        return false;
    settings = std::move(read);
    return true;
}

void CSurchargeRulesWnd::OnSave() {
    SSurchargeSettings settings;
    if (!Read(settings))
        return;
    // An empty string means success. On an error the window stays open with the edits in place, so
    // the user can try again.
    const std::string strError = SaveSurchargeSettings(SurchargeSettingsPath(), settings);
    if (!strError.empty()) {
        AfxMessageBox(this, QString::fromStdString(strError), windowTitle(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Emitted only after a save without error, so that whoever listens can load the new settings.
    emit Saved();
    close();
}

void CSurchargeRulesWnd::AddRule() {
    const int row = m_pRules->rowCount();
    // The new rule has values that pass the range checks: 25 percent, all weekdays, 0 to 1440.
    // With three rows present its id is "regel_4"; whether that is unique is checked on saving.
    AppendRule(m_pRules, SSurchargeRule{"regel_" + std::to_string(row + 1), "Neue Regel", ESurchargeKind::Day, 25,
                                        kAllWeekdays, false, {}, 0, 24 * 60, false});
    // Selects the name, the cell most likely to be changed first.
    m_pRules->setCurrentCell(row, kName);
    m_pRules->setFocus();
}

void CSurchargeRulesWnd::RemoveRule() {
    // currentRow() is -1 when no cell is current, for example in an empty table; then nothing is
    // removed.
    if (m_pRules->currentRow() >= 0)
        m_pRules->removeRow(m_pRules->currentRow());
}

void CSurchargeRulesWnd::AddWage() {
    const int row = m_pWages->rowCount();
    m_pWages->insertRow(row);
    // Both cells start empty, and the readers refuse empty text, so the row has to be filled in or
    // removed before saving. It is added at the end, where the ascending order expects the latest
    // month.
    m_pWages->setItem(row, 0, new QTableWidgetItem(QString()));
    m_pWages->setItem(row, 1, new QTableWidgetItem(QString()));
    m_pWages->setCurrentCell(row, 0);
    m_pWages->setFocus();
}

void CSurchargeRulesWnd::RemoveWage() {
    // Removing the last wage is allowed: CheckWages finds no fault in an empty list, and
    // WageOfMonth then returns nullptr for every month.
    if (m_pWages->currentRow() >= 0)
        m_pWages->removeRow(m_pWages->currentRow());
}
