// The pupils list printout in the real main window on the demo base, as the administrator: the
// printouts' people (a historical pupil among them) and two pupils out of the extraction added,
// the list sorted by class then name, three rows selected; Ctrl+P opens the printout, whose first use takes the list's columns; Tout,
// Sélection and Extraction are previewed, their pages kept as PNGs and PDFs read back; the list is
// the same afterwards, and the options come back when the printout is opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "ServiceImpressionEssai.h"
#include "FenetreDemoEssai.h"
#include "ListeElevesEssai.h"
#include "PersonnesImpressionEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/ColonnesListes.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "people/FicheDonnees.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "dialogs/Attente.h"
#include "objectdb/Traduction.h"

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

class ListeElevesDemo : public essai_demo::FenetreSurDemo {
public:
    // The pupils page shown, its list sorted by class then name as the user sorts it; the list.
    TVyxSortedStringList* ListeParClasseEtNom() {
        Page(kPageEleves);
        EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueListe);
        TFicheListeEleves* liste = FicheListeEleves();
        if (!liste) return nullptr;
        essai_demo::TrierListeElevesParClasseEtNom(*liste, {});
        essai_coquille::TournerJusquAOisivete();
        return liste->ListeEleves;
    }
};

TEST_F(ListeElevesDemo, ToutSelectionExtraction) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    // the fixture: the printouts' people with their historical pupil, the base's first two pupils
    // out of the extraction
    TTableStockage* eleves = UniteEleves().Table();
    ASSERT_GE(StockageNombreRecords(eleves), 10u);
    std::vector<uint32_t> horsExtraction;
    for (uint32_t p = 1; p <= 2; ++p) {
        ASSERT_TRUE(StockageAllerALaPosition(eleves, 1, p));
        horsExtraction.push_back(StockageNumeroRecordCourant(eleves));
    }
    essai_demo::PersonnesImpression personnes;
    ASSERT_NO_FATAL_FAILURE(essai_demo::AjouterPersonnesImpression(personnes));
    for (uint32_t e : horsExtraction) {
        ASSERT_TRUE(StockageAllerAuRecord(eleves, e));
        ASSERT_TRUE(ModifierExtractionEleve(false));
    }
    const uint32_t historique = personnes.EleveHistorique;

    TVyxSortedStringList* l = ListeParClasseEtNom();
    ASSERT_NE(l, nullptr);
    for (int ligne : {2, 4, 6}) l->SelectionnerLigne(ligne);
    ReconstruireSelectionEleves();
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
        test::SauverImage(fi, "liste-eleves-panneau-administrateur");
        // the column chooser on its tab, the printed columns on its right
        ASSERT_TRUE(p->Onglets->isTabVisible(p->Onglets->indexOf(p->OngletContenu)));
        p->Onglets->setCurrentWidget(p->OngletContenu);
        test::SauverImage(fi, "liste-eleves-colonnes-administrateur");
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
                if (nom == "tout") r.ExportPng(dossier + "/liste-eleves-apercu-administrateur", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            EXPECT_TRUE(fi->isVisible()) << "the preview keeps the form open";
        }
        // black and white: the names in red and blue come out black
        QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { r.ExportPng(dossier + "/liste-eleves-extraction-noir-et-blanc-administrateur", 60); };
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
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dossier + "/liste-eleves-apercu-administrateur-1.png")) ||
                QFile::exists(QString::fromStdString(dossier + "/liste-eleves-apercu-administrateur1.png")) ||
                !QDir(QString::fromStdString(dossier)).entryList({"liste-eleves-apercu-administrateur*.png"}).isEmpty());

    // opened again: the user's choices came back
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_EQ(formes, 2) << EtatCtrlP;
}

// How many pixels of the picture are coloured (their channels apart by more than the grey of a
// smoothed edge), and how many lean to red, green or blue.
struct Couleurs {
    int Colores = 0, Rouges = 0, Verts = 0, Bleus = 0;
};
Couleurs CompterCouleurs(const QImage& image) {
    Couleurs c;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(ligne[x]), g = qGreen(ligne[x]), b = qBlue(ligne[x]);
            if (std::max({r, g, b}) - std::min({r, g, b}) <= 24) continue;
            ++c.Colores;
            if (r > g + 60 && r > b + 60) ++c.Rouges;
            if (g > r + 60 && g > b + 60) ++c.Verts;
            if (b > r + 60 && b > g + 60) ++c.Bleus;
        }
    }
    return c;
}

