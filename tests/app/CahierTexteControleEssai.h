#pragma once
// The notebook control's tests in the running program: the first class of a list with courses in
// some week, and the control printout that Ctrl+P opens, its selection previewed to a PDF and a PNG
// of the artefacts' folder.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "Boucle.h"
#include "controls/Ecran.h"
#include "print/ImpressionEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "tables/emploidutemps/ListeCoursCahier.h"

namespace tvl::essai_cahier {

// The row of the list and the week; a row of -1 when no class has a course from that week on.
struct ClasseAvecCours {
    int Rang = -1;
    int32_t Semaine = 0;
};

// The listing week is left as the search left it: the caller sets the one he wants.
inline ClasseAvecCours PremiereClasseAvecCours(const std::vector<uint32_t>& lignes, int32_t depuis) {
    for (size_t i = 0; i < lignes.size(); ++i)
        for (int32_t w = depuis; w <= 52; ++w) {
            TypeDomaineHebdomadaire s{};
            s.Ajouter(w);
            DefinirSemaineListeCoursCahier(s);
            ListeCoursCahierConstruire(kListeCahierClasse, lignes[i], [](double) { return true; });
            const bool cours = ListeCoursCahierNombre() > 0;
            ListeCoursCahierLiberer();
            if (cours) return {int(i), w};
        }
    return {};
}

// Ctrl+P on the main window: each control printout it opens gets its key checked, its selection
// previewed to <nom>.pdf and <nom>-1.png, then is closed. The number of forms opened.
inline int ControleCahierEnPdf(QWidget* fenetre, const std::string& cle, const std::string& nom) {
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    int formes = 0;
    test::Repondeur<TFicheImpCahierTexte> repondeur([&](TFicheImpCahierTexte* fi) {
        ++formes;
        EXPECT_EQ(std::string(fi->Cle()), cle);
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    fenetre->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre));
    QTest::keyClick(fenetre, Qt::Key_P, Qt::ControlModifier);
    essai_coquille::TournerJusquAOisivete();
    return formes;
}

// The PDF's text as `pdftotext -layout` lays it out.
inline std::string TexteControle(const std::string& nom) {
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(test::DossierArtefacts() + "/" + nom + ".pdf"), "-"});
}

} // namespace tvl::essai_cahier
