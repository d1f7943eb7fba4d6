// The final-year marks export dialog over a small final-year class whose averages are worked out by
// hand: the reference file of the subject codes looked for in the data folder, then beside the
// program, its absence named with both places; a missing national number typed in its cell, a pupil
// left out with the mouse, the file chosen in the save window over a previous one and written, then
// compared with a hand-written text; nothing exportable leaves the previous file as it was; the
// classes ticked in the class chooser, a non-conforming code changed, the computation interrupted. The
// dialog is the one the exchanges' menu opens, run here on its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "ComptesALEcran.h"
#include "FenetreEssai.h"
#include "GardeCrochet.h"
#include "marks/ConnexionNotes.h"
#include "admin/parameters/Parametres.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/EcranPatience.h"
#include "dialogs/FicheSelection.h"
#include "imports/exports/FicheExportNotesTerminale.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Folders.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EcritureDBase.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/UniteTable.h"

using namespace tvl;
using essai_coquille::TournerJusquAOisivete;

namespace {

constexpr TNote EntN(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }
constexpr ::essai::CompteEssai kAdministrateurCandisup{"AC", "CANDISUP"};

// The data folder of the program set for one test, put back after.
class GardeDossierDonneesEnt {
public:
    explicit GardeDossierDonneesEnt(const std::string& dossier) {
        if (const char* v = std::getenv("TAVELIN_DATA_DIR")) avant_ = v, avait_ = true;
        setenv("TAVELIN_DATA_DIR", dossier.c_str(), 1);
    }
    ~GardeDossierDonneesEnt() {
        if (avait_) setenv("TAVELIN_DATA_DIR", avant_.c_str(), 1);
        else unsetenv("TAVELIN_DATA_DIR");
    }

private:
    std::string avant_;
    bool avait_ = false;
};

// Class TS1 (level TERMINALE, trimesters) of a new base: ALPHA 7777777777A, BETA 7777777777B
// (absent in T1), DELTA 7777777777D, GAMMA without national number; philosophy "PHILO" for the
// class: T1 8.50, absent, 12, 10 (class 10.17); T2 15, 12, 14, 9 (class 12.50). The screen is used
// by an administrator made on the users screen, logged in through the login window.
class FicheExportNotesTerminaleEcran : public essai_coquille::FenetreEssai {
protected:
    ::essai::ConnexionNotes connexion_;
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    ::essai::GardeCrochet<OptionsExportTerminale> options_{OptionsExportNotesTerminale};
    QTemporaryDir dossier, donnees;
    GardeDossierDonneesEnt garde_{donnees.path().toStdString()};
    std::vector<std::string> messages;
    uint32_t A = 0, B = 0, C = 0, D = 0;
    uint32_t terminale = 0, ts1 = 0, philo = 0, p1 = 0;
    std::string chemin;

    void SetUp() override {
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(CheminFichierProfils, {{kAdministrateurCandisup, "Administrateur"}}));
        ASSERT_TRUE(connexion_.Connecter(kAdministrateurCandisup));
        OuvrirFenetre(1280, 760);
        ControlesDonnees.AfficherMessageDeGenre = [this](const std::string& t, const std::string&, uint8_t) { messages.push_back(t); };
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        OptionsExportNotesTerminale = OptionsExportTerminale{};
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(dossier.filePath("Lycee.TVL").toStdString()));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0751234A"));

