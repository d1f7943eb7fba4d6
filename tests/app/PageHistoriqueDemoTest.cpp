// The results tab's "Suivi pluriannuel" page in the real program on the demonstration base, whose
// year is archived into the history and an earlier year added: an administrator made on the users
// screen sees the three buttons, opens the follow-up first, then the list of class averages over the
// two years with the mouse, whose selection outlives a trip to the follow-up, and prints the rows he
// selected (read back with pdftotext, then in black and white as a picture); going from button to
// button leaves one sub-view shown at a time; the follow-up's pupil kind is chosen in the classes
// list and the pupils panel beside it, its teacher kind in the teachers list, one chooser at a time;
// an office user of a modification group made on the same screen sees two buttons in a 59-pixel panel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Artefacts.h"
#include "HistoriqueDemoEssai.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "OngletResultatsEssai.h"
#include "../controls/Ecran.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatSuiviAnHistorique.h"
#include "recordstore/Stockage.h"
#include "results/history/EcnAffHistorique.h"
#include "results/history/EcnAffListeMoyenneClasseHistorique.h"
#include "results/history/EcnAffNoteHistorique.h"
#include "results/history/EcnAffPurgeHistorique.h"
#include "results/history/EcnNiveauxEtClasses.h"
#include "results/history/SousVuesHistorique.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/ListeMoyennesHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurSuivi{"AS", "SUIVI"};
constexpr ::essai::CompteEssai kBureauSuivi{"BS", "BUREAU"};

std::string SpaU(const std::string& s) { return win::ToQString(s).toStdString(); }

class PageHistoriqueDemo : public OngletResultatsSurDemo {
public:
    test::ImprimantesEssai imprimantes_;
    ::essai::GardeCrochet<std::array<std::string, 2>> tris_{ColonnesTriListeHistorique()};

    void SetUp() override { ViderOptions(); }
    void TearDown() override {
        ViderOptions();
        OngletResultatsSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impResultatSuiviAnHistorique")) p->Vider();
    }

