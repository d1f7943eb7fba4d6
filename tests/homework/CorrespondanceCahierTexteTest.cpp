// The notebook entries a new timetable left outside their course's weeks, attached again through the
// dialog by the supervisor with the mouse and the keys: an old course's entries moved to the course
// proposed for it, another's merged into the entry its new course already holds for the week, a
// third's deleted with their work; the base checked once saved and opened again. Every way of
// cancelling answers False and leaves the notebook as it was. Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include "../tables/EssaiCours.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheSelection.h"
#include "foundation/DateHeure.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/DocumentsDesCahiers.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"

using namespace tvl;

namespace {

// Drives the dialog that attaches notebook entries again, by means of simulated clicks and keys,
// then compares the base with what it should hold. SetUp builds a small timetable, copies its
// courses, empties them, creates their replacements and saves the result to a temporary folder.
// Associer installs a script for the dialog before making the call that opens it, and the script
// acts through the free helpers below, which read the open dialog through its global pointer. The
// message hook logs each text and gives the queued answer, so a test can check both the questions
// asked and their order. Cahiers and Liens turn the notebook into plain values that can be
// compared before and after, in memory or once the file is read back.
TFicheCorrespondanceCahierTexte* FicheCCT() { return FicheCorrespondanceCahierTexte; }
TVyxStringList* ListeCCT() { return FicheCCT()->ListeCorrespondanceCDT->Liste; }

// Goes from the column's name to its number, then to the position it is displayed at, so the
// helpers still hit the right cell if the columns are shown in another order. The position read is
// one more than the index RectangleCellule takes, hence the minus one.
int ColonneCCT(const std::string& nom) { return ListeCCT()->LirePositionAfficheeColonne(ListeCCT()->LireNumeroColonne(nom)) - 1; }
// Clicks the middle of the cell, in the coordinates of the list's client widget, then handles the
// pending events so that the caller sees the list as the click left it.
void CliquerCCT(const std::string& colonne, int row) {
    vcl::TRect r;
    ListeCCT()->RectangleCellule(ColonneCCT(colonne), row, r);
    QTest::mouseClick(ListeCCT()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
}
void CliquerBouton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The grid row of the old course's row (0 when not shown), and the kinds of the shown rows:
// H heading, C old course, E entry.
int LigneAncienCours(uint32_t cours) {
    // Fixed rows are skipped, and entry rows are passed over even when they belong to the course:
    // only the row that stands for the old course itself counts.
    for (int row = ListeCCT()->FixedRows(); row < ListeCCT()->RowCount(); ++row)
        if (const auto* l = FicheCCT()->LigneDeRang(row); l && l->LigneAncienCours && l->AncienCours == cours) return row;
    return 0;
}
std::string Genres() {
    std::string s;
    // The heading flag is tested before the old course flag, and a row without a line behind it
    // adds no letter. One heading over two folded courses gives HCC; unfolding two entries under
    // the first gives HCEEC.
    for (int row = ListeCCT()->FixedRows(); row < ListeCCT()->RowCount(); ++row)
        if (const auto* l = FicheCCT()->LigneDeRang(row)) s += l->Entete ? 'H' : l->LigneAncienCours ? 'C' : 'E';
    return s;
}

// Waits for the chooser's script to have run.
void Attendre(const int& fait) {
    // Runs the event loop until the counter moves, for at most 30 seconds. The scripts raise the
    // counter on entry, so the events are handled once more afterwards. A timeout is recorded as a
    // failure without leaving the caller.
    EXPECT_TRUE(QTest::qWaitFor([&fait] { return fait != 0; }, 30000));
    QApplication::processEvents();
}

class CorrespondanceCahierTexte_ : public ::testing::Test {
protected:
    // These guards are built on the global hooks and settings before SetUp changes them. Members
    // are destroyed in reverse order, so they go after the folder, the connection and the logged
    // messages that the hooks installed by SetUp refer to.
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    essai::GardeCrochet<ControlesPourDonnees> gardeControles{ControlesDonnees};
    essai::GardeCrochet<PasGrilleHoraire> gardeHoraire{GrilleHoraireBase};
    // Removed with its contents when the fixture is destroyed, which comes after TearDown has
    // closed the base saved in it.
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    // Taken from the front by any message going through the hook, information included, so a
    // queued answer must be meant for the very next message.
    std::vector<int> reponses; // the answers to the next questions, then Yes
    std::string chemin;
    // These are record numbers, with 0 meaning not created yet.
    uint32_t dupont = 0, leroy = 0, sixieme = 0, maths = 0, francais = 0;
    uint32_t mardi = 0, lundi = 0, jeudi = 0;        // the old courses
    uint32_t nouveauMardi = 0, nouveauJeudi = 0;     // the new ones
    uint32_t deplace = 0, deplace2 = 0, fusionne = 0, supprime = 0, existant = 0;
    // The courses and their teachers as they were before being emptied; the dialog is given this
    // copy because the base no longer holds their weeks.
    AnciensCoursCahiers anciens;

    // Creates a course one place long, present in weeks 1 to 40, and links it to its teacher. It
    // returns a value, so it can only use EXPECT: the ASSERT macros need a void function.
    static uint32_t UnCours(uint32_t classe, uint32_t matiere, uint32_t place, uint32_t professeur) {
        Cours r{};
        r.Classe = classe;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = 1;
        r.Quinzaine = 2;
        for (int32_t w = 1; w <= 40; ++w) r.Semaines.Ajouter(w);
        EXPECT_TRUE(CoursCreer(r));
        // The creation leaves the new course as the current record, so its number is read at once,
        // before the teacher relation is created.
        const uint32_t cours = CoursNumeroCourant();
        EXPECT_TRUE(CreerRelationCoursProfesseur(cours, professeur));
        return cours;
    }
    // Creates an entry for a single week. An empty content creates no text string at all, which
    // gives the merge test a target with nothing to append to.
    static uint32_t UneEntree(const std::string& titre, uint32_t cours, int32_t semaine, const std::string& contenu) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({semaine})));
        const uint32_t cahier = CahierDeTexteNumeroCourant();
        if (!contenu.empty()) {
            const uint32_t chaine = CreerTexteChaine(contenu);
            // The content setter takes only the string's number and works on the current entry, so
            // the entry is made current again after the string has been created.
            EXPECT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
            EXPECT_TRUE(ModifierContenuCahierDeTexte(chaine));
        }
        return cahier;
    }
    static void UnTravail(const std::string& libelle, uint32_t cahier, double echeance) {
        EXPECT_TRUE(CreerTravailAFaire(libelle, 0, cahier, echeance)) << libelle;
    }
    // The course emptied of its weeks, as an import leaves the courses it replaces.
    static void Vider(uint32_t cours) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), cours));
        // Works on a copy of the current record and replaces only the weeks. Class, subject, place
        // and duration stay equal to those of the replacement course, so the missing weeks are
        // what tells the two apart.
        Cours r = CoursCourant();
        r.Semaines = TypeDomaineHebdomadaire{};
        ASSERT_TRUE(CoursModifier(r));
    }

    // 6A: maths with DUPONT on Tuesday (two entries, weeks 3 and 4) and on Thursday (one, week 3),
    // French with LEROY on Monday (one, week 5, with a work). The import empties those courses and
    // brings a Tuesday and a Thursday maths of the same shape; the new Thursday already has an entry
    // for week 3.
    void SetUp() override {
        // Stands in for the message box: logs the text, then returns the next queued answer, or
        // Yes once the queue is empty. No real box opens, so no test waits for a user.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        };
        // Messages of the data layer go to the same log, which lets a failed save or opening show
        // its last message in the assertion.
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        // 31 August 2026 is a Monday; adding 363 days gives 364 days in all, that is 52 whole
        // weeks ending on a Sunday.
        c.DernierJour = c.PremierJour + 363;
        EcrireCalendrier(c);
        // The grid's origin is global and must match the calendar's first day; TearDown sets it
        // back to 0 for the tests that follow.
        FixerOrigineGrille(c.PremierJour);
        // four hour-long places a day from 8h00: places 0 to 3 are Monday's
        ParametresBaseCourante().Grille.Valeurs[0] = 60;
        ParametresBaseCourante().Grille.Valeurs[1] = 1;
        ParametresBaseCourante().Grille.Valeurs[3] = 4;
        GrilleHoraireBase.MinutesParPlace = 60;
        CreerLibellesHeures();
        // The time is a fraction of a day: 8 / 24.0 is 8h00. The decimal matters, as an integer
        // division would give 0, midnight.
        ConstruireLibellesHeures(8 / 24.0);
        ASSERT_TRUE(CreerClasse("6A"));
        sixieme = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerMatiere("MATHS", "MAT", 0, 0, false));
        maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRA", 0, 0, false));
        francais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        dupont = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("LEROY", "Paul"));
        leroy = NumeroCourant(UniteProfesseurs());
        // The three courses sit on different places, 1, 3 and 0, so class, subject, place and
        // duration are enough to find the replacement of each.
        mardi = UnCours(sixieme, maths, 1, dupont);
        jeudi = UnCours(sixieme, maths, 3, dupont);
        lundi = UnCours(sixieme, francais, 0, leroy);
        deplace = UneEntree("Fractions", mardi, 3, "Chapitre 2");
        deplace2 = UneEntree("Fractions (suite)", mardi, 4, "");
        // Week 3 is chosen on purpose: the replacement course gets an entry for that same week
        // further down, which forces a merge instead of a move.
        fusionne = UneEntree("Triangles", jeudi, 3, "Suite");
        supprime = UneEntree("Lecture", lundi, 5, "Poeme");
        const double echeance = EncoderDate(2026, 9, 30);
        UnTravail("Exercice 4", deplace, echeance);
        UnTravail("Exercice 7", fusionne, echeance);
        // The same text is given later to the entry this one merges into, so the merge meets a
        // duplicate work; "Exercice 7" exists only here and has to be carried over.
        UnTravail("Relire", fusionne, echeance);
        UnTravail("Apprendre", supprime, echeance);
        DocumentJoint d{};
        d.Nature = kNatureDocumentLien;
        d.Libelle.Affecter("http://www.exemple.fr");
        d.Adresse.Affecter("http://www.exemple.fr");
        d.Professeur = dupont;
        // Linked to the entry itself with 0 as the work, so the link reads (entry, 0) and the
        // merge has to redirect it to the surviving entry.
        ASSERT_TRUE(AjouterDocumentJoint(d, 0, fusionne, true, 0));

        // Must come before the courses are emptied, or the copy would hold no weeks, and before
        // the new courses are created, so that it holds just the three old ones.
        anciens = CopierAnciensCours();
        Vider(mardi);
        Vider(jeudi);
        Vider(lundi);
        nouveauMardi = UnCours(sixieme, maths, 1, dupont);
        nouveauJeudi = UnCours(sixieme, maths, 3, dupont);
        existant = UneEntree("Existant", nouveauJeudi, 3, "Debut");
        UnTravail("Relire", existant, echeance);

        chemin = dossier.path().toStdString() + "/Correspondance.TVL";
        InstallerCrochetsFichiers();
        // Gives the save its path without opening a file chooser.
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        // Drops whatever the setup logged, since the tests compare the whole list of messages.
        messages.clear();
    }
    void TearDown() override {
        // A failed setup or reopening can leave no base loaded, so this is checked before closing.
        if (BaseChargee()) FermerBase();
        FixerOrigineGrille(0);
    }

    // The script is in place before the call, because the call returns only once the dialog has
    // been dealt with. The entries to attach are worked out again on each call, from the base as
    // it then stands.
    bool Associer(std::function<void(TFicheCorrespondanceCahierTexte*)> geste) {
        test::Repondeur<TFicheCorrespondanceCahierTexte> r([&](TFicheCorrespondanceCahierTexte* f) { geste(f); });
        return AssocierCahiersDeTexteAuxNouveauxCours(CahiersDeTexteARattacher(), anciens);
    }

    // Every entry as (ident, course, first week, title, content, work texts), and the links.
    using ImageCahier = std::tuple<uint32_t, uint32_t, int32_t, std::string, std::string, std::vector<std::string>>;
    static std::vector<ImageCahier> Cahiers() {
        std::vector<ImageCahier> v;
        std::vector<uint32_t> numeros;
        // The numbers are gathered first and the records read afterwards, so that reading contents
        // and works cannot disturb the walk, which relies on the current record. Returning false
        // lets the walk go on.
        ParcourirNumeros(UniteCahiersDeTexte().Table(), [&] {
            numeros.push_back(CahierDeTexteNumeroCourant());
            return false;
        });
        for (uint32_t n : numeros) {
            const auto e = LireEnregistrement<CahierDeTexte>(n);
            std::string contenu;
            if (e->Contenu) RecupererTexteChaine(e->Contenu, contenu);
            std::vector<std::string> travaux;
            for (uint32_t t : TravauxDuCahier(n)) travaux.push_back(LireLibelleTravailAFaire(t));
            // Sorted so that the comparison does not depend on the order in which the works are
            // stored.
            std::sort(travaux.begin(), travaux.end());
            v.emplace_back(e->Ident, e->Cours, TMethodesDomaine::PremiereSemaine(e->Semaines), e->Titre.Texte(), contenu, travaux);
        }
        return v;
    }
    static std::vector<std::pair<uint32_t, uint32_t>> Liens() {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        ParcourirNumeros(UniteRelationsDocumentJointTAF().Table(), [&] {
            v.emplace_back(RelationDocumentJointCourante().Entree, RelationDocumentJointCourante().Travail);
            return false;
        });
        return v;
    }
    // Finds the entry's present record number from its ident; 0 means that the entry no longer
    // exists.
    static uint32_t Numero(uint32_t ident) {
        return UniteCahiersDeTexte().TrouverParIdent(ident) ? CahierDeTexteNumeroCourant() : 0;
    }
    void EnregistrerEtRouvrir() {
        ASSERT_TRUE(EnregistrerBase(0)) << (messages.empty() ? "" : messages.back());
        // The base is closed before it is opened again, so the checks that follow read what was
        // written to the file. An ASSERT failing here leaves only this helper, not the test that
        // called it.
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
};

