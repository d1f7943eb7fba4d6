// The rights panel of the users screen, hosted in a plain window over groups made for each test:
// mouse clicks on its category list and check boxes, each click read back from the profiles file
// after the users base is reopened from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "admin/DroitsFonctionnels.h"
#include "admin/users/PanelAutorisations.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiTables.h"

namespace tvl {
namespace {

Droit DroitNomme(const std::string& nom) {
    for (size_t i = 0; i < TableDroits().size(); ++i)
        if (nom == TableDroits()[i].Nom) return static_cast<Droit>(i);
    ADD_FAILURE() << "no right " << nom;
    return Droit::DroitReserveD;
}

// The pages in the order of the category list.
const std::vector<std::string> kPages = {"GBEleves",    "GBProfesseurs", "GBPersonnels", "GBServices",    "GBNotesResultats",
                                         "GBBulletins", "GBAbsence",     "GBInternet",   "GBPunition",    "GBSanction",
                                         "GBCourrier",  "GBOrientation", "GBImport",     "GBTavelinNet",  "GBCahierDeTexte"};

class PanneauDroits : public ::testing::Test {
protected:
    ::essai::GardeCrochet<std::string> profils_{CheminFichierProfils};
    QTemporaryDir dossier;
    std::unique_ptr<QWidget> fenetre;
    TPanelAutorisations* panneau = nullptr;

    void SetUp() override {
        CheminFichierProfils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(560, 440);
        panneau = new TPanelAutorisations(fenetre.get());
        panneau->setGeometry(0, 0, 560, 440);
        fenetre->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        fenetre.reset();
        FermerFichierProfils();
        LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    }

    static uint32_t NumeroGroupe(const std::string& nom) {
        EXPECT_TRUE(ChercherGroupeUtilisateursParNom(nom)) << nom;
        return StockageNumeroRecordCourant(BaseUtilisateurs.Groupes);
    }
    static uint32_t NouveauGroupe(const std::string& nom) {
        EXPECT_TRUE(CreerGroupeUtilisateurs(nom));
        return NumeroGroupe(nom);
    }
    static std::string NomAdministration() {
        EXPECT_TRUE(ChercherGroupeUtilisateursParIdent(IdentGroupeAdministrationParDefaut()));
        return GroupeUtilisateursCourant().Nom.Texte();
    }
    void Selectionner(const std::string& groupe) {
        panneau->ActualiserAutorisations({SelectionAutorisations::Genre::Groupe, NumeroGroupe(groupe), 0});
    }
    // The row of the category list clicked; the page it shows.
    std::string Categorie(const std::string& page) {
        const auto rang = std::find(kPages.begin(), kPages.end(), page) - kPages.begin();
        TVyxStringList* l = panneau->ListeCategories();
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + static_cast<int>(rang), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        return panneau->PageAffichee() ? panneau->PageAffichee()->objectName().toStdString() : "";
    }
    void Cliquer(const std::string& caseDroit) {
        TVyxSpeedButton* b = panneau->Case(caseDroit);
        ASSERT_TRUE(b) << caseDroit;
        ASSERT_TRUE(b->isVisible()) << caseDroit;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 11));
    }
    // The users base reopened from the profiles file, the group's rights read and shown again.
    TDroitsFonctionnels Relus(const std::string& groupe) {
        std::ifstream f(CheminFichierProfils, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(octets.empty());
        EXPECT_TRUE(LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr));
        TDroitsFonctionnels d;
        if (ChercherGroupeUtilisateursParNom(groupe)) LireDroitsGroupeCourant(d);
        else ADD_FAILURE() << groupe << " not in the profiles file";
        Selectionner(groupe);
        return d;
    }
    static TDroitsFonctionnels Lus(const std::string& groupe) {
        TDroitsFonctionnels d;
        if (ChercherGroupeUtilisateursParNom(groupe)) LireDroitsGroupeCourant(d);
        return d;
    }
    // Ticked, greyed through its twin, or shown empty.
    std::string Etat(const std::string& caseDroit) const {
        const TVyxSpeedButton* b = panneau->Case(caseDroit);
        const TVyxSpeedButton* j = panneau->Jumeau(caseDroit);
        if (!b || !j) return "absente";
        if (!b->isVisibleTo(b->parentWidget())) return j->isVisibleTo(j->parentWidget()) ? "jumeau sans case" : "cachee";
        if (j->isVisibleTo(j->parentWidget())) return b->Enabled() && b->Down() ? "cochee sous son jumeau" : "grisee cochee";
        if (!b->Enabled()) return b->Down() ? "grisee enfoncee" : "grisee vide";
        return b->Down() ? "cochee" : "vide";
    }
    static std::string Nom(Droit d) { return TableDroits()[static_cast<size_t>(d)].Nom; }
};

