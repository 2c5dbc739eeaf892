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

int RunToPdf(const QStringList& args);
int RunNotesPdf(const QStringList& args);

const SCliCommand kToPdf = {
    40,
    "to-pdf",
    "FILE.hlx OUT.pdf",
    "Print the month's time sheet to a one-page A4 PDF file.",
    "The page of the program's \"Drucken\" command, headed with the file name and dated today.",
    RunToPdf,
};

const SCliCommand kNotesPdf = {
    50,
    "notes-pdf",
    "FILE.hlx OUT.pdf",
    "Print the month's notes pad to a one-page A4 PDF file.",
    "The page of the notes pad's \"Notizen Drucken\" button, headed with the file name and dated today.",
    RunNotesPdf,
};

const CCliCommandRegistrar s_registerToPdf(kToPdf);
const CCliCommandRegistrar s_registerNotesPdf(kNotesPdf);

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
    if (!WritePdfFile(pfnCompose(doc, PrintDateNow()), ToFileName(files[1]), strReason)) {
        PrintErr(QStringLiteral("horalux-cli %1: cannot write %2: %3\n")
                     .arg(QLatin1String(command.szName), ReadableFileName(files[1]),
                          QString::fromLocal8Bit(strReason)));
        return CliExit::kFailed;
    }
    return CliExit::kOk;
}

int RunToPdf(const QStringList& args) {
    return Run(kToPdf, args, &ComposeTimeSheetFromDocument);
}
int RunNotesPdf(const QStringList& args) {
    return Run(kNotesPdf, args, &ComposeNotesFromDocument);
}

} // namespace