// Handed over: the four entries outside their course's weeks, not the one on the new course.
TEST_F(CorrespondanceCahierTexte_, LesEntreesHorsDeLeurCoursSontRemises) {
    EXPECT_EQ(CahiersDeTexteARattacher(), (std::vector<uint32_t>{deplace, deplace2, fusionne, supprime}));
    EXPECT_EQ(anciens.AnciensCours.size(), 3u);
    EXPECT_EQ(anciens.AnciensCours.at(mardi).Place, 1u);
    EXPECT_FALSE(anciens.AnciensCours.at(mardi).Semaines.EstVide()) << "the weeks as they were";
    EXPECT_EQ(anciens.AnciensProfesseurs.count(lundi), 1u);
    EXPECT_EQ(anciens.AnciensProfesseurs.find(lundi)->second, leroy);
    EXPECT_EQ(ProposerNouveauCours(anciens.AnciensCours.at(mardi)), nouveauMardi) << "the emptied old course is passed over";
    // Only the duration differs from the course that was just matched, so the 0 below shows that
    // class, subject and place are not enough for a proposal.
    Cours autre = anciens.AnciensCours.at(mardi);
    autre.Duree = 2;
    EXPECT_EQ(ProposerNouveauCours(autre), 0u) << "another duration";
}

// Nothing to attach: no dialog, True.
TEST_F(CorrespondanceCahierTexte_, UneListeVideNOuvrePasDeFenetre) {
    int ouvertures = 0;
    test::Repondeur<TFicheCorrespondanceCahierTexte> r([&](TFicheCorrespondanceCahierTexte* f) {
        ++ouvertures;
        // Only reached if a dialog opens by mistake: it is then closed at once, and the test fails
        // on the counter instead of hanging.
        f->SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(AssocierCahiersDeTexteAuxNouveauxCours({}, anciens));
    // what the call posted, handled: a chooser it would open has opened
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(ouvertures, 0);
    EXPECT_TRUE(messages.empty());
}

// The whole round: the rows grouped by teacher and subject; the Tuesday's two entries hidden under
// its row until its title cell is clicked; the new Tuesday picked with the mouse in the chooser,
// which proposes it; the new Thursday picked with the keys, after the question about its entry of
// the same week; the Monday left without, so Valider asks before deleting.
TEST_F(CorrespondanceCahierTexte_, DeplacerFusionnerSupprimer) {
    const std::vector<std::pair<uint32_t, uint32_t>> liensAvant = Liens();
    // The idents are read before the dialog runs, while the entries to be merged or deleted still
    // have their records.
    const uint32_t identDeplace = VoisineParTag(".CDC").IdentDe(deplace), identDeplace2 = VoisineParTag(".CDC").IdentDe(deplace2);
    const uint32_t identFusionne = VoisineParTag(".CDC").IdentDe(fusionne), identSupprime = VoisineParTag(".CDC").IdentDe(supprime);
    const uint32_t identExistant = VoisineParTag(".CDC").IdentDe(existant);
    std::string avant, deplie, titre, texteMardi;
    // The -1 tells a chooser that never opened from one that opened with nothing proposed, which
    // gives 0.
    int proposeMardi = -1, proposeJeudi = -1, colonnesJeudi = 0;
    const bool valide = Associer([&](TFicheCorrespondanceCahierTexte* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        avant = Genres();
        test::SauverImage(f, "correspondance-cahiers-depart-superviseur");
        ASSERT_GT(LigneAncienCours(mardi), 0);
        EXPECT_EQ(f->NombreCahiersDe(mardi), 2);
        CliquerCCT("TitreCDT", LigneAncienCours(mardi));
        deplie = Genres();
        {
            int fait = 0;
            test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
                ++fait;
                // Selected lines count from 1, so 0 stands for no selection.
                const int p = d->ListeSelection->NombreLignesSelectionnees() ? d->ListeSelection->LigneSelectionnee(1) : 0;
                proposeMardi = AllerALigneSelection(p) ? int(LigneSel().Element) : 0;
                test::SauverImage(d, "correspondance-cahiers-choix-superviseur");
                CliquerBouton(d->BoutonValider);
            });
            CliquerCCT("ClasseNouveauCours", LigneAncienCours(mardi));
            Attendre(fait);
        }
        {
            int fait = 0;
            test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
                ++fait;
                colonnesJeudi = d->ListeSelection->Liste->LireNombreColonnes();
                const int p = d->ListeSelection->NombreLignesSelectionnees() ? d->ListeSelection->LigneSelectionnee(1) : 0;
                proposeJeudi = AllerALigneSelection(p) ? int(LigneSel().Element) : 0;
                QTest::keyClick(d->ListeSelection->Liste->Client(), Qt::Key_Return);
            });
            // from the Tuesday's row, down past its two entries to the Thursday's
            ListeCCT()->setFocus();
            // The rows are now HCEECHC with the selection on the first C: two presses cross its
            // entries and the third reaches the next C.
            for (int i = 0; i < 3; ++i) QTest::keyClick(ListeCCT()->Client(), Qt::Key_Down);
            // The selection counts from 1 without the fixed rows, while grid rows count from 0
            // with them. With one fixed row, the fifth line is grid row 5 + 1 - 1 = 5.
            EXPECT_EQ(ListeCCT()->LigneSelectionnee(1) + ListeCCT()->FixedRows() - 1, LigneAncienCours(jeudi));
            QTest::keyClick(ListeCCT()->Client(), Qt::Key_Return);
            Attendre(fait);
        }
        test::SauverImage(f, "correspondance-cahiers-choisis-superviseur");
        CliquerBouton(f->BtnValider);
    });
    ASSERT_TRUE(valide);
    EXPECT_EQ(titre, TraduireCle("EcnCorrespondanceCahierTexteTitreFiche"));
    EXPECT_EQ(avant, "HCCHC") << "DUPONT's maths (Tuesday, Thursday), then LEROY's French (Monday)";
    EXPECT_EQ(deplie, "HCEECHC");
    EXPECT_EQ(proposeMardi, int(nouveauMardi));
    EXPECT_EQ(proposeJeudi, int(nouveauJeudi));
    EXPECT_EQ(colonnesJeudi, 6) << "one teacher: no teacher column";
    // The whole list is compared, so an extra question fails the test too. No answer was queued,
    // so both questions got Yes.
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnCorrespondanceCahierTexteConfirmeNouveauCours"),
                                                  TraduireCle("EcnCorrespondanceCahierTexteConfirmeSuppression")}));

    const auto verifier = [&](const char* quand) {
        SCOPED_TRACE(quand);
        const uint32_t nm = UniteCours().TrouverParIdent(VoisineParTag(".COU").IdentDe(nouveauMardi)) ? CoursNumeroCourant() : 0;
        const uint32_t nj = UniteCours().TrouverParIdent(VoisineParTag(".COU").IdentDe(nouveauJeudi)) ? CoursNumeroCourant() : 0;
        // Listed by rising ident, as the sort below orders the entries read. The merged content is
        // the target's text, a space, then the source's: "Debut" and "Suite" give "Debut Suite".
        // "Relire" was on both entries and remains once.
        const std::vector<ImageCahier> attendu = {
            {identDeplace, nm, 3, "Fractions", "Chapitre 2", {"Exercice 4"}},
            {identDeplace2, nm, 4, "Fractions (suite)", "", {}},
            {identExistant, nj, 3, "Existant", "Debut Suite", {"Exercice 7", "Relire"}},
        };
        std::vector<ImageCahier> v = Cahiers();
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, attendu);
        EXPECT_EQ(Numero(identFusionne), 0u);
        EXPECT_EQ(Numero(identSupprime), 0u);
        uint32_t travaux = 0;
        ParcourirNumeros(UniteTravauxAFaire().Table(), [&] {
            ++travaux;
            return false;
        });
        // Five works were created: "Apprendre" goes with its deleted entry and one of the two
        // "Relire" with the merge, which leaves three.
        EXPECT_EQ(travaux, 3u) << "the deleted entry's work and the merged one's double went";
        ASSERT_EQ(Liens().size(), 1u);
        EXPECT_EQ(Liens()[0], (std::pair<uint32_t, uint32_t>{Numero(identExistant), 0u})) << "the link followed its entry";
    };
    ASSERT_EQ(liensAvant.size(), 1u);
    verifier("in memory");
    EnregistrerEtRouvrir();
    verifier("saved and opened again");
}

