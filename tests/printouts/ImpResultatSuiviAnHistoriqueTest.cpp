// The history list printout over the class-averages list built on a small base: the seven texts of
// each row as the list reads them, cut to the printout's fields (the teachers of a mixed group to
// 60 characters), a special class average under its long label and an empty one as nothing; the
// selected rows only; the seven columns in the same proportions in portrait and in landscape, read
// from the PDF's word boxes; a page too short for a row refused with its message, nothing filled.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "BaseImpressionEssai.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatSuiviAnHistorique.h"
#include "recordstore/Commandes.h"
#include "tables/UniteTable.h"
#include "tables/notes/ListeMoyennesHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

class ImpResultatSuiviAnHistorique : public ::essai::BaseImpressionVide {
protected:
    void SetUp() override {
        ::essai::BaseImpressionVide::SetUp();
        ViderOptions();
        if (NiveauParLibelle("4EME") == 0) {
            ASSERT_TRUE(NiveauxCreer("4EME", true));
        }
        niveau = NiveauParLibelle("4EME");
        ASSERT_TRUE(MetaMatieresCreer("HIS", "Histoire", 3));
        meta = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIS", meta, 0, false));
        matiere = NumeroCourant(UniteMatieres());
        // three teachers whose names in the short form pass 60 characters together
        for (const char* nom : {"DELACROIX-MONTAGNAC", "VILLENEUVE-SAINT-GEORGES", "ABERCROMBIE-FITZGERALD"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
            professeurs.push_back(NumeroCourant(UniteProfesseurs()));
        }
        ASSERT_TRUE(CreerEtablissement("0290002B", "CLG", "Coll\xE8ge des Deux Rives", "Quimper"));
        etablissement = NumeroCourant(UniteEtablissements());
        for (const char* nom : {"4A", "4B", "4C"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(NumeroCourant(UniteClasses()));
        }
        for (const char* nom : {"ALAIN", "BRUNO", "CELINE"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
        }
        // 2006: ALAIN's history in three classes with three teachers (one mixed group); 2007: BRUNO
        // absent as a class average, CELINE without one
        for (size_t i = 0; i < 3; ++i) Archiver(2006, eleves[0], professeurs[i], classes[i], 0x0C00);
        Archiver(2007, eleves[1], professeurs[0], classes[0], kNoteAbsent);
        Archiver(2007, eleves[2], professeurs[1], classes[1], kNoteSansValeur);
        ListeMoyennesHistoriqueConstruire(-1);
        ListeMoyennesHistoriqueCalculerTris();
        ASSERT_EQ(ListeMoyennesHistoriqueNombreLignes(), 3u);
    }
    void TearDown() override {
        ListeMoyennesHistoriqueLiberer();
        ViderOptions();
        ::essai::BaseImpressionVide::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impResultatSuiviAnHistorique")) p->Vider();
    }
    void Archiver(uint32_t annee, uint32_t eleve, uint32_t professeur, uint32_t classe, TNote moyenneClasse) const {
        LigneHistorique l;
        l.Annee = annee;
        l.Eleve = eleve;
        l.Matiere = matiere;
        l.MetaMatiere = meta;
        l.Professeur = professeur;
        l.Etablissement = etablissement;
        l.Classe = classe;
        l.Niveau = niveau;
        l.MoyenneEleve = 0x0D00;
        l.MoyenneClasse = moyenneClasse;
        HistoriqueAjouterLigne(l);
    }
    uint32_t niveau = 0, meta = 0, matiere = 0, etablissement = 0;
    std::vector<uint32_t> professeurs, classes, eleves;
};

TEST_F(ImpResultatSuiviAnHistorique, TextesDesLignesCoupesASesChamps) {
    const std::vector<TLigneHistoriqueImp> l = RemplirTableHistoriqueImp(TRessourceImpression::Tout, {});
    ASSERT_EQ(l.size(), 3u);
    // in the list's order: the year, then the reference subject
    EXPECT_EQ(l[0].Annee.Texte(), "2006 - 2007");
    EXPECT_EQ(l[0].Classe.Texte(), TraduireCle("EcnAffListeHistoriqueMultiples"));
    const std::string tous = "DELACROIX-MONTAGNAC J., VILLENEUVE-SAINT-GEORGES J., ABERCROMBIE-FITZGERALD J.";
    ASSERT_GT(tous.size(), 60u);
    EXPECT_EQ(l[0].Professeurs.Texte(), tous.substr(0, 60));
    EXPECT_EQ(l[0].Niveau.Texte(), "4EME");
    EXPECT_EQ(l[0].MetaMatiere.Texte(), "HIS");
    EXPECT_EQ(l[0].Etablissement.Texte(), "Coll\xE8ge des Deux Rives");
    EXPECT_EQ(l[0].MoyenneClasse.Texte(), NoteEnTexte(0x0C00, true, false));
    // 2007: one row per class, the single teacher in full
    std::vector<std::string> moyennes, noms;
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(l[i].Annee.Texte(), "2007 - 2008");
        moyennes.push_back(l[i].MoyenneClasse.Texte());
        noms.push_back(l[i].Classe.Texte() + " " + l[i].Professeurs.Texte());
    }
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"4A DELACROIX-MONTAGNAC Jean", "4B VILLENEUVE-SAINT-GEORGES Jean"}));
    std::sort(moyennes.begin(), moyennes.end());
    EXPECT_EQ(moyennes, (std::vector<std::string>{"", NoteEnTexte(kNoteAbsent, true, false)}));
    EXPECT_EQ(NoteEnTexte(kNoteAbsent, true, false), "Abs") << "the long label";
    // the selection: the rows asked only, in their order
    const std::vector<TLigneHistoriqueImp> s = RemplirTableHistoriqueImp(TRessourceImpression::Selection, {1, 3});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Annee.Texte(), "2006 - 2007");
    EXPECT_EQ(s[1].Annee.Texte(), "2007 - 2008");
}