        if (!NiveauTrouverParLibelle("TERMINALE")) {
            ASSERT_TRUE(NiveauxCreer("TERMINALE", true));
        }
        ASSERT_TRUE(NiveauTrouverParLibelle("TERMINALE"));
        terminale = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(CreerClasse("TS1"));
        ts1 = NumeroCourant(UniteClasses());
        ModifierNiveauClasse(terminale);
        ModifierGenreNotationClasseParHandle(ts1, 1);
        CreerRelationsPeriodeClassePourClasse(ts1);
        const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
        A = NouvelEleve("ALPHA", "Anne", "7777777777A");
        B = NouvelEleve("BETA", "Bruno", "7777777777B");
        C = NouvelEleve("GAMMA", "Chloe", "");
        D = NouvelEleve("DELTA", "Denis", "7777777777D");
        for (uint32_t e : {A, B, C, D}) ASSERT_TRUE(CreerRelationClasseEleve(ts1, e, debut, fin));
        ASSERT_TRUE(CreerProfesseur("PREMIER", "P"));
        p1 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(MetaMatieresCreer("Philosophie", "Philosophie generale", 1));
        ASSERT_TRUE(CreerMatiere("Philosophie", "PHILO", NumeroCourant(UniteMetaMatieres()), 0, false));
        Service s;
        ServicesInitialiserEnregistrement(s);
        philo = NumeroCourant(UniteMatieres());
        s.Matiere = philo;
        s.Classe = ts1;
        s.Professeur = p1;
        ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        const uint32_t phi = NumeroCourant(UniteServices());
        Noter(Devoir(phi, 1, debut + 20), {{A, EntN(8, 50)}, {B, kNoteAbsent}, {C, EntN(10)}, {D, EntN(12)}});
        Noter(Devoir(phi, 2, debut + 130), {{A, EntN(15)}, {B, EntN(12)}, {C, EntN(9)}, {D, EntN(14)}});
        ASSERT_TRUE(CreerAppreciation(A, ts1, phi, 1, 1, "Bon travail,\r\nserieux"));
        chemin = dossier.path().toStdString() + "/CANDISUP.Txt";
    }
    void TearDown() override {
        ExportTerminaleLibererLignes();
        ExportTerminaleLibererCodes();
        essai_coquille::FenetreEssai::TearDown();
    }
    static uint32_t NouvelEleve(const char* nom, const char* prenom, const char* identifiant) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.NumeroNational.Affecter(identifiant);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t Devoir(uint32_t service, uint32_t periode, double date) {
        EXPECT_TRUE(CreerDevoir(service, kNoteUn, false, date, false, false, "", kNoteVingt, false, {{service, periode, 0}}));
        return NumeroCourant(UniteTableDevoirs());
    }
    static void Noter(uint32_t devoir, const std::vector<std::pair<uint32_t, TNote>>& notes) {
        for (const auto& [eleve, note] : notes) EXPECT_TRUE(NoteDEleveCreer(note, eleve, devoir, true));
    }
    // The reference file in that folder, with those codes.
    static void EcrireReference(const std::string& fichier, const std::vector<std::string>& codes) {
        EcritureDBase dbf(fichier);
        dbf.AjouterChamp("MAT_COMATG", TypeChampDBase::Chaine, 5);
        dbf.AjouterChamp("MAT_LIMATC", TypeChampDBase::Chaine, 80);
        dbf.AjouterChamp("MAT_LIMATL", TypeChampDBase::Chaine, 80);
        size_t i = 0;
        dbf.Ecrire([&](EcritureDBase& e) {
            if (i == codes.size()) return true;
            e.EcrireChaine("MAT_COMATG", codes[i]);
            e.EcrireChaine("MAT_LIMATC", codes[i] + " court");
            e.EcrireChaine("MAT_LIMATL", codes[i] + " long");
            ++i;
            return false;
        });
    }
    // A second final-year class with one pupil following philosophy, without marks.
    uint32_t ClasseTS2(uint32_t& epsilon) {
        uint32_t ts2 = 0;
        EXPECT_TRUE(CreerClasse("TS2"));
        ts2 = NumeroCourant(UniteClasses());
        ModifierNiveauClasse(terminale);
        ModifierGenreNotationClasseParHandle(ts2, 1);
        CreerRelationsPeriodeClassePourClasse(ts2);
        const double debut = PremiereDateAnneeRelations();
        epsilon = NouvelEleve("EPSILON", "Eva", "7777777777E");
        EXPECT_TRUE(CreerRelationClasseEleve(ts2, epsilon, debut, debut + 364));
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = philo;
        s.Classe = ts2;
        s.Professeur = p1;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return ts2;
    }
    std::string Lire() const {
        std::ifstream f(chemin, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void Ecrire(const std::string& contenu) const {
        std::ofstream f(chemin, std::ios::binary);
        f << contenu;
    }
    static QPoint CentreCelluleEnt(TVyxStringList* l, const std::string& colonne, int rang) {
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rang - 1 + l->FixedRows(), r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A cell by its displayed column (from 1) and its row (from 1).
    static QPoint CentreCellule(TVyxStringList* l, int colonne, int rang) {
        vcl::TRect r;
        l->RectangleCellule(colonne - 1, rang - 1 + l->FixedRows(), r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static std::string Texte(const QString& t) { return vcl::QStringToAnsi(t); }
    // The pointer moved over that point, no button held (the modal dialog under a script gets no
    // move from the test's cursor).
    static void Survoler(QWidget* w, const QPoint& p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static int RangEnt(TFicheExportNotesTerminale* f, const char* nom) {
        for (size_t i = 0; i < f->Lignes().size(); ++i)
            if (f->Lignes()[i].Ligne.EnTete && f->Lignes()[i].Ligne.NomEleve.Texte().rfind(nom, 0) == 0) return int(i) + 1;
        return 0;
    }
    static bool AttendreEnt(const std::function<bool()>& condition) {
        for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(10);
        return condition();
    }
    // The save window answered with the file.
    void ChoisirFichier(TFicheExportNotesTerminale* f) {
        test::Repondeur<QFileDialog> r([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        QTest::mouseClick(f->BtnExporter, Qt::LeftButton);
    }
};

// No reference file in the data folder nor beside the program: the message names both places and
// no dialog opens.
TEST_F(FicheExportNotesTerminaleEcran, SansFichierDeReferenceLeMessageDitOuIlACherche) {
    ASSERT_TRUE(CheminCodesMatieres().empty());
    bool ouverte = false;
    test::Repondeur<TFicheExportNotesTerminale> r([&](TFicheExportNotesTerminale* f) {
        ouverte = true;
        f->reject();
    });
    EXPECT_FALSE(OuvrirExportNotesTerminale(0));
    EXPECT_FALSE(ouverte);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("EcnExportNoteTerminalePasDeFichiersDeMatiere"), 0), 0u) << messages[0];
    for (const std::string& d : {win::DataFolder(), win::ProgramFolder()})
        EXPECT_NE(messages[0].find(d + "/CODES_MATIERES.DBF"), std::string::npos) << messages[0];
}

// GAMMA's number typed in its cell moves him to the complete tab; DELTA left out with the mouse;
// the previous file replaced once the question is answered: the four fields of every line, "|"
// between them, "00.00", BETA's absence an empty field, CR LF between lines and none after the last.
TEST_F(FicheExportNotesTerminaleEcran, LeFichierEstCeluiAttenduApresLesCorrections) {
    // a name in another case is found too
    EcrireReference(donnees.path().toStdString() + "/codes_matieres.dbf", {"PHILO", "AGL1"});
    ASSERT_FALSE(CheminCodesMatieres().empty());
    Ecrire("ancien fichier");
    bool vu = false;
    test::Repondeur<TFicheExportNotesTerminale> script([&](TFicheExportNotesTerminale* f) {
        vu = true;
        TVyxStringList* l = f->ListeExport;
        EXPECT_EQ(f->OngletActif(), 0);
        EXPECT_FALSE(f->CBForcerExport->isVisible());
        const int gamma = RangEnt(f, "GAMMA");
        ASSERT_EQ(gamma, 1);
        EXPECT_EQ(f->Lignes().size(), 1u);
        test::SauverImage(f, "candisup-incompletes");
        bool tape = false;
        std::function<void()> taper = [&] {
            if (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()) return QTimer::singleShot(10, taper);
            QTest::keyClicks(ChampSaisieSimple, "7777777777C");
            QTest::keyClick(ChampSaisieSimple, Qt::Key_Return);
            tape = true;
        };
        QTimer::singleShot(0, taper);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCelluleEnt(l, "3", gamma));
        ASSERT_TRUE(AttendreEnt([&] { return tape && f->Lignes().empty(); }));
        EXPECT_EQ(LireEnregistrement<Eleve>(C)->NumeroNational.Texte(), "7777777777C");

        QTabBar* onglets = f->OngletFiches->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        ASSERT_EQ(f->OngletActif(), 1);
        ASSERT_EQ(f->Lignes().size(), 4u);
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(1)), "4" + TraduireCle("ExnExportNoteTerminaleFicheExportee"));
        // DELTA's check box cleared, his subjects shown under him
        const int delta = RangEnt(f, "DELTA");
        ASSERT_GT(delta, 0);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCelluleEnt(l, "0", delta));
        ASSERT_TRUE(AttendreEnt([&] { return LireEnregistrement<Eleve>(D)->ExportTerminale == 0; }));
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(1)), "3/4" + TraduireCle("ExnExportNoteTerminaleFicheExportee"));
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCelluleEnt(l, "1", RangEnt(f, "ALPHA")));
        ASSERT_TRUE(AttendreEnt([&] { return f->Lignes().size() == 5u; }));
        test::SauverImage(f, "candisup-completes");
        messages.clear();
        ChoisirFichier(f);
    });
    ASSERT_TRUE(OuvrirExportNotesTerminale(0));
    ASSERT_TRUE(vu);
    const std::string attendu =
        "7777777777A|0751234A|TS1|PHILO|08.50|Bon travail,serieux|10.17|15.00||12.50\r\n"
        "7777777777B|0751234A|TS1|PHILO|||10.17|12.00||12.50\r\n"
        "7777777777C|0751234A|TS1|PHILO|10.00||10.17|09.00||12.50";
    EXPECT_EQ(Lire(), attendu);
    // the replacement asked, then the end message
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find(chemin), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], TraduireCle("TvlNotesTerminaleExportAReussi"));
}

