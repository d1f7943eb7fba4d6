// The rows of the sent-letters archive built from the tables: the period's last day up to midnight,
// the follow-ups that carry a letter (one row per file, the sent letter of the same file joined to
// it), the kinds of recipients, the tree by class and pupil with its counts, and what a deletion
// leaves of the follow-ups and the sent letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlAffArchiveCourrier.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

// Files sent letters and follow-ups into a prepared database, has ConstruireLignesArchiveCourrier
// turn them into archive rows for one kind of recipient, and checks those rows field by field. The
// fixture creates the class, pupils, supervisor, templates and absences the records refer to, and
// keeps their numbers for the tests. A file name ties everything together: it identifies a letter,
// joins a follow-up to its sent letter and lets a test find its row again. Dates are day numbers
// whose fraction is the time of day, counted from the first day of the period.
constexpr double kJour = 46300; // the period's first day
// One minute as a fraction of a day: kJour + 10 + 1439 * kMinute is 23:59 on the last day, one
// step short of kJour + 11.
constexpr double kMinute = 1.0 / (24 * 60);

// Google Test builds a new fixture for each test, so no record number carries over from one test
// to the next.
class ArchiveCourriers_ : public ::testing::Test {
protected:
    // The order matters. The tables are defined before anything is created, the supervisor exists
    // before the pupil who refers to him, and each NumeroCourant follows its own creation
    // directly, since another creation in the same table would move the current record. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ActionsDeSuiviCreerParDefaut();
        // Both acts must have a number, because the tests tell a posted follow-up from a mailed
        // one by it.
        ASSERT_NE(ActionDeSuiviCourrier(), 0u);
        ASSERT_NE(ActionDeSuiviMail(), 0u);
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerMaitreDeStage("MOREAU", "Luc"));
        moreau = NumeroCourant(UniteMaitresDeStage());
        lea = CreerEleve("MARTIN", "Lea", 0);
        // Hugo has a supervisor but gets no class, so his letters exercise both the supervisor's
        // list and the "no class" text; Lea is the reverse.
        hugo = CreerEleve("DUPONT", "Hugo", moreau);
        // The relation runs from 30 days before the period to 300 after its first day, so it
        // covers every letter date the tests use for Lea.
        ASSERT_TRUE(CreerRelationClasseEleve(classe, lea, kJour - 30, kJour + 300));
        ASSERT_TRUE(CreerLettreType("Convocation", 0, 0, 0, "CONVOC.COU", 0, true, false));
        convocation = NumeroCourant(UniteLettresTypes());
        // The second argument, 14 here against 0 for the other template, is what sets the two
        // templates apart apart from their names and files; GenresDesDestinataires relies on this
        // one counting as a supervisor's.
        ASSERT_TRUE(CreerLettreType("Stage", 14, 0, 0, "STAGE.COU", 0, true, false));
        stage = NumeroCourant(UniteLettresTypes());
        ASSERT_TRUE(CreerAbsenceRepas(lea, 1, kJour + 2));
        repasLea = NumeroCourant(UniteAbsencesRepas());
        ASSERT_TRUE(CreerAbsenceRepas(hugo, 1, kJour + 3));
        repasHugo = NumeroCourant(UniteAbsencesRepas());
        // The one absence that is not a missed meal. Through it a follow-up reaches Hugo, and
        // through Hugo his supervisor.
        Absence a{};
        UniteAbsences().InitialiserEnregistrement(&a);
        a.Eleve = hugo;
        a.PlaceDebut = 10;
        a.PlaceFin = 11;
        ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
        absenceHugo = NumeroCourant(UniteAbsences());
    }
    void TearDown() override { essai::RendreBase(); }

    // Returns the new pupil's number; maitre is 0 for a pupil without a supervisor. Checks with
    // EXPECT since a Google Test ASSERT can only stand in a function returning void, so after a
    // failure the number returned means nothing.
    static uint32_t CreerEleve(const char* nom, const char* prenom, uint32_t maitre) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.MaitreStage = maitre;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    // Records a follow-up of the fact numbered fait, in the table that genre implies. No pupil is
    // given: the archive has to find him through that fact. A lettre of 0 means no template.
    static uint32_t Suivre(uint8_t genre, uint32_t fait, uint32_t action, uint32_t lettre, double date, const char* fichier,
                           const char* texte = "") {
        Suivi s{};
        // Comes before the assignments, so that nothing it writes can replace them.
        SuiviVider(s);
        s.Genre = genre;
        s.Reference = fait;
        s.ActionEnvoi = action;
        s.LettreType = lettre;
        s.DateEnvoi = date;
        s.FichierLettre.Affecter(fichier);
        s.Commentaire.Affecter(texte);
        EXPECT_TRUE(CreerSuivi(s)) << fichier;
        return NumeroCourant(UniteSuivis());
    }
    // Records a sent letter, which names its recipient directly, unlike a follow-up. A lettre of 0
    // makes it a free letter, and titre may stay empty.
    static uint32_t Envoyer(uint8_t genre, uint32_t destinataire, uint32_t lettre, double date, const char* fichier, uint8_t voie,
                            const char* titre = "") {
        CourrierEnvoye r;
        CourrierEnvoyeInitialiser(r);
        r.Genre = genre;
        r.Destinataire = destinataire;
        r.LettreType = lettre;
        r.Date = date;
        r.NomFichier.Affecter(fichier);
        r.Titre.Affecter(titre);
        r.Voie = voie;
        EXPECT_TRUE(AjouterCourrierEnvoye(r)) << fichier;
        return NumeroCourant(UniteCourriersEnvoyes());
    }
    // Keeps only the letter rows of the tree, in their order, so that sizes count letters and not
    // the class and pupil rows. The period is fixed at kJour to kJour + 10, eleven days with both
    // ends, and the dates in the tests are chosen against it.
    static std::vector<LigneArchiveCourrier> Courriers(uint8_t genre) {
        std::vector<LigneArchiveCourrier> v = ConstruireLignesArchiveCourrier(genre, kJour, kJour + 10);
        v.erase(std::remove_if(v.begin(), v.end(), [](const LigneArchiveCourrier& l) { return !l.EstCourrier; }), v.end());
        return v;
    }
    // Points into v, so the vector must outlive the result and stay unchanged; a temporary must
    // not be passed. Gives nullptr when no row has the file.
    static const LigneArchiveCourrier* DuFichier(const std::vector<LigneArchiveCourrier>& v, const std::string& fichier) {
        for (const LigneArchiveCourrier& l : v)
            if (l.NomFichier == fichier) return &l;
        return nullptr;
    }

    uint32_t classe = 0, moreau = 0, lea = 0, hugo = 0, convocation = 0, stage = 0, repasLea = 0, repasHugo = 0, absenceHugo = 0;
};