    // The office user of a modification group, the multi-year page's right kept, made on the users
    // screen and logged in; then the window.
    void OuvrirBureau() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kBureauSuivi, "Bureau du suivi", "Bureau", {}, {Droit::SBAccesSuiviPluriannuel}}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kBureauSuivi, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }

    static void DeuxAnneesHistorique() { essai_historique::ArchiverDemoEtAnneePrecedente(TNote(0x0B00)); }
    // The rows the list must show: one per year, class, teacher and reference subject of a group record.
    static size_t CombinaisonsAttendues() {
        std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> c;
        ParcourirNumeros(UniteHistoriques().Table(), [&] {
            const EnregistrementHistorique& h = HistoriqueCourant();
            if (h.EstGroupe) c.emplace(h.Annee, h.Classe, h.Professeur, h.MetaMatiere);
            return false;
        });
        return c.size();
    }
    void AllerSurSuivi() {
        if (OngletCourant != kOngletResultats) {
            ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        }
        ASSERT_TRUE(PageResultatsVisible(kPageResultatsSuiviPluriannuel));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsSuiviPluriannuel));
        ASSERT_EQ(PageResultatsCourante, kPageResultatsSuiviPluriannuel + 1);
        ASSERT_NE(FicheAffichageHistorique, nullptr);
    }
    static void Cliquer(TVyxSpeedButton* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(12, 12));
        essai_coquille::TournerJusquAOisivete();
    }
    // The sub-views whose panels show, "suivi", "purge", "recapitulatif" joined by "+", and "autre"
    // for a shown widget of the display panel that none of them lent. A sub-view that left may have
    // had its form freed at the idle time: only the globals, cleared with the forms, are read.
    static std::string SousVuesMontrees(TFicheAffichageHistorique* c) {
        std::vector<std::string> vues;
        std::set<const QWidget*> pretes;
        if (TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique) {
            pretes.insert(s->PanelAffichageNoteHistorique);
            if (s->PanelAffichageNoteHistorique->isVisible()) vues.push_back("suivi");
            // the follow-up's chooser column is lent with it, and leaves with it
            if (s->PanelAffichageNoteHistorique->isVisible())
                if (const QWidget* choix = c->PanelAffichageHistorique->findChild<QWidget*>("PanelListesSuiviPluriannuel", Qt::FindDirectChildrenOnly))
                    pretes.insert(choix);
        }
        if (TFicheAffPurgeHistorique* p = FicheAffPurgeHistorique) {
            pretes.insert(p->PanelAffPurgeHistorique);
            pretes.insert(p->PanelEnTete);
            if (p->PanelAffPurgeHistorique->isVisible() || p->PanelEnTete->isVisible()) vues.push_back("purge");
        }
        if (TFicheAffichageListeMoyenneClasseHistorique* r = FicheAffichageListeMoyenneClasseHistorique) {
            pretes.insert(r->PanelListe);
            if (r->PanelListe->isVisible() || r->PanelTitre->isVisible()) vues.push_back("recapitulatif");
        }
        for (const QObject* o : c->PanelAffichageHistorique->children())
            if (const QWidget* w = qobject_cast<const QWidget*>(o); w && w->isVisible() && !pretes.count(w)) vues.push_back("autre");
        std::string s;
        for (const std::string& v : vues) s += (s.empty() ? "" : "+") + v;
        return s;
    }
    static void CliquerLigne(TVyxSortedStringList* l, int ligne, Qt::KeyboardModifiers m) {
        vcl::TRect r;
        l->Liste->RectangleCellule(0, l->Liste->FixedRows() + ligne - 1, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(PageHistoriqueDemo, AdministrateurTroisBoutonsEtListeDesMoyennesSurDeuxAnnees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurSuivi, "Administrateur du suivi"));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesHistorique());
    ASSERT_NO_FATAL_FAILURE(AllerSurSuivi());
    TFicheAffichageHistorique* c = FicheAffichageHistorique;

    // the first opening shows the follow-up; the purge is offered to the administrator
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    EXPECT_TRUE(c->BtnAffGrapheHistorique->Down());
    for (TVyxSpeedButton* b : {c->BtnAffGrapheHistorique, c->BtnAffPurgeHistorique, c->BtnAffListeMoyenneClasseHistorique})
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(c->BtnAffListeMoyenneEleveHistorique->isVisible());
    EXPECT_EQ(c->PanelBoutonsHistorique->Width(), 87);
    EXPECT_EQ(c->BtnAffPurgeHistorique->Left(), 31);
    EXPECT_EQ(c->BtnAffListeMoyenneClasseHistorique->Left(), 59);
    EXPECT_EQ(c->PanelAffichageHistorique->Top(), 30);

    // the recap with the mouse: a row per year, class, teacher and reference subject
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffListeMoyenneClasseHistorique));
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueRecapitulatif);
    EXPECT_TRUE(c->BtnAffListeMoyenneClasseHistorique->Down());
    EXPECT_FALSE(c->BtnAffGrapheHistorique->Down());
    TFicheAffichageListeMoyenneClasseHistorique* r = FicheAffichageListeMoyenneClasseHistorique;
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->ListeMoyenneClasseHistorique->isVisible());
    const size_t attendues = CombinaisonsAttendues();
    ASSERT_GT(attendues, 1u);
    EXPECT_EQ(size_t(r->ListeMoyenneClasseHistorique->Liste->RowCount() - 1), attendues);
    EXPECT_EQ(r->LabelTitre->Caption(), TraduireCle("EcnAffListeMoyenneClasseHistoriqueTitre") + " : " + std::to_string(attendues) + " " +
                                            TraduireCle("EcnAffListeMoyenneClasseHistoriqueTitreSuite"));
    // years first, the earlier one on top
    const int32_t premiere = HistoriquesAnnees().front(), derniere = HistoriquesAnnees().back();
    std::string annee;
    ASSERT_TRUE(ListeMoyennesHistoriqueAllerALaLigne(1));
    LireAnneeLigneHistorique(annee);
    EXPECT_EQ(annee, LibelleAnneeHistorique(uint32_t(premiere)));
    ASSERT_TRUE(ListeMoyennesHistoriqueAllerALaLigne(uint32_t(attendues)));
    LireAnneeLigneHistorique(annee);
    EXPECT_EQ(annee, LibelleAnneeHistorique(uint32_t(derniere)));
    test::SauverImage(f, "suivi-pluriannuel-liste-administrateur");

    // rows 3 and 7 chosen with the mouse, kept through the follow-up and back
    ASSERT_GE(attendues, 7u);
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(r->ListeMoyenneClasseHistorique, 3, {}));
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(r->ListeMoyenneClasseHistorique, 7, Qt::ControlModifier));
    const std::vector<uint32_t> choisis = r->RecordsSelectionnes();
    ASSERT_EQ(choisis.size(), 2u);
    // the recap's form, once it has left, is freed at the next idle time: watched, not kept
    const QPointer<QWidget> liste = r->ListeMoyenneClasseHistorique, titre = r->PanelTitre;
    r = nullptr;
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffGrapheHistorique));
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    EXPECT_TRUE(!liste || !liste->isVisible());
    EXPECT_TRUE(!titre || !titre->isVisible());
    EXPECT_EQ(SousVuesMontrees(c), "suivi");
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffListeMoyenneClasseHistorique));
    r = FicheAffichageListeMoyenneClasseHistorique;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RecordsSelectionnes(), choisis);
    EXPECT_EQ(LireDemandeListeMoyenneClasseHistorique().Selection, (std::vector<uint32_t>{3, 7}));

    // the texts the two rows show, as the printout must print them
    std::vector<std::string> attendu;
    for (uint32_t p : {3u, 7u}) {
        ASSERT_TRUE(ListeMoyennesHistoriqueAllerALaLigne(p));
        std::string classe, matiere;
        LireClasseLigneHistorique(classe);
        LireMetaMatiereLigneHistorique(matiere);
        attendu.push_back(SpaU(classe));
        attendu.push_back(SpaU(matiere));
    }

    // Ctrl+P on the list: the selection previewed as a PDF, then the whole list in black and white
    const std::string pdf = (essai::DossierArtefacts() + "/suivi-pluriannuel-selection.pdf").toStdString();
    bool ouverte = false;
    {
        test::Repondeur<TFicheimpResultatSuiviAnHistorique> script([&](TFicheimpResultatSuiviAnHistorique* fi) {
            ouverte = true;
            EXPECT_FALSE(fi->QRVCLImprimante1->RadioExtraction->isVisible());
            QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            test::SauverImage(fi, "suivi-pluriannuel-impression-fiche");
            ApercuEnPdfPuisFermer(fi, pdf);
        });
        CtrlP();
    }
    ASSERT_TRUE(ouverte) << EtatCtrlP;
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const char* titre : {"EcnImpResultatSuiviAnHistoriqueAnnee", "EcnImpResultatSuiviAnHistoriqueMetaMatiere",
                              "EcnImpResultatSuiviAnHistoriqueMoyenneClasse", "EcnImpResultatSuiviAnHistorique2TitrePage"})
        EXPECT_NE(texte.find(SpaU(TraduireCle(titre))), std::string::npos) << titre << "\n" << texte;
    for (const std::string& t : attendu) EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
    // exactly the two rows: two year labels under the title row
    size_t annees = 0;
    for (size_t p = texte.find(" - 20"); p != std::string::npos; p = texte.find(" - 20", p + 1)) ++annees;
    EXPECT_EQ(annees, 2u) << texte;

    ouverte = false;
    const std::string nb = (essai::DossierArtefacts() + "/suivi-pluriannuel-noir-et-blanc.pdf").toStdString();
    {
        test::Repondeur<TFicheimpResultatSuiviAnHistorique> script([&](TFicheimpResultatSuiviAnHistorique* fi) {
            ouverte = true;
            QCheckBox* b = fi->QRVCLImprimante1->CheckNoirEtBlanc;
            if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            EXPECT_TRUE(fi->QRVCLImprimante1->ImprimerNoirEtBlanc());
            ToutEnPdfPuisFermer(fi, nb);
        });
        CtrlP();
    }
    ASSERT_TRUE(ouverte) << EtatCtrlP;
    const std::string tout = test::Poppler("pdftotext", {"-layout", QString::fromStdString(nb), "-"});
    EXPECT_NE(tout.find(SpaU(LibelleAnneeHistorique(uint32_t(premiere)))), std::string::npos);
    EXPECT_NE(tout.find(SpaU(LibelleAnneeHistorique(uint32_t(derniere)))), std::string::npos);
    const QString png = essai::DossierArtefacts() + "/suivi-pluriannuel-noir-et-blanc";
    test::Poppler("pdftoppm", {"-png", "-r", "90", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(nb), png});
    const QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    int colores = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).saturation() > 60) ++colores;
    EXPECT_EQ(colores, 0) << "no colour left in black and white";
}