// Every pupil left out: the export says nothing can be exported and writes nothing, the previous
// file byte for byte as it was.
TEST_F(FicheExportNotesTerminaleEcran, RienDExportableGardeLAncienFichier) {
    EcrireReference(donnees.path().toStdString() + "/CODES_MATIERES.DBF", {"PHILO"});
    Ecrire("ancien fichier");
    bool vu = false;
    test::Repondeur<TFicheExportNotesTerminale> script([&](TFicheExportNotesTerminale* f) {
        vu = true;
        QTabBar* onglets = f->OngletFiches->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        for (const char* nom : {"ALPHA", "BETA", "DELTA"}) {
            const size_t avant = messages.size();
            const int rang = RangEnt(f, nom);
            ASSERT_GT(rang, 0) << nom;
            QTest::mouseClick(f->ListeExport->Client(), Qt::LeftButton, {}, CentreCelluleEnt(f->ListeExport, "0", rang));
            ASSERT_TRUE(AttendreEnt([&] { return ExportTerminaleCompterElevesAExporter(false) + (nom[0] == 'A' ? 0u : nom[0] == 'B' ? 1u : 2u) == 2u; }));
            EXPECT_EQ(messages.size(), avant);
        }
        messages.clear();
        ChoisirFichier(f);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnExportNoteTerminalePasDExportPossible")});
        EXPECT_TRUE(f->isVisible());
        f->reject();
    });
    ASSERT_TRUE(OuvrirExportNotesTerminale(0));
    ASSERT_TRUE(vu);
    EXPECT_EQ(Lire(), "ancien fichier");
}