// Every check box of the pages, with the rights that unticking it clears besides its own: the
// pages' dependency tables, written out here rather than taken from the panel.
struct CasCase {
    const char* Page;
    const char* Case;
    std::vector<const char*> Efface;
};
const std::vector<CasCase> kCases = {
    {"GBEleves", "SBAccesFicheEleve", {"SBModifFicheEleve"}},
    {"GBEleves", "SBModifFicheEleve", {}},
    {"GBEleves", "SBAccesSuiviAdministratif", {"SBModifSuiviAdministratif"}},
    {"GBEleves", "SBModifSuiviAdministratif", {}},
    {"GBEleves", "SBAccesPhotoEleve", {"SBModifPhotoEleve"}},
    {"GBEleves", "SBModifPhotoEleve", {}},
    {"GBEleves", "SBPublipostageEleveDivers", {}},
    {"GBEleves", "SBEnvoiSMSEleveDivers", {}},
    {"GBProfesseurs", "SBAccesFicheProfesseur", {"SBModifFicheProfesseur"}},
    {"GBProfesseurs", "SBModifFicheProfesseur", {}},
    {"GBProfesseurs", "SBModifProfilProfesseur", {}},
    {"GBProfesseurs", "SBPublipostageProfesseurDivers", {}},
    {"GBProfesseurs", "SBEnvoiSMSProfesseurDivers", {}},
    {"GBProfesseurs", "SBAccesAbsenceProfesseur", {}},
    {"GBProfesseurs", "SBAccesEmploiDuTempsProfesseur", {}},
    {"GBPersonnels", "SBAccesListePersonnel", {"SBModifListePersonnel"}},
    {"GBPersonnels", "SBModifListePersonnel", {}},
    {"GBPersonnels", "SBPublipostagePersonnelDivers", {}},
    {"GBPersonnels", "SBSMSPersonnel", {}},
    {"GBServices", "SBAccesService", {}},
    {"GBNotesResultats", "SBAccesNoteResultat", {"SBSaisieDeNotes", "SBAccesReleve", "SBImpressionReleve"}},
    {"GBNotesResultats", "SBSaisieDeNotes", {}},
    {"GBNotesResultats", "SBAccesReleve", {"SBImpressionReleve"}},
    {"GBNotesResultats", "SBImpressionReleve", {}},
    {"GBNotesResultats", "SBAccesBilanAnnuel", {"SBSaisieAppAnnuelle"}},
    {"GBNotesResultats", "SBSaisieAppAnnuelle", {}},
    {"GBNotesResultats", "SBModifSimulation", {}},
    {"GBNotesResultats", "SBAccesSuiviPluriannuel", {}},
    {"GBNotesResultats", "SBAccesFicheBrevet", {"SBExportNotanet", "SBModifFichesBrevets"}},
    {"GBNotesResultats", "SBExportNotanet", {}},
    {"GBNotesResultats", "SBModifFichesBrevets", {}},
    {"GBBulletins", "SBModifParametrageBulletin", {}},
    {"GBBulletins", "SBAccesBulletin", {"SBSaisieAppBull", "SBSaisieAppProf", "SBImpBull"}},
    {"GBBulletins", "SBSaisieAppBull", {}},
    {"GBBulletins", "SBSaisieAppProf", {}},
    {"GBBulletins", "SBImpBull", {}},
    {"GBBulletins", "SBAutoriseVerifBull", {}},
    {"GBAbsence", "SBAccesAbsences",
     {"SBSaisieAbsence", "SBConsulterListeAppel", "SBCreationMotif", "SBVisualisationStat", "SBAccesTouteStatAbsClasse"}},
    {"GBAbsence", "SBSaisieAbsence", {}},
    {"GBAbsence", "SBConsulterListeAppel", {}},
    {"GBAbsence", "SBCreationMotif", {}},
    {"GBAbsence", "SBVisualisationStat", {"SBAccesTouteStatAbsClasse"}},
    {"GBAbsence", "SBAccesTouteStatAbsClasse", {}},
    {"GBAbsence", "SBAutoriserPublipostage", {}},
    {"GBAbsence", "SBAutoriserSMS", {}},
    {"GBInternet", "SBAccesActualites", {"SBSaisieActualites"}},
    {"GBInternet", "SBSaisieActualites", {}},
    {"GBInternet", "SBSaisieAgenda", {}},
    {"GBInternet", "SBSaisieMenus", {}},
    {"GBPunition", "SBAutoriserAccesPunition",
     {"SBPermettreSaisiePunition", "SBAccesStatPunition", "SBAutoriserPublipostagePunition", "SBAutoriserSMSPunition"}},
    {"GBPunition", "SBPermettreSaisiePunition", {}},
    {"GBPunition", "SBAccesStatPunition", {}},
    {"GBPunition", "SBAutoriserPublipostagePunition", {}},
    {"GBPunition", "SBAutoriserSMSPunition", {}},
    {"GBSanction", "SBAutoriserAccesSanction",
     {"SBPermettreSaisieSanction", "SBAccesStatSanction", "SBAutoriserPublipostageSanction", "SBAutoriserSMSSanction"}},
    {"GBSanction", "SBPermettreSaisieSanction", {}},
    {"GBSanction", "SBAccesStatSanction", {}},
    {"GBSanction", "SBAutoriserPublipostageSanction", {}},
    {"GBSanction", "SBAutoriserSMSSanction", {}},
    {"GBCourrier", "SBAutoriserEditionLettreType", {}},
    {"GBCourrier", "SBAccesCourrierResponsable", {}},
    {"GBCourrier", "SBAccesCourrierProfesseur", {}},
    {"GBOrientation", "SBAccesOrientation", {"SBSaisieOrientation", "SBAccesStatOrientation"}},
    {"GBOrientation", "SBSaisieOrientation", {}},
    {"GBOrientation", "SBAccesStatOrientation", {}},
    {"GBImport", "SBImportFichierDeNotes", {}},
    {"GBImport", "SBSuspensionImport", {}},
    {"GBImport", "SBGenererFichierNotes", {}},
    {"GBTavelinNet", "SBModificationPublication", {}},
    {"GBCahierDeTexte", "SBAccesCahierDeTexte", {"SBSaisieCahierDeTexte", "SBAccesRecapCahierDeTexte"}},
    {"GBCahierDeTexte", "SBSaisieCahierDeTexte", {}},
    {"GBCahierDeTexte", "SBAccesRecapCahierDeTexte", {}},
};

