// horalux-cli to-pdf / notes-pdf: the program's two print-outs of a stored
// month as one-page A4 PDF files, through the same composition and renderer as
// the print dialog, dated with the day of the run.

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"

#include "document/HoraluxDoc.h"
#include "print/DocumentPrint.h"
#include "print/PdfFile.h"
#include "print/PrintDateNow.h"

namespace {

// Declared ahead because the command tables store these addresses, while the bodies pass the
// tables on to Run.
int RunToPdf(const QStringList& args);
int RunNotesPdf(const QStringList& args);

const SCliCommand kToPdf = {
    40,
    "to-pdf",
    "DATEI.hlx AUSGABE.pdf",
    "Druckt den Stundenzettel des Monats in eine PDF-Datei (eine Seite A4).",
    "Die Seite des Befehls \"Drucken\" im Programm, mit dem Dateinamen als Kopf und dem\n"
    "heutigen Datum.",
    RunToPdf,
};

const SCliCommand kNotesPdf = {
    50,
    "notes-pdf",
    "DATEI.hlx AUSGABE.pdf",
    "Druckt den Notizblock des Monats in eine PDF-Datei (eine Seite A4).",
    "Die Seite der Schaltfläche \"Notizen Drucken\" des Notizblocks, mit dem Dateinamen als\n"
    "Kopf und dem heutigen Datum.",
    RunNotesPdf,
};

const CCliCommandRegistrar s_registerToPdf(kToPdf);
const CCliCommandRegistrar s_registerNotesPdf(kNotesPdf);

// The common course of both commands: two file names, load, compose, write. They differ only in
// pfnCompose, which makes the page from the document and the date, and in command, which supplies
// the usage text and the name in messages.
int Run(const SCliCommand& command, const QStringList& args,
        CPrintPage (*pfnCompose)(const CHoraluxDoc&, const std::string&)) {
    QStringList files;
    int nExit = 0;
    if (!ParseCommandArgs(command, args, 2, files, nExit))
        return nExit;
    CHoraluxDoc doc;
    if (!LoadOrReport(files[0], doc))
        return CliExit::kFailed;

    std::string strReason;
    // The page is composed only after the document has loaded, and the date is taken at that
    // moment. strReason is read only when writing has failed.
    if (!WritePdfFile(pfnCompose(doc, PrintDateNow()), ToFileName(files[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli %1: %2 kann nicht geschrieben werden: %3\n")
                     .arg(QLatin1String(command.szName), ReadableFileName(files[1]),
                          QString::fromLocal8Bit(strReason)));
        // Wrong arguments have already returned through ParseCommandArgs, so what fails here is
        // the output file.
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

int RunToPdf(const QStringList& args) {
    // Passing kToPdf along makes messages name "to-pdf", although the code is shared with
    // notes-pdf.
    return Run(kToPdf, args, &ComposeTimeSheetFromDocument);
}
int RunNotesPdf(const QStringList& args) {
    return Run(kNotesPdf, args, &ComposeNotesFromDocument);
}

} // namespace