// Annuler, the close box, Valider answered No, and a merge refused, each before Annuler: False, the
// information shown, the notebook untouched, in memory and once saved and opened again.
TEST_F(CorrespondanceCahierTexte_, AnnulerAnnuleLImport) {
    struct Cas {
        const char* Nom;
        std::function<void(TFicheCorrespondanceCahierTexte*)> Geste;
        // Translation keys, in the order the messages are expected; they are translated just
        // before the comparison.
        std::vector<std::string> Messages;
    } cas[] = {
        {"Annuler", [](TFicheCorrespondanceCahierTexte* f) { CliquerBouton(f->BtnAnnuler); }, {"EcnCorrespondanceCahierTexteAnnulationImport"}},
        {"close box", [](TFicheCorrespondanceCahierTexte* f) { f->close(); }, {"EcnCorrespondanceCahierTexteAnnulationImport"}},
        {"Valider then No, after a choice",
         [&](TFicheCorrespondanceCahierTexte* f) {
             // This choice raises no question, so the single No goes to the deletion question
             // asked by Valider; the later cancellation message finds the queue empty and gets
             // Yes.
             reponses = {vcl::mrNo};
             int fait = 0;
             test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
                 ++fait;
                 CliquerBouton(d->BoutonValider);
             });
             CliquerCCT("ClasseNouveauCours", LigneAncienCours(mardi));
             Attendre(fait);
             CliquerBouton(f->BtnValider);
             // the dialog's own loop asks once this script has returned
             QTimer::singleShot(100, f, [f] {
                 EXPECT_TRUE(f->isVisible()) << "No keeps the dialog open";
                 test::SauverImage(f, "correspondance-cahiers-non-superviseur");
                 CliquerBouton(f->BtnAnnuler);
             });
         },
         {"EcnCorrespondanceCahierTexteConfirmeSuppression", "EcnCorrespondanceCahierTexteAnnulationImport"}},
        {"the merge refused, then Annuler",
         [&](TFicheCorrespondanceCahierTexte* f) {
             // Here the replacement course already has an entry for the week, so the No is used by
             // the question asked on choosing it.
             reponses = {vcl::mrNo};
             int fait = 0;
             test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
                 ++fait;
                 CliquerBouton(d->BoutonValider);
             });
             CliquerCCT("ClasseNouveauCours", LigneAncienCours(jeudi));
             Attendre(fait);
             EXPECT_EQ(f->LigneDeRang(LigneAncienCours(jeudi))->NouveauCours, 0u) << "No drops the choice";
             CliquerBouton(f->BtnAnnuler);
         },
         {"EcnCorrespondanceCahierTexteConfirmeNouveauCours", "EcnCorrespondanceCahierTexteAnnulationImport"}},
    };
    // Read once for the four cases, which run one after the other on the same base: a change left
    // by one of them would also show in the next.
    const std::vector<ImageCahier> avant = Cahiers();
    const auto liens = Liens();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        messages.clear();
        EXPECT_FALSE(Associer(c.Geste));
        std::vector<std::string> attendus;
        for (const std::string& cle : c.Messages) attendus.push_back(TraduireCle(cle));
        EXPECT_EQ(messages, attendus);
        EXPECT_EQ(Cahiers(), avant);
        EXPECT_EQ(Liens(), liens);
    }
    EnregistrerEtRouvrir();
    EXPECT_EQ(Cahiers(), avant);
}