// Each box of a new group unticked, then ticked again: the profiles file holds exactly its right and
// the listed ones cleared; ticking it again gives its own right back and leaves the others cleared,
// their boxes enabled and empty.
TEST_F(PanneauDroits, ChaqueCaseEcritSonDroitEtSesDependants) {
    int n = 0;
    for (const CasCase& c : kCases) {
        SCOPED_TRACE(c.Case);
        const std::string groupe = "Groupe " + std::to_string(++n);
        NouveauGroupe(groupe);
        const TDroitsFonctionnels avant = Lus(groupe);
        Selectionner(groupe);
        ASSERT_EQ(Categorie(c.Page), c.Page);
        ASSERT_EQ(Etat(c.Case), "cochee");
        Cliquer(c.Case);
        TDroitsFonctionnels attendu = avant;
        attendu[DroitNomme(c.Case)] = 0;
        for (const char* e : c.Efface) attendu[DroitNomme(e)] = 0;
        EXPECT_EQ(Relus(groupe), attendu);
        EXPECT_EQ(Etat(c.Case), "vide");
        for (const char* e : c.Efface) EXPECT_EQ(Etat(e), "grisee vide") << e;

        Cliquer(c.Case);
        attendu[DroitNomme(c.Case)] = 1;
        EXPECT_EQ(Relus(groupe), attendu);
        EXPECT_EQ(Etat(c.Case), "cochee");
    }
    // and the panel has no box the cases above do not name
    std::set<std::string> declarees, essayees;
    for (const PageDroitsDeclaree& p : PagesDroitsDeclarees())
        for (const CaseDroitDeclaree& c : p.Cases)
            if (c.Porte != Droit::SBActivationServeurTavelinNet) declarees.insert(Nom(c.Porte));
    for (const CasCase& c : kCases) essayees.insert(c.Case);
    EXPECT_EQ(declarees, essayees);
}