// Which letters a period lists: the follow-ups sent by letter with a template, one row per file, the
// sent letters of the kind; the last day runs to midnight, midnight itself included.
TEST_F(ArchiveCourriers_, RangeesDeLaPeriode) {
    const uint32_t courrier = ActionDeSuiviCourrier(), mail = ActionDeSuiviMail();
    struct Cas {
        const char* pourquoi;
        const char* fichier;
        bool suivi;        // a follow-up, else a sent letter
        uint32_t action;   // follow-up: its sending act
        bool avecModele;
        double date;
        bool liste;
    } cas[] = {
        {"the last day late in the evening", "00000001.ACO", true, courrier, true, kJour + 10 + 1439 * kMinute, true},
        {"exactly at the next midnight", "00000002.ACO", true, courrier, true, kJour + 11, true},
        {"a minute after that midnight", "00000003.ACO", true, courrier, true, kJour + 11 + kMinute, false},
        {"the evening before the first day", "00000004.ACO", true, courrier, true, kJour - kMinute, false},
        {"the first day at midnight", "00000005.ACO", true, courrier, true, kJour, true},
        {"a follow-up mailed, not posted", "00000006.ACO", true, mail, true, kJour + 1, false},
        {"a follow-up without template", "00000007.ACO", true, courrier, false, kJour + 1, false},
        {"a sent letter on the last day", "00000008.ACO", false, 0, true, kJour + 10 + 0.9, true},
        {"a sent letter the day after", "00000009.ACO", false, 0, true, kJour + 11 + kMinute, false},
    };
    // All cases are stored before the list is built once, so each is judged among the others. The
    // distinct file names keep them from merging into one row.
    for (const Cas& c : cas) {
        if (c.suivi) Suivre(kSuiviAbsenceRepas, repasLea, c.action, c.avecModele ? convocation : 0, c.date, c.fichier);
        else Envoyer(kCourrierEleve, lea, convocation, c.date, c.fichier, kVoiePapier);
    }
    const std::vector<LigneArchiveCourrier> v = Courriers(kCourrierEleve);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        const LigneArchiveCourrier* l = DuFichier(v, c.fichier);
        ASSERT_EQ(l != nullptr, c.liste);
        // An unlisted case has no row to look into; the check above has already confirmed its
        // absence.
        if (!l) continue;
        EXPECT_EQ(l->Source, c.suivi ? kSourceSuiviArchive : kSourceCourrierEnvoyeArchive);
        EXPECT_EQ(l->Nom, "MARTIN");
        EXPECT_EQ(l->Classe, "3A");
        EXPECT_EQ(l->NomModele, "Convocation");
        EXPECT_EQ(l->Categorie, 0);
        // Compared exactly: the row must carry the time of day too, not just the day.
        EXPECT_EQ(l->Date, c.date);
    }
    // Listed are 00000001, 00000002, 00000005 and 00000008. The count also catches a file listed
    // twice, which DuFichier would not show.
    EXPECT_EQ(v.size(), 4u);
    EXPECT_TRUE(Courriers(kCourrierProfesseur).empty()) << "another kind lists none of them";
}