// Both final-year classes chosen at the opening; TS2 alone ticked in the program's class chooser:
// the classes table marks TS2 only, the label names it, the rows are computed again and the file
// holds EPSILON's line alone.
TEST_F(FicheExportNotesTerminaleEcran, LesClassesCocheesSontSeulesExportees) {
    EcrireReference(donnees.path().toStdString() + "/CODES_MATIERES.DBF", {"PHILO"});
    uint32_t epsilon = 0;
    const uint32_t ts2 = ClasseTS2(epsilon);
    bool vu = false;
    test::Repondeur<TFicheExportNotesTerminale> script([&](TFicheExportNotesTerminale* f) {
        vu = true;
        EXPECT_EQ(Texte(f->LabelClasse->text()), TraduireCle("EcnExportNoteTerminaleLabelClasse") + "TS1, TS2");
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(1)), "4" + TraduireCle("ExnExportNoteTerminaleFicheExportee"));
        bool choisi = false;
        test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
            int position = 0;
            for (int p = 1; AllerALigneSelection(p); ++p)
                if (LigneSel().Element == ts2) position = p;
            if (position == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            TVyxStringList* l = d->ListeSelection->Liste;
            l->EcrirePremiereLigneVisible(position - 1 + l->FixedRows());
            TournerJusquAOisivete();
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCellule(l, 1, position));
            test::SauverImage(d, "candisup-administrateur-choix-classes");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            choisi = true;
        });
        QTest::mouseClick(f->BtnClasses, Qt::LeftButton);
        ASSERT_TRUE(AttendreEnt([&] { return choisi && f->LabelClasse->text().endsWith("TS2") && !f->LabelClasse->text().contains("TS1"); }));
        EXPECT_EQ(LireEnregistrement<Classe>(ts1)->ExportTerminale, 0);
        EXPECT_EQ(LireEnregistrement<Classe>(ts2)->ExportTerminale, 1);
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(0)), "0" + TraduireCle("ExnExportNoteTerminaleFicheIncomplete"));
        QTabBar* onglets = f->OngletFiches->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(1)), "1" + TraduireCle("ExnExportNoteTerminaleFicheExportee"));
        ASSERT_EQ(f->Lignes().size(), 1u) << StockageNombreRecords(ExportTerminaleTableLignes()) << " " << f->OngletActif();
        EXPECT_EQ(RangEnt(f, "EPSILON"), 1);
        test::SauverImage(f, "candisup-administrateur-classe-ts2");
        ChoisirFichier(f);
    });
    ASSERT_TRUE(OuvrirExportNotesTerminale(0));
    ASSERT_TRUE(vu);
    EXPECT_EQ(Lire(), "7777777777E|0751234A|TS2|PHILO||||||");
}