// Unticking the marks: the entry of marks, the statements and, through them, their printing are
// cleared; ticking it again enables the first two empty, the printing waits for the statements.
// A click on a greyed box writes nothing.
TEST_F(PanneauDroits, CascadeDesNotesEtCaseGriseeSansEffet) {
    NouveauGroupe("Vie scolaire");
    Selectionner("Vie scolaire");
    ASSERT_EQ(Categorie("GBNotesResultats"), "GBNotesResultats");
    Cliquer("SBAccesNoteResultat");
    TDroitsFonctionnels d = Relus("Vie scolaire");
    for (Droit x : {Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes, Droit::SBAccesReleve, Droit::SBImpressionReleve})
        EXPECT_EQ(d[x], 0) << Nom(x);
    EXPECT_EQ(d[Droit::SBAccesBilanAnnuel], 1);

    // greyed boxes take no click
    const std::string fichier = [&] {
        std::ifstream f(CheminFichierProfils, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }();
    QTest::mouseClick(panneau->Case("SBSaisieDeNotes"), Qt::LeftButton, {}, QPoint(8, 11));
    QTest::mouseClick(panneau->Case("SBImpressionReleve"), Qt::LeftButton, {}, QPoint(8, 11));
    EXPECT_EQ(Lus("Vie scolaire"), d);
    {
        std::ifstream f(CheminFichierProfils, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), fichier);
    }

    Cliquer("SBAccesNoteResultat");
    d = Relus("Vie scolaire");
    EXPECT_EQ(d[Droit::SBAccesNoteResultat], 1);
    for (Droit x : {Droit::SBSaisieDeNotes, Droit::SBAccesReleve, Droit::SBImpressionReleve}) EXPECT_EQ(d[x], 0) << Nom(x);
    EXPECT_EQ(Etat("SBSaisieDeNotes"), "vide");
    EXPECT_EQ(Etat("SBAccesReleve"), "vide");
    EXPECT_EQ(Etat("SBImpressionReleve"), "grisee vide");
    Cliquer("SBAccesReleve");
    EXPECT_EQ(Etat("SBImpressionReleve"), "vide");
    EXPECT_EQ(Relus("Vie scolaire")[Droit::SBImpressionReleve], 0);
    test::SauverImage(fenetre.get(), "droits-groupe-notes-apres-cascade (Vie scolaire)");
}

// A set from another version holding the statistics of every class under cleared class statistics:
// a click that leaves the statistics cleared clears it as well.
TEST_F(PanneauDroits, StatistiquesDeToutesLesClassesSuiventLesStatistiques) {
    NouveauGroupe("Vie scolaire");
    TDroitsFonctionnels d = Lus("Vie scolaire");
    d[Droit::SBVisualisationStat] = 0;
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Vie scolaire"));
    EnregistrerDroitsGroupeCourant(d);
    Selectionner("Vie scolaire");
    Categorie("GBAbsence");
    EXPECT_EQ(Etat("SBAccesTouteStatAbsClasse"), "grisee cochee");
    Cliquer("SBAccesAbsences");
    const TDroitsFonctionnels r = Relus("Vie scolaire");
    EXPECT_EQ(r[Droit::SBAccesTouteStatAbsClasse], 0);
    EXPECT_EQ(r[Droit::SBAutoriserPublipostage], 1);
    EXPECT_EQ(r[Droit::SBAutoriserSMS], 1);
}