// One file, one row: two follow-ups of one letter, and the sent letter of the same file joined to
// them with its way; a sent letter of its own gives its own row, a free one says so.
TEST_F(ArchiveCourriers_, UnFichierUneRangee) {
    const uint32_t courrier = ActionDeSuiviCourrier();
    const uint32_t s1 = Suivre(kSuiviAbsenceRepas, repasLea, courrier, convocation, kJour + 2, "00000010.ACO", "Avis de repas");
    // A minute later than the first, so that which follow-up comes first by date is not in doubt.
    const uint32_t s2 = Suivre(kSuiviAbsenceRepas, repasLea, courrier, convocation, kJour + 2 + kMinute, "00000010.ACO");
    // Its title differs from the follow-up's text on purpose, to show which of the two the joined
    // row displays.
    const uint32_t lie = Envoyer(kCourrierEleve, lea, convocation, kJour + 2, "00000010.ACO", kVoiePapierEtCourriel, "M. MARTIN");
    const uint32_t libre = Envoyer(kCourrierEleve, hugo, 0, kJour + 4, "00000011.ACO", kVoieCourriel, "Mme DUPONT");
    const std::vector<LigneArchiveCourrier> v = Courriers(kCourrierEleve);
    // Four records but two files, hence two rows.
    ASSERT_EQ(v.size(), 2u);
    const LigneArchiveCourrier* partage = DuFichier(v, "00000010.ACO");
    ASSERT_NE(partage, nullptr);
    EXPECT_EQ(partage->Source, kSourceSuiviArchive);
    EXPECT_EQ(partage->NumeroSource, s1) << "the first follow-up by date";
    EXPECT_EQ(partage->CourrierEnvoyeLie, lie);
    EXPECT_EQ(partage->Voie, kVoiePapierEtCourriel);
    EXPECT_EQ(partage->Titre, "Avis de repas") << "the follow-up's text";
    const LigneArchiveCourrier* seul = DuFichier(v, "00000011.ACO");
    ASSERT_NE(seul, nullptr);
    EXPECT_EQ(seul->NumeroSource, libre);
    EXPECT_EQ(seul->Classe, TraduireCle("TvlAffArchiveCourrierSansClasse"));
    EXPECT_EQ(seul->NomModele, TraduireCle("TvlAffArchiveCourrierCourrierLibre"));
    EXPECT_EQ(seul->Categorie, 10);
    EXPECT_EQ(TexteColonneArchive(*seul, "ColArcVoie"), TraduireCle("EcnAffArchiveCourrierVoieCourriel"));
    EXPECT_EQ(TexteColonneArchive(*seul, "ColArcDestinataire"), "Mme DUPONT");
    EXPECT_EQ(TexteColonneArchive(*seul, "ColArcEleve"), "DUPONT Hugo");

    // deleting the shared row: both follow-ups stay without their letter, the sent letter goes
    ASSERT_TRUE(SupprimerDonneesLigneArchive(*partage));
    // The row names only s1 as its source, yet s2 must lose its letter too, or it would still
    // point to the deleted one.
    for (const uint32_t s : {s1, s2}) {
        const auto lu = LireEnregistrement<Suivi>(s);
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->LettreType, 0u);
        EXPECT_EQ(lu->FichierLettre.Texte(), "");
        EXPECT_EQ(lu->ActionEnvoi, courrier) << "the follow-up itself kept";
    }
    EXPECT_FALSE(LireEnregistrement<CourrierEnvoye>(lie));
    ASSERT_TRUE(SupprimerDonneesLigneArchive(*seul));
    EXPECT_FALSE(LireEnregistrement<CourrierEnvoye>(libre));
    // The two follow-ups still exist, but with neither template nor file they no longer make a
    // row.
    EXPECT_TRUE(Courriers(kCourrierEleve).empty());
}

