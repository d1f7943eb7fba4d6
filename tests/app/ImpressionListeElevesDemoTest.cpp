// The pupils list printout in the real main window on the demo base, as the administrator: a
// historical pupil and two pupils out of the extraction added, the list sorted by class then name,
// three rows selected; Ctrl+P opens the printout, whose first use takes the list's columns; Tout,
// Sélection and Extraction are previewed, their pages kept as PNGs and PDFs read back; the list is
// the same afterwards, and the options come back when the printout is opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ListeElevesEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

std::string NomEleve(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    return e ? Utf8(e->Nom.Texte() + " " + e->Prenom.Texte()) : std::string();
}

bool MotDe(const std::string& ligne, const std::string& mot) {
    for (size_t q = ligne.find(mot); q != std::string::npos; q = ligne.find(mot, q + 1)) {
        const size_t fin = q + mot.size();
        if ((q == 0 || ligne[q - 1] == ' ') && (fin == ligne.size() || ligne[fin] == ' ')) return true;
    }
    return false;
}

// The first line from `depuis` (counted from 0) that holds the pupil's name and first name as words;
// npos without one. Two pupils of the demo base may share a name, not both.
size_t LigneDe(const std::string& texte, uint32_t eleve, size_t depuis = 0) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return std::string::npos;
    const std::string nom = Utf8(e->Nom.Texte()), prenom = Utf8(e->Prenom.Texte());
    size_t n = 0, debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        if (n >= depuis && MotDe(ligne, nom) && MotDe(ligne, prenom)) return n;
        ++n;
        debut = fin + 1;
    }
    return std::string::npos;
}
size_t Chercher(const std::string& texte, uint32_t eleve) { return LigneDe(texte, eleve); }

std::vector<int> LignesSelectionnees(TVyxSortedStringList* l) {
    std::vector<int> v;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) v.push_back(l->LigneSelectionnee(i));
    return v;
}

// Where each pupil's name stands in the text, in the given order; npos for a name not found after
// the one before.
bool DansLOrdre(const std::string& texte, const std::vector<uint32_t>& eleves, std::string& manquant) {
    size_t p = 0;
    for (uint32_t e : eleves) {
        const size_t q = LigneDe(texte, e, p);
        if (q == std::string::npos) {
            manquant = NomEleve(e);
            return false;
        }
        p = q + 1;
    }
    return true;
}

std::string TextePdf(const std::string& pdf) {
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
}

class ListeElevesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(ListeElevesDemo, ToutSelectionExtraction) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    // the fixture: the first pupil historical, the next two out of the extraction
    TTableStockage* eleves = UniteEleves().Table();
    ASSERT_GE(StockageNombreRecords(eleves), 10u);
    std::vector<uint32_t> premiers;
    for (uint32_t p = 1; p <= 3; ++p) {
        ASSERT_TRUE(StockageAllerALaPosition(eleves, 1, p));
        premiers.push_back(StockageNumeroRecordCourant(eleves));
    }
    ASSERT_TRUE(StockageAllerAuRecord(eleves, premiers[0]));
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    for (uint32_t e : {premiers[1], premiers[2]}) {
        ASSERT_TRUE(StockageAllerAuRecord(eleves, e));
        ASSERT_TRUE(ModifierExtractionEleve(false));
    }
    const uint32_t historique = premiers[0];
    const std::vector<uint32_t> horsExtraction{premiers[1], premiers[2]};

    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_EQ(SousVueDonneeEleveCourante, kSousVueListe);
    TFicheListeEleves* liste = FicheListeEleves();
    ASSERT_NE(liste, nullptr);
    TVyxSortedStringList* l = liste->ListeEleves;
    essai_demo::TrierListeElevesParClasseEtNom(*liste, {2, 4, 6});
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FicheMenus()->Action("PrintBtn")->isEnabled()) << "the pupils list has its printout";
    // the menu's question creates nothing
    const qsizetype fenetres = QApplication::topLevelWidgets().size();
    EXPECT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);

    const std::vector<uint32_t> lignes = essai_demo::LignesListeEleves();
    const std::vector<int> selection = LignesSelectionnees(l);
    const uint32_t courant = SelectionRessources[kVueRessourceEleves].Courant;
    ASSERT_EQ(selection, (std::vector<int>{2, 4, 6}));
    ASSERT_NE(std::find(lignes.begin(), lignes.end(), historique), lignes.end()) << "the data tab lists historical pupils";
    // the screen's shown columns that the printout may print, in the screen's order
    std::vector<std::string> colonnesEcran;
    for (int p = 1; p <= l->Liste->ColCount(); ++p) {
        const std::string nom = l->LireNomColonneAffichee(p);
        if (!nom.empty() && ChercherColonneListe(9, nom) && (LigneCouranteColonnes().Drapeaux & kColonneDisponible))
            colonnesEcran.push_back(nom);
    }
    ASSERT_GE(colonnesEcran.size(), 3u);

    const std::string dossier = test::DossierArtefacts();
    auto pdf = [&](const std::string& nom) { return dossier + "/liste-eleves-" + nom + ".pdf"; };
    std::vector<std::string> imprimees, libelles;
    int formes = 0;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* fi) {
        ++formes;
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        if (formes == 2) {
            // opened again: the options of the first use came back
            EXPECT_TRUE(p->CheckNoirEtBlanc->isChecked());
            EXPECT_TRUE(p->RadioExtraction->isChecked());
            EXPECT_EQ(fi->Colonnes->ColonnesImprimees(), imprimees);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            return;
        }
        test::SauverImage(fi, "liste-eleves-panneau");
        // the column chooser on its tab, the printed columns on its right
        ASSERT_TRUE(p->Onglets->isTabVisible(p->Onglets->indexOf(p->OngletContenu)));
        p->Onglets->setCurrentWidget(p->OngletContenu);
        test::SauverImage(fi, "liste-eleves-colonnes");
        p->Onglets->setCurrentIndex(0);
        imprimees = fi->Colonnes->ColonnesImprimees();
        for (QRadioButton* r : {p->RadioSelection, p->RadioExtraction, p->RadioTout}) libelles.push_back(r->text().toStdString());
        struct Passe {
            QRadioButton* radio;
            const char* nom;
        };
        for (const Passe& passe : {Passe{p->RadioTout, "tout"}, Passe{p->RadioSelection, "selection"}, Passe{p->RadioExtraction, "extraction"}}) {
            QTest::mouseClick(passe.radio, Qt::LeftButton, {}, QPoint(5, 5));
            const std::string nom = passe.nom;
            fi->QRVCLReport1.ShowPreview = [&, nom](report::Report& r) {
                QFile::remove(QString::fromStdString(pdf(nom)));
                EXPECT_TRUE(r.ExportPdf(pdf(nom)));
                if (nom == "tout") r.ExportPng(dossier + "/liste-eleves-apercu", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            EXPECT_TRUE(fi->isVisible()) << "the preview keeps the form open";
        }
        // black and white: the names in red and blue come out black
        QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { r.ExportPng(dossier + "/liste-eleves-noir-et-blanc", 60); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the pupils list printout";
    EXPECT_TRUE(messages.empty()) << messages.front();

    // first use: the list's columns in the list's order
    EXPECT_EQ(imprimees, colonnesEcran);
    ASSERT_EQ(libelles.size(), 3u);
    EXPECT_NE(libelles[0].find("(3)"), std::string::npos) << libelles[0];
    // the screen is as it was
    EXPECT_EQ(essai_demo::LignesListeEleves(), lignes);
    EXPECT_EQ(LignesSelectionnees(l), selection);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Courant, courant);

    // Tout: every pupil but the historical one, the screen's rows in the screen's order
    const std::string tout = TextePdf(pdf("tout"));
    std::vector<uint32_t> ecranSansHistorique;
    for (uint32_t e : lignes)
        if (e != historique) ecranSansHistorique.push_back(e);
    std::string manquant;
    EXPECT_TRUE(DansLOrdre(tout, ecranSansHistorique, manquant)) << manquant;
    for (uint32_t e : horsExtraction) EXPECT_NE(Chercher(tout, e), std::string::npos) << NomEleve(e);
    EXPECT_EQ(Chercher(tout, historique), std::string::npos) << NomEleve(historique);
    EXPECT_NE(tout.find(Utf8(TraduireCle("EcnImpListeEleveListeDesEleves"))), std::string::npos);
    // Sélection: the three rows in the list's order
    const std::string sel = TextePdf(pdf("selection"));
    const std::vector<uint32_t> trois{lignes[1], lignes[3], lignes[5]};
    EXPECT_TRUE(DansLOrdre(sel, trois, manquant)) << manquant << "\n" << sel;
    for (uint32_t e : lignes) {
        const bool imprime = std::any_of(trois.begin(), trois.end(), [&](uint32_t t) { return NomEleve(t) == NomEleve(e); });
        if (!imprime) {
            EXPECT_EQ(Chercher(sel, e), std::string::npos) << NomEleve(e);
        }
    }
    // Extraction: the screen's rows without the historical pupil, nobody out of the extraction
    const std::string ext = TextePdf(pdf("extraction"));
    EXPECT_TRUE(DansLOrdre(ext, ecranSansHistorique, manquant)) << manquant;
    for (uint32_t e : horsExtraction) EXPECT_EQ(Chercher(ext, e), std::string::npos) << NomEleve(e);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dossier + "/liste-eleves-apercu-1.png")) ||
                QFile::exists(QString::fromStdString(dossier + "/liste-eleves-apercu1.png")) ||
                !QDir(QString::fromStdString(dossier)).entryList({"liste-eleves-apercu*.png"}).isEmpty());

    // opened again: the user's choices came back
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_EQ(formes, 2);
}

} // namespace
} // namespace tvl
