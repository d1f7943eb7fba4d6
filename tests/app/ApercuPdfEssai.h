#pragma once
// For a scripted user of a printout form: the preview (of Tout, or of what the panel has chosen)
// written as a PDF at a path of the test's (the previous file removed first, so that a preview that
// wrote nothing shows), then the form closed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "platform/report/Report.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl::essai_demo {

// The preview of what the panel has chosen written as that PDF, then the form closed.
template <class Fiche> void ApercuEnPdfPuisFermer(Fiche* fi, const std::string& pdf) {
    TQRVCLImprimante* p = fi->QRVCLImprimante1;
    fi->QRVCLReport1.ShowPreview = [pdf](report::Report& r) {
        QFile::remove(QString::fromStdString(pdf));
        EXPECT_TRUE(r.ExportPdf(pdf));
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

template <class Fiche> void ToutEnPdfPuisFermer(Fiche* fi, const std::string& pdf) {
    QTest::mouseClick(fi->QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ApercuEnPdfPuisFermer(fi, pdf);
}

} // namespace tvl::essai_demo