// The panel's black and white option on a page that has colours: the historical pupil's name in
// blue, a pupil who left in red, the first-aid certificate's tick in green. Previewed in colour
// they are there; in black and white not one coloured pixel is left and the tick is a "V".
TEST_F(ListeElevesDemo, NoirEtBlancSansAucuneCouleur) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    essai_demo::PersonnesImpression personnes;
    ASSERT_NO_FATAL_FAILURE(essai_demo::AjouterPersonnesImpression(personnes));
    TTableStockage* eleves = UniteEleves().Table();
    const uint32_t sorti = personnes.StagiairesDupont[0], secouriste = personnes.StagiairesDupont[1];
    ASSERT_TRUE(StockageAllerAuRecord(eleves, sorti));
    ASSERT_TRUE(ModifierDateSortieEleve(true, false, LireCalendrier().PremierJour + 30));
    ASSERT_TRUE(StockageAllerAuRecord(eleves, secouriste));
    ASSERT_TRUE(ModifierTitulaireAFPSEleve(true));
    // the certificate's column shown on the screen, as the column chooser shows it
    ASSERT_TRUE(ModifierDrapeauxColonneListe(8, "ColEleveAFPS", true, kColonneAffichee));
    AppliquerColonnesListeEleves();
    TVyxSortedStringList* l = ListeParClasseEtNom();
    ASSERT_NE(l, nullptr);
    const std::vector<uint32_t> lignes = essai_demo::LignesListeEleves();
    l->ViderSelection();
    for (uint32_t e : {personnes.EleveHistorique, sorti, secouriste}) {
        const auto i = std::find(lignes.begin(), lignes.end(), e);
        ASSERT_NE(i, lignes.end()) << NomEleve(e);
        l->SelectionnerLigne(int(i - lignes.begin()) + 1);
    }
    ReconstruireSelectionEleves();
    essai_coquille::TournerJusquAOisivete();

    const std::string dossier = test::DossierArtefacts();
    const std::string pdfNoirEtBlanc = dossier + "/liste-eleves-selection-noir-et-blanc-administrateur.pdf";
    QImage couleur, noirEtBlanc;
    std::vector<std::string> imprimees;
    int formes = 0;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* fi) {
        ++formes;
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        imprimees = fi->Colonnes->ColonnesImprimees();
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        if (p->CheckNoirEtBlanc->isChecked()) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { couleur = r.RenderPage(0, 100); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p->CheckNoirEtBlanc->isChecked());
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
            noirEtBlanc = r.RenderPage(0, 100);
            QFile::remove(QString::fromStdString(pdfNoirEtBlanc));
            EXPECT_TRUE(r.ExportPdf(pdfNoirEtBlanc));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NE(std::find(imprimees.begin(), imprimees.end(), "ColEleveAFPS"), imprimees.end()) << "the screen's columns are printed";
    ASSERT_FALSE(couleur.isNull());
    ASSERT_FALSE(noirEtBlanc.isNull());
    couleur.save(QString::fromStdString(dossier + "/liste-eleves-selection-couleur-administrateur.png"));
    noirEtBlanc.save(QString::fromStdString(dossier + "/liste-eleves-selection-noir-et-blanc-administrateur.png"));

    const Couleurs enCouleur = CompterCouleurs(couleur);
    EXPECT_GT(enCouleur.Bleus, 0) << "the historical pupil in blue";
    EXPECT_GT(enCouleur.Rouges, 0) << "the pupil who left in red";
    EXPECT_GT(enCouleur.Verts, 0) << "the certificate's tick in green";
    EXPECT_EQ(CompterCouleurs(noirEtBlanc).Colores, 0) << "black and white leaves no colour";
    // the tick printed as a "V" on the certificate holder's line, the names still there
    const std::string texte = TextePdf(pdfNoirEtBlanc);
    const size_t ligne = LigneDe(texte, secouriste);
    ASSERT_NE(ligne, std::string::npos) << texte;
    size_t debut = 0;
    for (size_t n = 0; n < ligne; ++n) debut = texte.find('\n', debut) + 1;
    EXPECT_TRUE(MotDe(texte.substr(debut, texte.find('\n', debut) - debut), "V")) << texte;
    for (uint32_t e : {personnes.EleveHistorique, sorti}) EXPECT_NE(LigneDe(texte, e), std::string::npos) << NomEleve(e);
}