// The kinds: the guardians' letters by their title and without recipient, the supervisors' from the
// follow-ups of an absence with a supervisor's template and from their own sent letters.
TEST_F(ArchiveCourriers_, GenresDesDestinataires) {
    const uint32_t courrier = ActionDeSuiviCourrier();
    // The recipient is 0, so the title is the only thing that can say whom the letter is for.
    Envoyer(kCourrierResponsables, 0, 0, kJour + 1, "00000020.ACR", kVoiePapier, "DURAND Marc");
    // The only follow-up here that meets both conditions for the supervisor's list; the next two
    // each miss one, the template and then the kind of fact.
    Suivre(kSuiviAbsence, absenceHugo, courrier, stage, kJour + 3, "00000021.ACM");
    Suivre(kSuiviAbsence, absenceHugo, courrier, convocation, kJour + 3, "00000022.ACO");
    Suivre(kSuiviAbsenceRepas, repasHugo, courrier, stage, kJour + 3, "00000023.ACM");
    // Sent without a title, so the name expected below has to come from the supervisor's record.
    Envoyer(kCourrierMaitreDeStage, moreau, 0, kJour + 5, "00000024.ACM", kVoiePapier);

    const std::vector<LigneArchiveCourrier> responsables = Courriers(kCourrierResponsables);
    ASSERT_EQ(responsables.size(), 1u);
    EXPECT_EQ(responsables[0].Nom, "");
    EXPECT_EQ(responsables[0].Destinataire, 0u);
    EXPECT_EQ(TexteColonneArchive(responsables[0], "ColArcDestinataire"), "DURAND Marc");
    EXPECT_EQ(responsables[0].Categorie, 12) << "a free letter to guardians";

    const std::vector<LigneArchiveCourrier> maitres = Courriers(kCourrierMaitreDeStage);
    std::vector<std::string> fichiers;
    for (const LigneArchiveCourrier& l : maitres) {
        fichiers.push_back(l.NomFichier);
        EXPECT_EQ(l.Destinataire, moreau);
        EXPECT_EQ(TexteColonneArchive(l, "ColArcDestinataire"), "MOREAU Luc");
    }
    // Sorted so that the comparison does not depend on the order of the rows.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"00000021.ACM", "00000024.ACM"}))
        << "neither a pupil's template nor a missed meal for the supervisor";
    // the pupils' group lists the pupil's three follow-up letters
    EXPECT_EQ(Courriers(kCourrierEleve).size(), 3u);
}

