/*
 * Keeps the rota's saved sequences as a QSettings array with a name and a shift list per entry,
 * where Read and Write must use the same two key names or sequences already stored are no longer
 * found.
 */
#include "monthtools/MonthToolsSettings.h"

#include <QStringList>

namespace {
constexpr char kRotaName[] = "Name";
constexpr char kRotaShifts[] = "Shifts";
} // namespace

std::vector<SRotaSequence> SRotaSequencesCodec::Read(QSettings& store, const QString& strKey,
                                                     const std::vector<SRotaSequence>&) {
    std::vector<SRotaSequence> sequences;
    // With nothing stored the count is 0 and the result is empty; the default passed in is not
    // used.
    const int nCount = store.beginReadArray(strKey);
    for (int i = 0; i < nCount; ++i) {
        store.setArrayIndex(i);
        SRotaSequence sequence;
        sequence.strName = store.value(QLatin1String(kRotaName)).toString().toStdString();
        for (const QString& shift : store.value(QLatin1String(kRotaShifts)).toStringList())
            sequence.shifts.push_back(shift.toStdString());
        if (!sequence.strName.empty() && !sequence.shifts.empty())
            sequences.push_back(std::move(sequence));
    }
    store.endArray();
    return sequences;
}

bool SRotaSequencesCodec::Write(QSettings& store, const QString& strKey,
                                const std::vector<SRotaSequence>& sequences) {
    // The old array goes first, since writing a shorter one leaves surplus entries behind: going
    // from three sequences to two would keep the third one's keys in the store.
    store.remove(strKey);
    store.beginWriteArray(strKey, int(sequences.size()));
    for (int i = 0; i < int(sequences.size()); ++i) {
        store.setArrayIndex(i);
        store.setValue(QLatin1String(kRotaName), QString::fromStdString(sequences[size_t(i)].strName));
        QStringList shifts;
        for (const std::string& shift : sequences[size_t(i)].shifts)
            shifts << QString::fromStdString(shift);
        store.setValue(QLatin1String(kRotaShifts), shifts);
    }
    store.endArray();
    return true;
}