// A name typed in place in the list and not validated, then Ctrl+P: the command ends the entry
// first, so the printout prints the new name, and the base saved and opened again holds it.
TEST_F(ListeElevesDemo, NomTapeEnPlaceSansValiderEstImprime) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    TVyxSortedStringList* l = ListeParClasseEtNom();
    ASSERT_NE(l, nullptr);
    const uint32_t eleve = essai_demo::LignesListeEleves().front();
    const std::string pdf = test::DossierArtefacts() + "/liste-eleves-nom-en-place-administrateur.pdf";
    int formes = 0;
    bool saisieOuverte = true;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* fi) {
        ++formes;
        saisieOuverte = ChampSaisieSimple && ChampSaisieSimple->isVisible();
        essai_demo::ToutEnPdfPuisFermer(fi, pdf);
    });
    // the entry in place runs its own loop: the user types in it from this timer, then presses
    // Ctrl+P where he types, without Enter
    bool tape = false;
    QTimer clavier;
    QObject::connect(&clavier, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (tape || !champ || !champ->isVisible()) return;
        tape = true;
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, "ZEPHYRIN");
        QTest::keyClick(champ, Qt::Key_P, Qt::ControlModifier);
    });
    clavier.start(5);
    // the name's cell double-clicked in the active window, as the user opens the entry
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    vcl::TRect r;
    l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColEleveNom")) - 1, l->Liste->FixedRows(), r);
    const QPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    ASSERT_TRUE(l->Liste->Client()->rect().contains(centre)) << "the cell is on the screen";
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(l->Liste->Client(), Qt::LeftButton, {}, centre);
    TVL_ATTENDRE_QUE_EN(tape && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()), 10000);
    ASSERT_TRUE(tape && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    clavier.stop();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(formes, 1) << "Ctrl+P from the entry in place opens the printout";
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(saisieOuverte) << "the entry was ended before the printout opened";
    ASSERT_TRUE(LireEnregistrement<Eleve>(eleve));
    EXPECT_EQ(LireEnregistrement<Eleve>(eleve)->Nom.Texte(), "ZEPHYRIN");
    const std::string texte = TextePdf(pdf);
    EXPECT_NE(LigneDe(texte, eleve), std::string::npos) << "the typed name is printed\n" << texte;

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(LireEnregistrement<Eleve>(eleve));
    EXPECT_EQ(LireEnregistrement<Eleve>(eleve)->Nom.Texte(), "ZEPHYRIN");
}

