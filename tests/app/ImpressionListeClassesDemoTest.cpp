// The classes' list printout in the real main window on the demo base, as the administrator, the
// classes' page showing its list: 3A and 3B given a council date for the first trimester and a place
// in a family of classes (created as the families' screen creates one, which makes it the family
// shown), the first trimester chosen, both classes selected on the classes' screen; Ctrl+P, the list
// mode with the name, transcript template, report card, council date and family columns chosen;
// Sélection previewed and its PDF read back: each column's title, and each class's row with its own
// values and no other class.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "controls/Ecran.h"
#include "dialogs/ChoixFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "dialogs/GardeDrapeauxColonnes.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {
// apart from the other screens' tests built in the same unit
namespace liste_classes_demo {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

class ListeClassesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(ListeClassesDemo, SelectionAvecReleveBulletinConseilEtFamille) {
    test::ImprimantesEssai imprimantes;
    // the family shown per kind lives as long as the program
    ::essai::GardeCrochet<std::array<int32_t, 6>> familles{FamillesAffichees};
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    // the page reopens on the display left last: the user asks for the list
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->objectName() == "BtnAfficherListeClasses" && b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
            break;
        }
    TFicheListeRessources* liste = FicheListeClasses();
    ASSERT_NE(liste, nullptr);
    auto classeNommee = [&](const std::string& nom) {
        for (uint32_t n : liste->Lignes)
            if (const auto c = LireEnregistrement<Classe>(n); c && c->Nom.Texte() == nom) return n;
        return 0u;
    };
    struct Attendu {
        const char* nom;
        uint32_t classe;
        const char* sousFamille;
        double conseil;
        std::string releve, bulletin;
    };
    std::vector<Attendu> attendus{{"3A", classeNommee("3A"), "Bilingue", 0, {}, {}},
                                  {"3B", classeNommee("3B"), "Sportive", 0, {}, {}}};
    // the fixture: a family of classes as the families' screen creates it, a council date per class
    ASSERT_TRUE(FamilleCreer(kFamilleClasses, "Sections"));
    const uint32_t famille = StockageNumeroRecordCourant(UniteFamilles().Table());
    MettreAJourFamilleAffichee(kFamilleClasses, 0, famille);
    TTableStockage* classes = UniteClasses().Table();
    const double premier = PremiereDateAnneeRelations();
    for (size_t i = 0; i < attendus.size(); ++i) {
        Attendu& a = attendus[i];
        ASSERT_NE(a.classe, 0u) << a.nom;
        ASSERT_TRUE(SousFamilleCreer(famille, a.sousFamille));
        ASSERT_TRUE(RelationFamilleCreer(StockageNumeroRecordCourant(UniteSousFamilles().Table()), a.classe));
        a.conseil = premier + 85 + double(i);
        ASSERT_TRUE(StockageAllerAuRecord(classes, a.classe));
        ASSERT_TRUE(ModifierDateConseilClasse(CalculerRangPeriodeStandard(kPeriodeT1), false, a.conseil));
        LireNomMaquetteReleveClasse(a.classe, a.releve);
        ASSERT_TRUE(StockageAllerAuRecord(classes, a.classe));
        a.bulletin = NotesDonnees.NomMaquette(RecupererBulletinPeriodeClasse(kPeriodeT1));
        ASSERT_FALSE(a.releve.empty()) << a.nom;
        ASSERT_FALSE(a.bulletin.empty()) << a.nom;
    }
    // the columns the user keeps in the chooser
    const std::vector<std::string> colonnes{"ColClasseNom", "ColClasseMaquetteReleve", "ColClasseBulletin", "ColClasseDateConseil",
                                            "ColClasseFamille"};
    const ::essai::GardeDrapeauxColonnes drapeaux(7);
    const TableColonnes table = TableDuGenre(7);
    for (size_t i = 1; i < table.Nombre; ++i) {
        const bool gardee = std::find(colonnes.begin(), colonnes.end(), table.Colonnes[i].Nom) != colonnes.end();
        ModifierDrapeauxColonneListe(7, table.Colonnes[i].Nom, gardee, kColonneAffichee);
    }
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    liste->Selectionner({attendus[0].classe, attendus[1].classe});
    essai_coquille::TournerJusquAOisivete();

    const std::string pdf = test::DossierArtefacts() + "/liste-classes-selection.pdf";
    std::vector<std::string> imprimees;
    int formes = 0;
    {
        test::Repondeur<TFicheImpListeClasse> repondeur([&](TFicheImpListeClasse* fi) {
            ++formes;
            fi->ComboBoxModeImpression->setCurrentIndex(0);
            ASSERT_TRUE(fi->SurImpressionListe);
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            EXPECT_NE(p->RadioSelection->text().toStdString().find("(2)"), std::string::npos) << p->RadioSelection->text().toStdString();
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioSelection->isChecked());
            imprimees = fi->Colonnes().ColonnesImprimees();
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                QFile::remove(QString::fromStdString(pdf));
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/liste-classes-selection-apercu", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            EXPECT_EQ(fi->DernierPassage.Lignes, 2u);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the classes' printout";
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(imprimees, colonnes);

    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const std::string& nom : colonnes) {
        ASSERT_TRUE(ChercherColonneListe(7, nom)) << nom;
        const std::string longue = Utf8(LigneCouranteColonnes().LibelleLong.Texte()), courte = Utf8(LigneCouranteColonnes().LibelleCourt.Texte());
        EXPECT_TRUE(texte.find(longue) != std::string::npos || texte.find(courte) != std::string::npos) << nom << "\n" << texte;
    }
    // the row of a class: the line whose first word is its name
    std::vector<std::string> lignes;
    for (const QString& l : QString::fromStdString(texte).split('\n')) lignes.push_back(l.toStdString());
    auto rangee = [&](const std::string& nom) {
        for (const std::string& l : lignes) {
            const size_t d = l.find_first_not_of(' ');
            if (d != std::string::npos && l.compare(d, nom.size() + 1, nom + " ") == 0) return l;
        }
        return std::string();
    };
    for (const Attendu& a : attendus) {
        const std::string ligne = rangee(a.nom);
        ASSERT_FALSE(ligne.empty()) << a.nom << "\n" << texte;
        for (const std::string& valeur : {Utf8(a.releve), Utf8(a.bulletin), DateEnTexteCourt(a.conseil), std::string(a.sousFamille)})
            EXPECT_NE(ligne.find(valeur), std::string::npos) << valeur << " on " << a.nom << "'s row\n" << texte;
    }
    for (uint32_t n : liste->Lignes) {
        const auto c = LireEnregistrement<Classe>(n);
        if (c && n != attendus[0].classe && n != attendus[1].classe) {
            EXPECT_TRUE(rangee(Utf8(c->Nom.Texte())).empty()) << "not selected: " << c->Nom.Texte() << "\n" << texte;
        }
    }
}

} // namespace liste_classes_demo
} // namespace
} // namespace tvl
