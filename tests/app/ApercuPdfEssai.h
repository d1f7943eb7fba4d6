#pragma once
// For a scripted user of a printout form: Tout chosen in its panel, the preview written as a PDF at
// a path of the test's (the previous file removed first, so that a preview that wrote nothing
// shows), then the form closed.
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

template <class Fiche> void ToutEnPdfPuisFermer(Fiche* fi, const std::string& pdf) {
    TQRVCLImprimante* p = fi->QRVCLImprimante1;
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    fi->QRVCLReport1.ShowPreview = [pdf](report::Report& r) {
        QFile::remove(QString::fromStdString(pdf));
        EXPECT_TRUE(r.ExportPdf(pdf));
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

} // namespace tvl::essai_demo
