#pragma once
// The PDF files of the printout benches, and their printer: one installed printer, "PDF", writing a
// 600 dpi A4 PDF into the file given, in place of the system's queues.
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "print/device/VyxPrinter.h"

namespace tvl::bench {

// A PDF of the printout benches, in a folder of the run's own (two benches running at once write
// apart); TAVELIN_BENCH_GARDER_PDF keeps the folder and prints it, to compare the text of two runs.
inline std::string FichierPdfBanc(const std::string& nom) {
    static QTemporaryDir dossier = [] {
        QTemporaryDir d;
        if (std::getenv("TAVELIN_BENCH_GARDER_PDF")) {
            d.setAutoRemove(false);
            std::fprintf(stderr, "PDF dans %s\n", d.path().toLocal8Bit().constData());
        }
        return d;
    }();
    return (dossier.path() + "/").toStdString() + nom;
}

inline void InstallerImprimantePdf(const std::string& pdf) {
    SystemeImprimante.Lister = [] { return std::vector<std::string>{"PDF"}; };
    SystemeImprimante.ParDefaut = [] { return std::string("PDF"); };
    SystemeImprimante.Ouvrir = [pdf](const std::string&) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(600);
        p->setFullPage(true);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setOutputFileName(QString::fromStdString(pdf));
        return p;
    };
}

} // namespace tvl::bench