// The tree by class and pupil: a class row and a pupil row before the letters they count; two
// pupils of one name in a class (twins) are two recipients, not one.
TEST_F(ArchiveCourriers_, ArbreAvecComptes) {
    const uint32_t courrier = ActionDeSuiviCourrier();
    // Shares Lea's surname and class; only the first name and the record number differ, so
    // grouping by surname would merge the two.
    const uint32_t zoe = CreerEleve("MARTIN", "Zoe", 0);
    ASSERT_TRUE(CreerRelationClasseEleve(classe, zoe, kJour - 30, kJour + 300));
    Suivre(kSuiviAbsenceRepas, repasLea, courrier, convocation, kJour + 2, "00000030.ACO");
    Envoyer(kCourrierEleve, lea, convocation, kJour + 3, "00000031.ACO", kVoiePapier);
    Envoyer(kCourrierEleve, hugo, convocation, kJour + 3, "00000032.ACO", kVoiePapier);
    Envoyer(kCourrierEleve, zoe, convocation, kJour + 4, "00000033.ACO", kVoiePapier);
    // Calls the builder directly because Courriers would drop the group rows checked here.
    const std::vector<LigneArchiveCourrier> v = ConstruireLignesArchiveCourrier(kCourrierEleve, kJour, kJour + 10);
    std::vector<std::string> vus;
    // Each row becomes level, class, name, then the file or the count. A class row has no name,
    // which leaves two spaces: "1 3A  3" is level 1, class 3A, three letters, Lea's two plus Zoe's
    // one.
    for (const LigneArchiveCourrier& l : v)
        vus.push_back(std::to_string(l.Niveau) + " " + l.Classe + " " + NomPrenomArchive(l) + " " +
                      (l.EstCourrier ? l.NomFichier : std::to_string(l.Nombre)));
    const std::string sans = TraduireCle("TvlAffArchiveCourrierSansClasse");
    std::vector<std::string> attendus{"1 3A  3",
                                      "2 3A MARTIN Lea 2",
                                      "3 3A MARTIN Lea 00000030.ACO",
                                      "3 3A MARTIN Lea 00000031.ACO",
                                      "2 3A MARTIN Zoe 1",
                                      "3 3A MARTIN Zoe 00000033.ACO",
                                      "1 " + sans + "  1",
                                      "2 " + sans + " DUPONT Hugo 1",
                                      "3 " + sans + " DUPONT Hugo 00000032.ACO"};
    // the classes in their order, whatever the text "no class" translates to
    if (win::CompareIgnoreCase1252(sans, "3A") < 0) std::rotate(attendus.begin(), attendus.begin() + 6, attendus.end());
    EXPECT_EQ(vus, attendus);
    for (const LigneArchiveCourrier& l : v) {
        if (l.EstCourrier) continue;
        EXPECT_EQ(TexteColonneArchive(l, "ColArcDateCourrier"), "") << "no date on a group row";
        EXPECT_EQ(TexteColonneArchive(l, "ColArcGenreModele"), "");
        EXPECT_EQ(TexteColonneArchive(l, "ColArcCumul"), std::to_string(l.Nombre));
    }
    // The first row is a class row whichever class sorts first.
    EXPECT_FALSE(SupprimerDonneesLigneArchive(v.front())) << "a group row deletes nothing";
}

} // namespace
} // namespace tvl