// PHILO missing from the reference codes: every pupil is incomplete. Over GAMMA's philosophy code
// the hand cursor and the subject's label show; a click offers the reference codes, "PHI01" picked
// and the question answered Yes gives it to the base's subject and to every pupil's row: only
// GAMMA, still without national number, stays incomplete, selected again, and the file carries the
// new code.
TEST_F(FicheExportNotesTerminaleEcran, UnCodeNonConformeChangeDansLaBaseEtLesLignes) {
    EcrireReference(donnees.path().toStdString() + "/CODES_MATIERES.DBF", {"PHI01", "AGL1"});
    bool vu = false;
    test::Repondeur<TFicheExportNotesTerminale> script([&](TFicheExportNotesTerminale* f) {
        vu = true;
        TVyxStringList* l = f->ListeExport;
        EXPECT_TRUE(f->CBForcerExport->isVisible());
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(0)), "4" + TraduireCle("ExnExportNoteTerminaleFicheIncomplete"));
        // GAMMA, who also lacks his national number, stays on this tab after the change
        const int alpha = RangEnt(f, "GAMMA");
        ASSERT_GT(alpha, 0);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCelluleEnt(l, "1", alpha));
        ASSERT_TRUE(AttendreEnt([&] { return f->Lignes().size() == 5u; }));
        const LigneExportTerminale matiere = f->Lignes()[size_t(alpha)].Ligne;
        ASSERT_FALSE(matiere.EnTete);
        EXPECT_EQ(matiere.CodeMatiere.Texte(), "PHILO");
        // the label as the hint, the hand cursor; none over the subject's name
        Survoler(l->Client(), CentreCelluleEnt(l, "5", alpha + 1));
        ASSERT_TRUE(AttendreEnt([&] { return !l->Client()->toolTip().isEmpty(); }));
        EXPECT_EQ(Texte(l->Client()->toolTip()), matiere.LibelleMatiere.Texte());
        EXPECT_EQ(l->Client()->cursor().shape(), Qt::PointingHandCursor);
        Survoler(l->Client(), CentreCelluleEnt(l, "1", alpha + 1));
        ASSERT_TRUE(AttendreEnt([&] { return l->Client()->toolTip().isEmpty(); }));
        EXPECT_EQ(l->Client()->cursor().shape(), Qt::ArrowCursor);

        bool choisi = false;
        std::vector<std::string> proposes;
        test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
            TVyxStringList* s = d->ListeSelection->Liste;
            for (int r = 0; r < s->RowCount() - s->FixedRows(); ++r) proposes.push_back(std::to_string(r));
            QTest::mouseClick(s->Client(), Qt::LeftButton, {}, CentreCellule(s, 1, 2));
            test::SauverImage(d, "candisup-administrateur-choix-code");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            choisi = true;
        });
        messages.clear();
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCelluleEnt(l, "5", alpha + 1));
        ASSERT_TRUE(AttendreEnt([&] { return choisi && LireEnregistrement<Matiere>(philo)->Code.Texte() == "PHI01"; }));
        EXPECT_EQ(proposes.size(), 2u);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnExportNoteTerminalChangementCodeMatiere")});
        ASSERT_TRUE(AttendreEnt([&] { return RangEnt(f, "ALPHA") == 0; }));
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(0)), "1" + TraduireCle("ExnExportNoteTerminaleFicheIncomplete"));
        EXPECT_EQ(RangEnt(f, "GAMMA"), 1);
        EXPECT_TRUE(l->EstLigneSelectionnee(1));
        EXPECT_FALSE(l->EstLigneSelectionnee(2));
        test::SauverImage(f, "candisup-administrateur-code-change");
        QTabBar* onglets = f->OngletFiches->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        EXPECT_EQ(vcl::QStringToAnsi(f->OngletFiches->tabText(1)), "3" + TraduireCle("ExnExportNoteTerminaleFicheExportee"));
        messages.clear();
        ChoisirFichier(f);
    });
    ASSERT_TRUE(OuvrirExportNotesTerminale(0));
    ASSERT_TRUE(vu);
    EXPECT_EQ(Lire(), "7777777777A|0751234A|TS1|PHI01|08.50|Bon travail,serieux|10.17|15.00||12.50\r\n"
                      "7777777777B|0751234A|TS1|PHI01|||10.17|12.00||12.50\r\n"
                      "7777777777D|0751234A|TS1|PHI01|12.00||10.17|14.00||12.50");
}