// The administration group: every box of every page greyed and ticked through its twin, the
// server's box included (the group is the users base's first); no click changes a right or
// writes the profiles file.
TEST_F(PanneauDroits, GroupeAdministrationEnLectureSeule) {
    const std::string admin = NomAdministration();
    ASSERT_EQ(NumeroGroupe(admin), 1u);
    Selectionner(admin);
    EXPECT_TRUE(panneau->LectureSeule());
    const TDroitsFonctionnels avant = Lus(admin);
    for (const std::string& page : kPages) {
        ASSERT_EQ(Categorie(page), page);
        for (const PageDroitsDeclaree& p : PagesDroitsDeclarees()) {
            if (p.Nom != page) continue;
            for (const CaseDroitDeclaree& c : p.Cases) {
                EXPECT_EQ(Etat(Nom(c.Porte)), "grisee cochee") << Nom(c.Porte);
                QTest::mouseClick(panneau->Case(Nom(c.Porte)), Qt::LeftButton, {}, QPoint(8, 11));
                QTest::mouseClick(panneau->Jumeau(Nom(c.Porte)), Qt::LeftButton, {}, QPoint(4, 11));
            }
        }
        if (page == "GBTavelinNet") test::SauverImage(fenetre.get(), "droits-groupe-administration (" + page + ")");
    }
    EXPECT_EQ(Lus(admin), avant);
    EXPECT_FALSE(FichierExiste(CheminFichierProfils));
}

// A user row: the rights of the user's group, read-only, under a title naming the user's code.
TEST_F(PanneauDroits, LigneUtilisateurEnLectureSeule) {
    const uint32_t groupe = NouveauGroupe("Vie scolaire");
    const uint32_t ident = GroupeUtilisateursCourant().Ident;
    ASSERT_TRUE(CreerUtilisateur("VS"));
    const uint32_t utilisateur = StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs);
    ASSERT_TRUE(ChercherUtilisateurParCode("VS"));
    AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, ident, ChercherIdentProfilServeur(kProfilBidon));
    Selectionner("Vie scolaire");
    Categorie("GBAbsence");
    Cliquer("SBAccesAbsences");
    const TDroitsFonctionnels d = Relus("Vie scolaire");

    ASSERT_TRUE(ChercherUtilisateurParCode("VS"));
    panneau->ActualiserAutorisations({SelectionAutorisations::Genre::Utilisateur, groupe,
                                      StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs)});
    EXPECT_EQ(utilisateur, StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs));
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_TRUE(panneau->LectureSeule());
    EXPECT_NE(panneau->Titre().find("VS"), std::string::npos) << panneau->Titre();
    EXPECT_EQ(panneau->Titre().find("Vie scolaire"), std::string::npos) << panneau->Titre();
    EXPECT_EQ(Etat("SBAccesAbsences"), "grisee vide");
    EXPECT_EQ(Etat("SBAutoriserSMS"), "grisee cochee");
    QTest::mouseClick(panneau->Jumeau("SBAutoriserSMS"), Qt::LeftButton, {}, QPoint(4, 11));
    QTest::mouseClick(panneau->Case("SBAutoriserSMS"), Qt::LeftButton, {}, QPoint(8, 11));
    QTest::mouseClick(panneau->Case("SBAccesAbsences"), Qt::LeftButton, {}, QPoint(8, 11));
    EXPECT_EQ(Lus("Vie scolaire"), d);
    test::SauverImage(fenetre.get(), "droits-ligne-utilisateur (VS)");

    // the group's own row is editable again
    Selectionner("Vie scolaire");
    EXPECT_FALSE(panneau->LectureSeule());
    EXPECT_EQ(Etat("SBAutoriserSMS"), "cochee");
}

