// The teacher-absence statistics printout from the rows its screen counted: each row in the screen's
// order, every count written as the screen writes it, cut at the staging field's ten characters;
// every row printed as soon as one has an absence, none and the refusal otherwise; the subject or
// teacher heading after the screen's mode, under the period banner; a page without room for a row
// refused, the form left open.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpStatAbsenceProfesseur.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/LignesStatAbsencesProfesseurs.h"

namespace tvl {
namespace {

std::string Utf8Stat(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
std::string TexteStat(const char* cle) { return Utf8Stat(TraduireCle(cle)); }

LigneStatAbsencesProfesseurs LigneStat(const char* nom, std::array<int32_t, 7> places) {
    LigneStatAbsencesProfesseurs l;
    l.Libelle.Affecter(nom);
    l.Prevues = places[0];
    l.PerduesPersonnel = places[1], l.RemplaceesPersonnel = places[2], l.TotalPersonnel = places[3];
    l.PerduesAdministratif = places[4], l.RemplaceesAdministratif = places[5], l.TotalAdministratif = places[6];
    return l;
}

// The eight cells the screen shows for a row: its label, then each count's text.
std::vector<std::string> CellulesEcran(const LigneStatAbsencesProfesseurs& l) {
    std::vector<std::string> v{Utf8Stat(l.Libelle.Texte())};
    for (int colonne = 2; colonne <= 8; ++colonne)
        v.push_back(Utf8Stat(TexteHeuresStatAbsencesProfesseurs(PlacesColonneStatAbsencesProfesseurs(l, colonne))));
    return v;
}

// A printed line's cells: runs of text apart by two blanks or more.
std::vector<std::string> CellulesImprimees(const std::string& ligne) {
    std::vector<std::string> v;
    for (const QString& c : QString::fromStdString(ligne).trimmed().split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts))
        v.push_back(c.toStdString());
    return v;
}

std::vector<std::string> LignesTexte(const std::string& texte) {
    std::vector<std::string> v;
    for (const QString& l : QString::fromStdString(texte).split('\n')) v.push_back(l.toStdString());
    return v;
}

DemandeImpStatAbsenceProfesseur Demande(std::vector<LigneStatAbsencesProfesseurs> lignes, bool parMatiere) {
    DemandeImpStatAbsenceProfesseur d;
    d.ParMatiere = parMatiere;
    d.Lignes = std::move(lignes);
    for (const auto& l : d.Lignes)
        d.LignesAvecAbsences += (l.PerduesPersonnel || l.RemplaceesPersonnel || l.TotalPersonnel || l.PerduesAdministratif ||
                                 l.RemplaceesAdministratif || l.TotalAdministratif);
    d.Periode = "Septembre";
    return d;
}

TEST(LignesImpStatAbsenceProfesseur, CommeLEcranLesEcrit) {
    // An hour-long place whatever an earlier test left, and counts whose minutes still fit in 32 bits.
    const PasGrilleHoraire grille = GrilleHoraireBase;
    struct Remettre {
        PasGrilleHoraire g;
        ~Remettre() { GrilleHoraireBase = g; }
    } remettre{grille};
    GrilleHoraireBase.MinutesParPlace = 60;
    const std::string enorme = TexteHeuresStatAbsencesProfesseurs(10000000);
    ASSERT_GT(enorme.size(), 10u) << enorme;
    struct Cas {
        const char* quoi;
        std::vector<LigneStatAbsencesProfesseurs> lignes;
        size_t imprimees;
    };
    const Cas cas[] = {
        {"no row", {}, 0},
        {"rows without any absence: nothing printed", {LigneStat("A", {8, 0, 0, 0, 0, 0, 0}), LigneStat("B", {4, 0, 0, 0, 0, 0, 0})}, 0},
        {"one absence: every row, the one without in its place",
         {LigneStat("A", {8, 0, 0, 0, 0, 0, 0}), LigneStat("B", {4, 2, 0, 2, 0, 0, 0}), LigneStat("C", {0, 0, 0, 0, 0, 0, 0})}, 3},
        {"an administrative absence replaced", {LigneStat("D", {6, 0, 0, 0, 0, 6, 6})}, 1},
        {"hours longer than ten characters", {LigneStat("E", {10000000, 10000000, 0, 10000000, 0, 0, 0})}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::vector<LigneImpStatAbsenceProfesseur> v = LignesImpStatAbsenceProfesseur(Demande(c.lignes, false));
        ASSERT_EQ(v.size(), c.imprimees);
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Nom.Texte(), c.lignes[i].Libelle.Texte());
            for (int k = 0; k < 7; ++k) {
                const std::string ecran = TexteHeuresStatAbsencesProfesseurs(PlacesColonneStatAbsencesProfesseurs(c.lignes[i], k + 2));
                EXPECT_EQ(v[i].Heures[k].Texte(), ecran.substr(0, 10)) << "row " << i << " count " << k;
            }
        }
    }
}

class ImpStatAbsenceProfesseur : public ::essai::BaseImpressionVide {
protected:
    // The preview of the form written as a PDF and a PNG of its first page; the PDF's text.
    std::string EnPdf(TFicheImpStatAbsenceProfesseur& fiche, const std::string& nom, bool noirEtBlanc) {
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(p->ImprimerNoirEtBlanc(), noirEtBlanc);
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        QFile::remove(QString::fromStdString(pdf));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
};

// Per teacher and per subject, in colour and in black and white: the banner, the grouped titles and
// each row's cells as the screen gives them, in its order.
TEST_F(ImpStatAbsenceProfesseur, CelluleParCelluleCommeLEcran) {
    test::ImprimantesEssai imprimantes;
    const std::vector<LigneStatAbsencesProfesseurs> professeurs = {
        LigneStat("MARTIN Paul", {40, 4, 2, 6, 0, 0, 0}),
        LigneStat("BERNARD Anne", {20, 0, 0, 0, 0, 0, 0}),
        LigneStat("DUBOIS H\xE9l\xE8ne", {30, 0, 0, 0, 4, 0, 4}),
    };
    const std::vector<LigneStatAbsencesProfesseurs> matieres = {
        LigneStat("Math\xE9matiques", {60, 0, 0, 0, 0, 0, 0}),
        LigneStat("Histoire-G\xE9ographie", {30, 2, 2, 4, 0, 6, 6}),
    };
    struct Cas {
        const char* nom;
        bool parMatiere, noirEtBlanc;
    };
    for (const Cas& c : {Cas{"imp-stat-absences-profs", false, false}, Cas{"imp-stat-absences-profs-nb", false, true},
                         Cas{"imp-stat-absences-profs-matieres", true, false}}) {
        SCOPED_TRACE(c.nom);
        const std::vector<LigneStatAbsencesProfesseurs>& lignes = c.parMatiere ? matieres : professeurs;
        TFicheImpStatAbsenceProfesseur fiche(Demande(lignes, c.parMatiere));
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        const std::string texte = EnPdf(fiche, c.nom, c.noirEtBlanc);
        ASSERT_FALSE(texte.empty()) << "no preview";
        EXPECT_EQ(fiche.DernierPassage.Lignes, lignes.size());
        EXPECT_EQ(fiche.QRVCLReport1.LignesFixes, 4u);
        const std::vector<std::string> l = LignesTexte(texte);
        size_t apres = 0;
        auto suivante = [&](const std::string& attendu) {
            for (size_t i = apres; i < l.size(); ++i)
                if (l[i].find(attendu) != std::string::npos) return apres = i + 1, true;
            return false;
        };
        EXPECT_TRUE(suivante(TexteStat("TvlConstPeriode") + " : Septembre")) << texte;
        EXPECT_TRUE(suivante(TexteStat("EcnAffStatAbsenceProfesseurHeuresDAbsence"))) << texte;
        EXPECT_TRUE(suivante(TexteStat(c.parMatiere ? "EcnAffStatAbsenceProfesseurMatiere" : "EcnAffStatAbsenceProfesseurProfesseur")))
            << texte;
        EXPECT_EQ(texte.find(TexteStat(c.parMatiere ? "EcnAffStatAbsenceProfesseurProfesseur" : "EcnAffStatAbsenceProfesseurMatiere")),
                  std::string::npos)
            << texte;
        // the two reasons side by side on one title row
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& ligne) {
            return ligne.find(TexteStat("EcnAffStatAbsenceProfesseurMotifPersonnel")) != std::string::npos &&
                   ligne.find(TexteStat("EcnAffStatAbsenceProfesseurMotifAdministratif")) != std::string::npos;
        })) << texte;
        const std::vector<std::string> sous = {TexteStat("EcnAffStatAbsenceProfesseurPerdues"), TexteStat("EcnAffStatAbsenceProfesseurRemplacees"),
                                               TexteStat("EcnAffStatAbsenceProfesseurTotales")};
        bool sousTitres = false;
        for (const std::string& ligne : l) {
            std::vector<std::string> cellules = CellulesImprimees(ligne);
            if (cellules.size() >= 6 && std::equal(sous.begin(), sous.end(), cellules.end() - 6) &&
                std::equal(sous.begin(), sous.end(), cellules.end() - 3))
                sousTitres = true;
        }
        EXPECT_TRUE(sousTitres) << "lost, replaced and total under each reason\n" << texte;
        for (const LigneStatAbsencesProfesseurs& s : lignes) {
            const std::vector<std::string> attendues = CellulesEcran(s);
            ASSERT_TRUE(suivante(attendues[0])) << attendues[0] << " in the screen's order\n" << texte;
            EXPECT_EQ(CellulesImprimees(l[apres - 1]), attendues) << texte;
        }
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Nothing to print: the refusal from the form's creation, whatever the mode.
TEST_F(ImpStatAbsenceProfesseur, RefusSansAbsence) {
    struct Cas {
        const char* quoi;
        std::vector<LigneStatAbsencesProfesseurs> lignes;
    };
    const Cas cas[] = {
        {"no row", {}},
        {"courses planned, no absence", {LigneStat("MARTIN Paul", {40, 0, 0, 0, 0, 0, 0})}},
    };
    for (const Cas& c : cas)
        for (const bool parMatiere : {false, true}) {
            SCOPED_TRACE(c.quoi);
            TFicheImpStatAbsenceProfesseur fiche(Demande(c.lignes, parMatiere));
            EXPECT_EQ(fiche.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
        }
}

// Margins that leave no room for a row under the four title rows: the skeleton's message,
// nothing filled, the form still open.
TEST_F(ImpStatAbsenceProfesseur, PageSansPlace) {
    test::ImprimantesEssai imprimantes;
    TFicheImpStatAbsenceProfesseur fiche(Demande({LigneStat("MARTIN Paul", {40, 4, 0, 4, 0, 0, 0})}, false));
    fiche.show();
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // a body of 27 mm: the header and the four title rows leave no row
    fiche.QRVCLReport1.SetTopMargin(135);
    fiche.QRVCLReport1.SetBottomMargin(135);
    int apercus = 0;
    fiche.QRVCLReport1.ShowPreview = [&](report::Report&) { ++apercus; };
    messages.clear();
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_EQ(apercus, 0);
    EXPECT_EQ(fiche.DernierPassage.LignesParPage, 0u) << "top margin " << fiche.QRVCLReport1.TopMargin();
    EXPECT_EQ(fiche.DernierPassage.Lignes, 0u) << "nothing filled";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")}));
    EXPECT_TRUE(fiche.isVisible());
}

} // namespace
} // namespace tvl
