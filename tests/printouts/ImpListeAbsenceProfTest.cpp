// The teacher absences printout from the rows its screen shows: one row each in the screen's order
// under the period banner and the titles, the reason's label and status, and the totals row with the
// screen's total, also when the screen shows no row; the teacher's name cut as the list cuts it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeAbsenceProf.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/DureesPlaces.h"

namespace tvl {
namespace {

// A translated text as pdftotext writes it.
std::string TexteAbsences(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }

TEST(NomImpListeAbsenceProf, CoupeCommeLaListe) {
    const std::string quarante(40, 'N');
    struct Cas {
        const char* quoi;
        std::string nom, prenom, attendu;
    };
    const Cas cas[] = {
        {"short", "MARTIN", "Paul", "MARTIN Paul"},
        {"a 40-character name: 31 with its blank, then the first name to 47", quarante, "Jean-Baptiste",
         std::string(31, 'N') + "Jean-Baptiste"},
        {"a long first name cut at 47", "DURAND", std::string(60, 'p'), "DURAND " + std::string(40, 'p')},
    };
    for (const Cas& c : cas) EXPECT_EQ(NomImpListeAbsenceProf(c.nom, c.prenom), c.attendu) << c.quoi;
}

class ImpListeAbsenceProf : public ::essai::BaseImpressionVide {
protected:
    std::string EnPdf(const DemandeImpListeAbsenceProf& d, const std::string& nom, bool noirEtBlanc, uint32_t& lignes) {
        TFicheImpListeAbsenceProf fiche(d);
        EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(p->ImprimerNoirEtBlanc(), noirEtBlanc);
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        lignes = fiche.DernierPassage.Lignes;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
};

TEST_F(ImpListeAbsenceProf, LignesDeLEcranEtTotal) {
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("BERNARD", "Anne"));
    const uint32_t bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Stage", 0x0000FF, kGenreMotifAdministratif));
    const uint32_t stage = StockageNumeroRecordCourant(UniteMotifsAbsenceProfesseur().Table());
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", 0x00FF00, kGenreMotifPersonnel));
    const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsenceProfesseur().Table());

    DemandeImpListeAbsenceProf d;
    d.LignesTable = 3;
    d.Periode = "Septembre";
    // the screen's order, not the names'
    d.Montrees = {{martin, maladie, "du 02/09 au 04/09", 6}, {bernard, stage, "le 10/09", 2}, {bernard, 0, "le 12/09", 0}};
    d.DureeTotale = 8;
    std::string total, six;
    FormaterDureeDePlaces(8, total);
    FormaterDureeDePlaces(6, six);
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc);
        uint32_t lignes = 0;
        const std::string texte = EnPdf(d, noirEtBlanc ? "imp-absences-profs-nb" : "imp-absences-profs", noirEtBlanc, lignes);
        EXPECT_EQ(lignes, 4u) << "three rows and the totals";
        size_t apres = 0;
        for (const std::string& attendu : {TexteAbsences("TvlConstPeriode") + " : Septembre", TexteAbsences("EcnAffListeAbsenceProfNom"),
                                           std::string("MARTIN Paul"), std::string("Maladie"), six, std::string("BERNARD Anne"),
                                           std::string("Stage"), std::string("le 12/09"),
                                           TexteAbsences("EcnImpListeAbsenceProfTotaux") + " :", total}) {
            const size_t ou = texte.find(attendu, apres);
            EXPECT_NE(ou, std::string::npos) << attendu << " in order\n" << texte;
            if (ou != std::string::npos) apres = ou;
        }
        // the status letters only in black and white, the pictures otherwise
        const size_t p = texte.find(" P "), a = texte.find(" A ");
        EXPECT_EQ(p != std::string::npos && a != std::string::npos, noirEtBlanc) << texte;
    }

    // a screen that shows no absence of its rows: the totals row alone
    DemandeImpListeAbsenceProf vide;
    vide.LignesTable = 2;
    uint32_t lignes = 0;
    const std::string texte = EnPdf(vide, "imp-absences-profs-vide", false, lignes);
    EXPECT_EQ(lignes, 1u);
    EXPECT_NE(texte.find(TexteAbsences("EcnImpListeAbsenceProfTotaux")), std::string::npos) << texte;
    EXPECT_TRUE(messages.empty()) << messages.front();

    // no row at all: the refusal, no form
    TFicheImpListeAbsenceProf rien{DemandeImpListeAbsenceProf{}};
    EXPECT_EQ(rien.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace
} // namespace tvl