// With the mouse, follow-up, recap, purge and follow-up again: each button leaves one sub-view in the
// display panel, the one it names, and the page's title band is the recap's only while it shows.
TEST_F(PageHistoriqueDemo, AdministrateurUneSeuleSousVueAChaqueBouton) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurSuivi, "Administrateur du suivi"));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesHistorique());
    ASSERT_NO_FATAL_FAILURE(AllerSurSuivi());
    TFicheAffichageHistorique* c = FicheAffichageHistorique;
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    EXPECT_EQ(SousVuesMontrees(c), "suivi");
    const struct {
        TVyxSpeedButton* Bouton;
        int32_t SousVue;
        const char* Montree;
    } etapes[] = {{c->BtnAffListeMoyenneClasseHistorique, kSousVueHistoriqueRecapitulatif, "recapitulatif"},
                  {c->BtnAffPurgeHistorique, kSousVueHistoriquePurge, "purge"},
                  {c->BtnAffGrapheHistorique, kSousVueHistoriqueSuivi, "suivi"}};
    for (const auto& e : etapes) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(e.Bouton));
        EXPECT_EQ(SousVueHistoriqueCourante(), e.SousVue) << e.Montree;
        EXPECT_TRUE(e.Bouton->Down()) << e.Montree;
        EXPECT_EQ(SousVuesMontrees(c), e.Montree);
        test::SauverImage(f, std::string("historique-une-sous-vue-") + e.Montree + "-administrateur");
    }
}