// The merge on its own: into a target without content or title, which takes both; a target gone
// leaves only the source's deletion.
TEST_F(CorrespondanceCahierTexte_, Fusion) {
    const uint32_t identExistant = VoisineParTag(".CDC").IdentDe(existant);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), deplace2));
    // The source comes first and the target second: the first entry disappears, the second stays.
    // With no content of its own, the target takes "Chapitre 2" as it is, without a leading space.
    ASSERT_TRUE(FusionnerCahierDeTexte(deplace, deplace2));
    EXPECT_EQ(Numero(VoisineParTag(".CDC").IdentDe(deplace)), 0u);
    const auto cible = LireEnregistrement<CahierDeTexte>(deplace2);
    ASSERT_TRUE(cible);
    std::string contenu;
    RecupererTexteChaine(cible->Contenu, contenu);
    EXPECT_EQ(contenu, "Chapitre 2");
    EXPECT_EQ(cible->Titre.Texte(), "Fractions (suite)") << "the target keeps its title";
    // "Exercice 4" came over from the source; the target had no work before.
    EXPECT_EQ(TravauxDuCahier(deplace2).size(), 1u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), existant));
    EXPECT_TRUE(SupprimerCahierDeTexteNumero(existant));
    EXPECT_EQ(Numero(identExistant), 0u);
    // A missing target still counts as success and the source is deleted, whereas a missing
    // source, tried last, returns false.
    ASSERT_TRUE(FusionnerCahierDeTexte(fusionne, existant)) << "a target gone";
    EXPECT_EQ(Numero(VoisineParTag(".CDC").IdentDe(fusionne)), 0u);
    EXPECT_FALSE(FusionnerCahierDeTexte(fusionne, deplace2)) << "a source gone";
}