TEST_F(ImpResultatSuiviAnHistorique, MemesProportionsEnPortraitEtEnPaysage) {
    test::ImprimantesEssai imprimantes;
    // the centre of each single-word title, from the establishment's (0) to the class average's (1):
    // their cells' middles in the initial widths 300, 300, 200, 400, 150, 400, 150
    const std::map<std::string, double> attendus = {{"Niveau", (700.0 - 450) / 1375}, {"Classe", (1275.0 - 450) / 1375},
                                                    {"Professeur", (1550.0 - 450) / 1375}};
    double largeurPortrait = 0;
    for (bool paysage : {false, true}) {
        SCOPED_TRACE(paysage ? "landscape" : "portrait");
        TFicheimpResultatSuiviAnHistorique fiche(DemandeListeMoyenneClasseHistorique{true, {}});
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(paysage ? p->BtnPaysage : p->BtnPortrait, Qt::LeftButton);
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/imp-suivi-an-historique-" + (paysage ? "paysage" : "portrait") + ".pdf";
        QFile::remove(QString::fromStdString(pdf));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
        // the title row's words: the topmost of each on the first page
        std::map<std::string, test::MotPdf> titres;
        for (const test::MotPdf& m : test::MotsPdf(pdf)) {
            if (m.page != 1) continue;
            auto it = titres.find(m.texte);
            if (it == titres.end() || m.yMin < it->second.yMin) titres[m.texte] = m;
        }
        for (const char* mot : {"Etablissement", "M.Cl.", "Niveau", "Classe", "Professeur"}) ASSERT_TRUE(titres.count(mot)) << mot;
        const auto centre = [&](const char* mot) { return (titres[mot].xMin + titres[mot].xMax) / 2; };
        const double debut = centre("Etablissement"), fin = centre("M.Cl.");
        ASSERT_GT(fin, debut);
        // A4's printable width less 2 cm in portrait: the columns fill it; wider in landscape
        if (paysage) EXPECT_GT(fin - debut, 1.3 * largeurPortrait) << "widened";
        else EXPECT_NEAR(fin - debut, (595.0 - 2 * 28.35) * 1375 / 1900, 2.0);
        largeurPortrait = fin - debut;
        for (const auto& [mot, rapport] : attendus) EXPECT_NEAR((centre(mot.c_str()) - debut) / (fin - debut), rapport, 0.01) << mot;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
}

// A body too short for the title row and one row: the message, nothing filled, the form open.
TEST_F(ImpResultatSuiviAnHistorique, PageSansPlace) {
    test::ImprimantesEssai imprimantes;
    TFicheimpResultatSuiviAnHistorique fiche(DemandeListeMoyenneClasseHistorique{true, {}});
    fiche.show();
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    fiche.QRVCLReport1.SetTopMargin(140);
    fiche.QRVCLReport1.SetBottomMargin(140);
    int apercus = 0;
    fiche.QRVCLReport1.ShowPreview = [&](report::Report&) { ++apercus; };
    messages.clear();
    QTest::mouseClick(fiche.QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
    EXPECT_EQ(apercus, 0);
    EXPECT_EQ(fiche.DernierPassage.Lignes, 0u);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")}));
    EXPECT_TRUE(fiche.isVisible());
    QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
}

} // namespace
} // namespace tvl