// The pupils list printed on a queue of a real print service (a private cupsd): Ctrl+P, Tout, the
// panel's "Imprimer" on that queue; the job the queue received read back, the list's rows in order.
TEST_F(ListeElevesDemo, ImprimeSurUneFileDuServiceDImpression) {
    essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    essai::ImprimantesDuSystemeEssai systeme;
    ASSERT_EQ(SystemeImprimante.ParDefaut(), cups.File());
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    TVyxSortedStringList* l = ListeParClasseEtNom();
    ASSERT_NE(l, nullptr);
    const std::vector<uint32_t> lignes = essai_demo::LignesListeEleves();
    ASSERT_GE(lignes.size(), 10u);
    int formes = 0;
    std::string imprimante;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* fi) {
        ++formes;
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        imprimante = p->LabelNomImprimante->text().toStdString();
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
        if (fi->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_NE(imprimante.find(cups.File()), std::string::npos) << imprimante;
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = TextePdf(travail);
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpListeEleveListeDesEleves"))), std::string::npos) << texte.substr(0, 2000);
    std::string manquant;
    EXPECT_TRUE(DansLOrdre(texte, std::vector<uint32_t>(lignes.begin(), lignes.begin() + 10), manquant)) << manquant << "\n"
                                                                                                          << texte.substr(0, 3000);
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// The pupils', teachers' and classes' list printouts from the main window at the smallest size the
// program is used in, each in its first use (the pupils' and teachers' take their screen's columns,
// the classes' the catalogue's), Tout previewed to PDF: no date, code or name comes out cut to a dot,
// and the classes list prints every column it shows rather than the first ones cut at the page.
class ListesImprimees1024 : public essai_demo::FenetreSurDemo {};

TEST_F(ListesImprimees1024, AucunTexteCoupeEnPoint) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string artefacts = test::DossierArtefacts();
    const QRegularExpression dateEntiere("^\\d{2}/\\d{2}/\\d{4}$"), coupe("\\.$");
    struct Cas {
        int page;
        const char* nom;
        std::vector<std::string> entiers;  // words the page holds whole
        int nombre;                         // at least this many times the first one
    } cas[] = {
        {kPageEleves, "eleves", {}, 0},
        {kPageProfesseurs, "professeurs", {"H\xC3\xA9l\xC3\xA8ne", "Mme", "M.", "Sophie"}, 1},
        {kPageClasses, "classes", {"Standard", "Bulletin", "Famille"}, 14},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Page(c.page);
        // read from the test's own folder: another run of the program writes the same artefact
        const std::string nom = std::string("listes-1024-") + c.nom;
        const std::string pdf = dossier.filePath(QString::fromStdString(nom + ".pdf")).toStdString();
        std::vector<std::string> colonnes;
        QRect fiche;
        auto imprimer = [&](auto* fi, TColonnesImpressionListe& liste) {
            fiche = fi->frameGeometry();
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            colonnes = liste.ColonnesImprimees();
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(artefacts + "/" + nom, 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        };
        int fiches = 0;
        test::Repondeur<TFicheImpListe> r1([&](TFicheImpListe* fi) {
            ++fiches;
            imprimer(fi, *fi->Colonnes);
        });
        test::Repondeur<TFicheImpListeRessource> r2([&](TFicheImpListeRessource* fi) {
            ++fiches;
            imprimer(fi, fi->Colonnes());
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
        ASSERT_EQ(fiches, 1) << EtatCtrlP;
        // the form opened over the middle of the main window (kept whole on the screen), not in the
        // screen's corner over the menus
        const QRect ecran = f->screen()->geometry(), principale = f->frameGeometry();
        EXPECT_TRUE(ecran.contains(fiche.topLeft()) && fiche.right() <= ecran.right() + 1) << fiche.x() << "," << fiche.y();
        EXPECT_GT(fiche.y(), principale.y() + 40) << "not over the menus";
        EXPECT_NEAR(fiche.center().y(), principale.center().y(), 2);
        EXPECT_GT(fiche.x(), principale.x() + 100);
        const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
        QFile::remove(QString::fromStdString(artefacts + "/" + nom + ".pdf"));
        QFile::copy(QString::fromStdString(pdf), QString::fromStdString(artefacts + "/" + nom + ".pdf"));
        ASSERT_FALSE(mots.empty());
        int dates = 0;
        std::map<std::string, int> vus;
        for (const test::MotPdf& m : mots) {
            const QString mot = QString::fromStdString(m.texte);
            dates += dateEntiere.match(mot).hasMatch();
            ++vus[m.texte];
            // a cut cell ends with the dot: a bare dot, or digits and slashes before it
            EXPECT_FALSE(mot == "." || (mot.size() > 1 && coupe.match(mot).hasMatch() && mot.front().isDigit())) << m.texte;
        }
        if (c.page == kPageEleves) {
            EXPECT_GE(dates, 170) << "every pupil's birth date whole";
            EXPECT_GT(vus["M"], 50) << "the sexes";
            EXPECT_GT(vus["F"], 50);
        }
        for (const std::string& w : c.entiers) EXPECT_GE(vus[w], &w == &c.entiers.front() ? c.nombre : 1) << w;
        EXPECT_GE(colonnes.size(), 5u);
    }
}

} // namespace
} // namespace tvl