// The old courses put on a new grid.
TEST(RecalerAnciensCours, SurUneNouvelleGrille) {
    essai::Quinzaine q;
    essai::GardeCrochet<PasGrilleHoraire> horaire{GrilleHoraireBase};
    struct Cas {
        const char* Nom;
        // Minutes and Places describe the new grid, Place and Duree the course on the old one,
        // with ten one-hour places a day. Place 10 + 8 is place 8 of the second day: with
        // half-hour places, 20 a day, it becomes 20 + 16 and the duration goes from 2 to 4. With 8
        // places a day, a course at place 7 lasting 2 would need place 8, past the day's last, 7,
        // so it is dropped.
        int32_t Minutes, Places, Place, Duree;
        bool Reste;
        uint32_t NouvellePlace, NouvelleDuree;
    } cas[] = {
        {"half-hour places, 20 a day", 30, 20, 10 + 8, 2, true, 20 + 16, 4},
        {"8 a day, the course past it", 60, 8, 7, 2, false, 0, 0},
        {"8 a day, the course within", 60, 8, 10 + 5, 2, true, 8 + 5, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The new grid has to be set before the call, which receives only the old grid's step and
        // places per day, 60 and 10.
        q.grille.PlacesParJour = c.Places;
        GrilleHoraireBase.MinutesParPlace = c.Minutes;
        AnciensCoursCahiers a;
        Cours r{};
        r.Place = uint32_t(c.Place);
        r.Duree = uint32_t(c.Duree);
        // The key 7 is an arbitrary course number; it only serves to find the entry again.
        a.AnciensCours[7] = r;
        RecalerAnciensCours(a, 60, 10);
        // Stops here if the entry is not as expected, since reading a missing key with at() would
        // throw.
        ASSERT_EQ(a.AnciensCours.count(7), c.Reste ? 1u : 0u);
        if (!c.Reste) continue;
        EXPECT_EQ(a.AnciensCours.at(7).Place, c.NouvellePlace);
        EXPECT_EQ(a.AnciensCours.at(7).Duree, c.NouvelleDuree);
    }
}

} // namespace