// The server's box shows only on the page of the group in record 1, whatever its kind; there a
// click writes it like any other.
TEST_F(PanneauDroits, ActivationDuServeurSeulementPourLePremierGroupe) {
    ViderBaseUtilisateurs();
    ASSERT_EQ(NouveauGroupe("Direction"), 1u);
    ASSERT_TRUE(CompleterBaseUtilisateurs());
    const uint32_t vie = NouveauGroupe("Vie scolaire");
    ASSERT_NE(vie, 1u);

    Selectionner("Direction");
    ASSERT_EQ(Categorie("GBTavelinNet"), "GBTavelinNet");
    EXPECT_EQ(Etat("SBActivationServeurTavelinNet"), "cochee");
    Cliquer("SBActivationServeurTavelinNet");
    TDroitsFonctionnels d = Relus("Direction");
    EXPECT_EQ(d[Droit::SBActivationServeurTavelinNet], 0);
    EXPECT_EQ(d[Droit::SBModificationPublication], 1);
    EXPECT_EQ(Etat("SBActivationServeurTavelinNet"), "vide");

    for (const std::string& autre : {std::string("Vie scolaire"), NomAdministration()}) {
        SCOPED_TRACE(autre);
        Selectionner(autre);
        EXPECT_EQ(panneau->PageAffichee()->objectName().toStdString(), "GBTavelinNet");  // the page stays
        EXPECT_EQ(Etat("SBActivationServeurTavelinNet"), "cachee");
        EXPECT_TRUE(panneau->Case("SBModificationPublication")->isVisible());
    }
    test::SauverImage(fenetre.get(), "droits-administration-second-groupe (GBTavelinNet)");
}

// A new group has every right: every box of the pages ticked and enabled; the category list
// names its pages in order, the pupils' page first.
TEST_F(PanneauDroits, NouveauGroupeToutCoche) {
    NouveauGroupe("Secretariat");
    Selectionner("Secretariat");
    EXPECT_EQ(panneau->PageAffichee()->objectName().toStdString(), "GBEleves");
    EXPECT_EQ(panneau->ListeCategories()->RowCount() - panneau->ListeCategories()->FixedRows(), int(kPages.size()));
    int cases = 0;
    for (const std::string& page : kPages) {
        ASSERT_EQ(Categorie(page), page);
        for (const PageDroitsDeclaree& p : PagesDroitsDeclarees())
            if (p.Nom == page)
                for (const CaseDroitDeclaree& c : p.Cases) {
                    if (c.Porte == Droit::SBActivationServeurTavelinNet) continue;
                    EXPECT_EQ(Etat(Nom(c.Porte)), "cochee") << Nom(c.Porte);
                    ++cases;
                }
    }
    EXPECT_EQ(cases, int(kCases.size()));
    // every caption found its French text (one key is spelt with an accent)
    for (const PageDroitsDeclaree& p : PagesDroitsDeclarees()) {
        EXPECT_EQ(panneau->Page(p.Nom)->Caption().find("EcnAdmin"), std::string::npos) << p.Nom;
        for (const CaseDroitDeclaree& c : p.Cases)
            EXPECT_EQ(panneau->Case(Nom(c.Porte))->Caption().find("EcnAdmin"), std::string::npos) << Nom(c.Porte);
    }
    EXPECT_EQ(panneau->Case("SBSaisieActualites")->Caption(), " Permettre la saisie des actualit\xE9s ");
    EXPECT_FALSE(FichierExiste(CheminFichierProfils));  // showing writes nothing
}

// Nothing selected, or a selection without a group: the panel is hidden.
TEST_F(PanneauDroits, SansSelectionLePanneauSeCache) {
    NouveauGroupe("Vie scolaire");
    EXPECT_FALSE(panneau->isVisible());
    Selectionner("Vie scolaire");
    EXPECT_TRUE(panneau->isVisible());
    panneau->ActualiserAutorisations({});
    EXPECT_FALSE(panneau->isVisible());
    Selectionner("Vie scolaire");
    panneau->ActualiserAutorisations({SelectionAutorisations::Genre::Groupe, 0, 0});
    EXPECT_FALSE(panneau->isVisible());
    panneau->ActualiserAutorisations({SelectionAutorisations::Genre::Groupe, 999, 0});
    EXPECT_FALSE(panneau->isVisible());
}

} // namespace
} // namespace tvl