TEST_F(PageHistoriqueDemo, BureauDeuxBoutonsSansLaPurge) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesHistorique());
    ASSERT_NO_FATAL_FAILURE(AllerSurSuivi());
    TFicheAffichageHistorique* c = FicheAffichageHistorique;
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    EXPECT_TRUE(c->BtnAffGrapheHistorique->isVisible());
    EXPECT_FALSE(c->BtnAffPurgeHistorique->isVisible());
    EXPECT_FALSE(c->BtnAffPurgeHistorique->isEnabled());
    EXPECT_TRUE(c->BtnAffListeMoyenneClasseHistorique->isVisible());
    EXPECT_EQ(c->PanelBoutonsHistorique->Width(), 59);
    EXPECT_EQ(c->BtnAffListeMoyenneClasseHistorique->Left(), 31) << "the recap takes the purge's place";
    // the panel at the top right, 5 from the page's edge
    QWidget* page = c->PanelBoutonsHistorique->parentWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(c->PanelBoutonsHistorique->Left() + 59 + 5, page->width());
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffListeMoyenneClasseHistorique));
    EXPECT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueRecapitulatif);
    ASSERT_NE(FicheAffichageListeMoyenneClasseHistorique, nullptr);
    EXPECT_EQ(size_t(FicheAffichageListeMoyenneClasseHistorique->ListeMoyenneClasseHistorique->Liste->RowCount() - 1), CombinaisonsAttendues());
    // the rows another base's list kept selected are not this base's
    EXPECT_EQ(FicheAffichageListeMoyenneClasseHistorique->ListeMoyenneClasseHistorique->NombreLignesSelectionnees(), 0);
    test::SauverImage(f, "suivi-pluriannuel-liste-bureau");
}