// The computation at the opening interrupted with the gauge's button: the dialog does not show and
// its rows are gone.
TEST_F(FicheExportNotesTerminaleEcran, InterrompreLeCalculFermeLaFiche) {
    EcrireReference(donnees.path().toStdString() + "/CODES_MATIERES.DBF", {"PHILO"});
    const double debut = PremiereDateAnneeRelations();
    for (int i = 0; i < 300; ++i) {
        const std::string nom = "ZETA" + std::to_string(1000 + i);
        ASSERT_TRUE(CreerRelationClasseEleve(ts1, NouvelEleve(nom.c_str(), "Z", ""), debut, debut + 364));
    }
    bool ouverte = false, jauge = false;
    test::Repondeur<TFicheExportNotesTerminale> fiche([&](TFicheExportNotesTerminale* f) {
        ouverte = true;
        f->reject();
    });
    test::Repondeur<TFichePatience> attente(
        [&](TFichePatience* p) {
            jauge = p->PanelGauge->isVisible() && p->BtnInterrompre->isEnabled();
            test::SauverImage(p, "candisup-administrateur-calcul");
            QTest::mouseClick(p->BtnInterrompre, Qt::LeftButton);
        },
        1);
    EXPECT_FALSE(OuvrirExportNotesTerminale(0));
    EXPECT_TRUE(jauge);
    EXPECT_FALSE(ouverte);
    EXPECT_EQ(ExportTerminaleTableLignes(), nullptr);
}

} // namespace