// On the results tab's follow-up, each kind brings its own chooser at the left of the table, the
// others removed: for the pupil kind the classes list, whose class clicked fills the pupils panel
// under it, whose pupil clicked is followed over his years; for the teacher kind the teachers list;
// the class-or-level kind keeps neither list nor panel.
TEST_F(PageHistoriqueDemo, AdministrateurChoisitEleveEtProfesseurDuSuivi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurSuivi, "Administrateur du suivi"));
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesHistorique());
    ASSERT_NO_FATAL_FAILURE(AllerSurSuivi());
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(TypeSuiviHistorique, kSuiviEleve);
    ASSERT_TRUE(s->ComboTypeSuivi->isVisible());

    // the pupil kind: the classes list, its title hidden, beside the follow-up, not under it
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->Liste->isVisible()) << "the pupil kind shows the classes";
    EXPECT_FALSE(classes->PanelTitre->isVisible());
    const QRect zoneClasses(classes->mapTo(f, QPoint(0, 0)), classes->size());
    const QRect zoneSuivi(s->PanelAffichageNoteHistorique->mapTo(f, QPoint(0, 0)), s->PanelAffichageNoteHistorique->size());
    EXPECT_FALSE(zoneClasses.intersects(zoneSuivi)) << "classes and follow-up side by side";
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    EXPECT_EQ(s->LabelTitre->Caption(), "") << "no pupil chosen yet";

    // a pupil of that class clicked in the docked panel: his follow-up, one column per year
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    ASSERT_TRUE(PanelElevesSelectionAffiche);
    TVyxStringList* eleves = FicheListeElevesSelection->ListeElevesSelection->Liste;
    ASSERT_TRUE(eleves->isVisible());
    ASSERT_GT(eleves->RowCount(), eleves->FixedRows());
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->FixedRows(), r);
    QTest::mouseClick(eleves->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    const auto e = LireEnregistrement<Eleve>(SelectionRessources[kVueRessourceEleves].Premier());
    ASSERT_TRUE(e);
    EXPECT_EQ(s->LabelTitre->Caption(), TraduireCle("EcnAffNoteHistoriqueSuiviPluri") + " " + e->Nom.Texte() + " " + e->Prenom.Texte() + " " +
                                            TraduireCle("EcnAffNoteHistoriqueParMatiere"));
    const ContexteSuiviPluriannuel& c = ContexteEcranSuiviPluriannuel;
    ASSERT_FALSE(c.Annees.empty());
    EXPECT_TRUE(s->PanelNotes->isVisible());
    EXPECT_EQ(s->ListeHistorique->LireNombreColonnes(), 1 + int(c.Annees.size()));
    test::SauverImage(f, "suivi-pluriannuel-choix-eleve-administrateur");

    // the teacher kind from the combo with the keyboard: the teachers list in place of the classes
    s->ComboTypeSuivi->setFocus();
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Down);
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(TypeSuiviHistorique, kSuiviProfesseur);
    EXPECT_FALSE(PanelElevesSelectionAffiche) << "the pupils panel left with the pupil kind";
    EXPECT_FALSE(classes->isVisible());
    TFicheListeProfesseurs* profs = FicheListeProfesseurs();
    ASSERT_NE(profs, nullptr);
    ASSERT_TRUE(profs->ListeProfesseurs->isVisible());
    EXPECT_FALSE(profs->PanelTitreProfesseurs->isVisible());
    EXPECT_EQ(s->LabelTitre->Caption(), "");
    ASSERT_NO_FATAL_FAILURE(ChoisirPremiersProfesseurs(1));
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    const uint32_t prof = SelectionRessources[kVueRessourceProfesseurs].Premier();
    EXPECT_EQ(s->LabelTitre->Caption(), TraduireCle("EcnAffNoteHistoriqueSuiviPluriProf") + " " + FormaterNomProfesseur(prof, false, 0));
    test::SauverImage(f, "suivi-pluriannuel-choix-professeur-administrateur");

    // the class-or-level kind: its own chooser only
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Up);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(TypeSuiviHistorique, kSuiviClasseOuNiveau);
    EXPECT_FALSE(profs->ListeProfesseurs->isVisible());
    EXPECT_FALSE(classes->isVisible());
    EXPECT_FALSE(PanelElevesSelectionAffiche);
    ASSERT_NE(FicheListeNiveauxEtClasses, nullptr);
    EXPECT_TRUE(FicheListeNiveauxEtClasses->PanelFenetre->isVisible());
    test::SauverImage(f, "suivi-pluriannuel-choix-classe-administrateur");

    // back to the pupil kind: the classes list and the panel again
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Up);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(TypeSuiviHistorique, kSuiviEleve);
    EXPECT_TRUE(classes->isVisible());
    EXPECT_TRUE(PanelElevesSelectionAffiche);
}

} // namespace
} // namespace tvl::essai_demo
