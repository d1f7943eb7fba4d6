// The annual appraisals: the 284-byte image byte for byte, one appraisal per pupil, level,
// meta-subject and service, the kind-1 removal marks of a teacher's file and their merge back into
// the school's base, a class's level change, a school exam's filter, a pupil's deletion and the
// historical pupils' appraisals dropped after a load.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComptesEssai.h"
#include "OctetsHex.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// The calendar's first day. SetUp puts the last day 364 further on and gives the pupil's link to
// his class the same two bounds, so the pupil belongs to the class over the whole calendar.
constexpr double kApaDebut = 45900;

// Each test starts with two levels, two meta-subjects, one class, one pupil in that class and one
// service of teacher 5 in it. The members hold record numbers, which is what the table functions
// take. The file images hold idents instead, and ApaIdent goes from one to the other.
class AppreciationsAnnuelles_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kApaDebut;
        c.DernierJour = kApaDebut + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(NiveauxCreer("3E", true));
        // The number is read from the table's current record, so it has to be taken straight after
        // the creation: the next creation in the same table makes another record current.
        niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("4E", true));
        autreNiveau = NumeroCourant(UniteNiveaux());
        // The literal is cut in two because a hex escape takes every hex digit that follows: the
        // "a" of "ais" would be read as part of \xE7. "Math\xE9matiques" below needs no cut, since
        // "m" is not a hex digit.
        ASSERT_TRUE(MetaMatieresCreer("FRA", "Fran\xE7" "ais", 1));
        meta = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(MetaMatieresCreer("MAT", "Math\xE9matiques", 1));
        autreMeta = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        eleve = ApaEleve("DURAND");
        ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, kApaDebut, kApaDebut + 364));
        service = ApaService(classe, 5);
    }
    // Also runs when a test stops on a failed ASSERT or an exception, so neither the transfer mode
    // nor a connected teacher reaches the next test.
    void TearDown() override {
        ModeTransfert = false;
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    // Only the name is set; the other fields keep what the initialisation gave them. The check is
    // an EXPECT because ASSERT cannot be used in a function that returns a value.
    static uint32_t ApaEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t ApaService(uint32_t c, uint32_t professeur) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Classe = c;
        // Subject 1 has no record in this set-up. A test that needs the subject itself creates it
        // first in the table, so that it takes this number.
        s.Matiere = 1;
        s.Professeur = professeur;
        EXPECT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
        return NumeroCourant(UniteServices());
    }
    // Reads the second 32-bit word of the table's buffer, bytes 4 to 7, while record n is loaded
    // there. It therefore suits only tables whose memory record keeps its ident in that place. The
    // result stays 0 if the record is not reached and the function is not called.
    static uint32_t ApaIdent(TUniteTable& u, uint32_t n) {
        uint32_t ident = 0;
        SurEnregistrement(u, n, [&] { ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1]; });
        return ident;
    }
    uint32_t niveau = 0, autreNiveau = 0, meta = 0, autreMeta = 0, classe = 0, eleve = 0, service = 0;
    essai::ConnexionDonnees connexion;
};

TEST_F(AppreciationsAnnuelles_, ImageDe284Octets) {
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, service, "Tr\xE8s bonne ann\xE9" "e"));
    FluxBaseMemoire flux;
    AppreciationsAnnuellesEnregistrer(flux, nullptr);
    // On disk come the ident at 0, the kind at 4, the idents of the pupil, meta-subject, level and
    // service at 8, 12, 16 and 20, the carried byte at 24 and the text from 25. The links are
    // idents, although the creation above was given record numbers.
    const std::vector<uint8_t> attendu = essai::Disque(284)
                                             .U32(0, 1)
                                             .Octet(4, 0)
                                             .U32(8, ApaIdent(UniteEleves(), eleve))
                                             .U32(12, ApaIdent(UniteMetaMatieres(), meta))
                                             .U32(16, ApaIdent(UniteNiveaux(), niveau))
                                             .U32(20, ApaIdent(UniteServices(), service))
                                             .Chaine(25, "Tr\xE8s bonne ann\xE9" "e");
    EXPECT_EQ(flux.Octets(), attendu);

    // Read back: a kind-1 mark, the carried byte, a text of 255 characters and an unknown service
    // (kept at 0) come through; the bytes written again are those read, but for the unknown link.
    std::vector<uint8_t> lu = essai::Disque(284)
                                  .U32(0, 40)
                                  .Octet(4, 1)
                                  .U32(8, ApaIdent(UniteEleves(), eleve))
                                  .U32(16, ApaIdent(UniteNiveaux(), niveau))
                                  .U32(20, 9999)
                                  .Octet(24, 200)
                                  .Chaine(25, std::string(255, 'x'));
    // Defining the table again empties it, so the count of 1 below comes from the load alone. The
    // other tables are left as they are, because the load needs them to turn the idents read into
    // record numbers.
    AppreciationsAnnuellesDefinirTable();
    FluxBaseMemoire entree(lu);
    AppreciationsAnnuellesCharger(entree, 1);
    ASSERT_EQ(AppreciationsAnnuellesNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteAppreciationsAnnuelles().Table(), 1));
    const AppreciationAnnuelle& r = AppreciationAnnuelleCourante();
    EXPECT_EQ(r.Genre, 1);
    EXPECT_EQ(r.Service, 0u);
    EXPECT_EQ(r.Octet, 200);
    EXPECT_EQ(r.Texte.Texte(), std::string(255, 'x'));
    FluxBaseMemoire sortie;
    AppreciationsAnnuellesEnregistrer(sortie, nullptr);
    // Ident 9999 was found in no service, so the link became 0 and is written as 0. The same four
    // bytes are cleared in the expected image before the two are compared; all the rest, ident 40
    // included, must match as read.
    EcrireU32(0, lu.data() + 20);
    EXPECT_EQ(sortie.Octets(), lu);

    // A record cut short fails the load with a French message.
    AppreciationsAnnuellesDefinirTable();
    // The count announces one record of 284 bytes and the stream holds 200, so the load runs out
    // in the middle of the text.
    FluxBaseMemoire court(std::vector<uint8_t>(lu.begin(), lu.begin() + 200));
    try {
        AppreciationsAnnuellesCharger(court, 1);
        // Reached only if the load returns normally: without it, a load that accepted the cut
        // record would pass unnoticed.
        ADD_FAILURE() << "a cut record is refused";
    } catch (const EChargementBase& e) {
        EXPECT_EQ(std::string(e.what()), "Table .APA : fichier tronqu\xE9");
    }
    // The refusal leaves the table as empty as it was defined, with no half-read record in it.
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 0u);
}

// One creation and the answer expected of it. The selectors stand for record numbers known only
// once the fixture is set up, which is why the rows do not hold the numbers themselves.
struct ApaCasCreation {
    const char* Nom;
    bool AvecEleve, AvecNiveau;
    int Meta;    // 0 none, 1 the meta-subject, 2 one that does not exist
    int Service; // the same for the service
    bool Cree;
};

// The rows run in order on one table that is not emptied between them: the two "again" rows are
// refused only because earlier rows created the same four keys. Moving a row can change its
// expected answer.
TEST_F(AppreciationsAnnuelles_, UneParEleveNiveauMetaMatiereService) {
    const ApaCasCreation cas[] = {
        {"general of the level", true, true, 0, 0, true},
        {"for the meta-subject", true, true, 1, 0, true},
        {"for the service", true, true, 0, 1, true},
        {"meta-subject and service", true, true, 1, 1, true},
        {"the general one again", true, true, 0, 0, false},
        {"the service one again", true, true, 0, 1, false},
        {"no pupil", false, true, 0, 0, false},
        {"no level", true, false, 1, 0, false},
        {"a missing meta-subject", true, true, 2, 0, false},
        {"a missing service", true, true, 0, 2, false},
    };
    for (const ApaCasCreation& c : cas) {
        const uint32_t compteur = UniteAppreciationsAnnuelles().Compteur();
        // 777 is a record number that neither table has reached, so it stands for a link to
        // nothing, unlike 0, which means no link and is accepted.
        const uint32_t m = c.Meta == 0 ? 0 : c.Meta == 1 ? meta : 777;
        const uint32_t s = c.Service == 0 ? 0 : c.Service == 1 ? service : 777;
        EXPECT_EQ(AppreciationsAnnuellesCreer(c.AvecEleve ? eleve : 0, m, c.AvecNiveau ? niveau : 0, s, "texte"), c.Cree) << c.Nom;
        // The counter gives out the idents. A refused creation must leave it as it was, or
        // refusals would use up idents.
        EXPECT_EQ(UniteAppreciationsAnnuelles().Compteur(), compteur + (c.Cree ? 1 : 0)) << c.Nom;
    }
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 4u);
    // Another level gives another general appraisal.
    EXPECT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, autreNiveau, 0, "autre niveau"));

    // The two searches that follow take only a meta-subject and a level. The pupil and the service
    // come from the current records of their own tables, so both must be placed first.
    TPositionSauvee pe(UniteEleves().Table());
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    TPositionSauvee ps(UniteServices().Table());
    StockageAllerAuRecord(UniteServices().Table(), service);
    ASSERT_TRUE(AppreciationAnnuelleTrouverService(meta, niveau));
    EXPECT_EQ(AppreciationAnnuelleCourante().Service, service);
    ASSERT_TRUE(AppreciationAnnuelleTrouver(meta, niveau));
    EXPECT_FALSE(AppreciationAnnuelleTrouver(autreMeta, niveau));
    // The five are the four accepted rows and the one of the other level; -1 asks for every level.
    // Of these, two have the service, two have neither meta-subject nor service, and three have no
    // service.
    EXPECT_EQ(CompterParcours([](auto r, void* d) { return AppreciationsAnnuellesParcourirEleve(r, d, -1); }), 5u);
    EXPECT_EQ(CompterParcours([&](auto r, void* d) { return AppreciationsAnnuellesParcourirEleve(r, d, autreNiveau); }), 1u);
    EXPECT_EQ(CompterParcours(AppreciationsAnnuellesParcourirService), 2u);
    EXPECT_EQ(CompterParcours(AppreciationsAnnuellesParcourirGeneralesEleve), 2u);
    EXPECT_EQ(CompterParcours(AppreciationsAnnuellesParcourirSansServiceEleve), 3u);
    EXPECT_EQ(AppreciationsAnnuellesCompterNiveau(niveau), 4u);

    // The text: 255 characters whole, more cut; each change in its bracket.
    ASSERT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, 0, 0));
    essai::Journal::Observee = &UniteAppreciationsAnnuelles();
    essai::Journal j;
    // 300 characters are accepted and the first 255 kept: a text that is too long is no failure.
    ASSERT_TRUE(AppreciationAnnuelleModifierTexte(std::string(300, 'a')));
    EXPECT_EQ(AppreciationAnnuelleCourante().Texte.Texte(), std::string(255, 'a'));
    AppreciationAnnuelleSupprimer();
    // Both brackets show n5, because all five appraisals are still there when the text is changed
    // and when the deletion begins.
    EXPECT_EQ(j.Texte(), "V1 S1/0:n5 M D1 | V2 S2/0:n5 M D2 |");
    // A depth of 0 shows that every command opened on the way has been closed again.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 4u);
}

// The outcome depends on both the connected teacher and the counter: the rows with counter 10
// differ only by the teacher, and those with teacher 5 only by the counter.
struct ApaCasRetrait {
    const char* Nom;
    uint32_t Connecte;       // the connected teacher
    uint32_t CompteurFichier; // the counter the teacher's file was made with
    bool Marque;             // kept as a kind-1 record (else deleted)
};

// A pupil leaves his class: his service appraisals are removed. In a teacher's file, one that the
// school's base already had stays as a removal mark; one made in the file, or any outside a
// teacher's file, simply goes.
TEST_F(AppreciationsAnnuelles_, RetraitDesServicesDUnEleve) {
    // The hook set in the loop captures the loop's case by reference, so it must not stay
    // installed once the test is over. The guard puts the hooks back, even when an ASSERT leaves
    // early.
    essai::GardeCrochet garde(FichierBaseDonnees);
    const ApaCasRetrait cas[] = {
        {"school's base", 0, 0, false},
        {"default teacher record", 1, 10, false},
        {"teacher's file, made in the school", 5, 10, true},
        {"teacher's file, made in the file", 5, 0, false},
    };
    // The teachers must have records before they can be connected; the cases use 1 and 5, and 0
    // for none.
    essai::ProfesseursJusquA(5);
    for (const ApaCasRetrait& c : cas) {
        AppreciationsAnnuellesDefinirTable();
        ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, niveau, 0, "g\xE9n\xE9rale"));
        ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, service, "service"));
        // The creation leaves the new record current, so this is the ident of the service
        // appraisal. It is kept because a removal mark can later be reached by ident only.
        const uint32_t ident = AppreciationAnnuelleCourante().Ident;
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Connecte));
        FichierBaseDonnees.IdentReferenceFichier = [&](int emplacement) {
            EXPECT_EQ(emplacement, 48);
            // The counter is compared with the appraisal's ident. Eight appraisals at most are
            // created here, so with 10 the ident lies within the counter and the record counts as
            // the school's; with 0 it lies beyond, and the record was made in the file.
            return c.CompteurFichier;
        };
        NotesDonnees.RangerAppreciationsAnnuelles(eleve);
        connexion.QuitterModeEnseignant();
        EXPECT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, 0, 0)) << c.Nom << ": the general one stays";
        // True in every case: a mark is hidden from the search by key, although it still counts
        // among the table's records just below.
        EXPECT_FALSE(AppreciationAnnuelleChercher(eleve, niveau, meta, service)) << c.Nom;
        ASSERT_EQ(AppreciationsAnnuellesNombre(), c.Marque ? 2u : 1u) << c.Nom;
        if (c.Marque) {
            ASSERT_TRUE(UniteAppreciationsAnnuelles().TrouverParIdent(ident));
            EXPECT_EQ(AppreciationAnnuelleCourante().Genre, kGenreAppreciationRetiree);
        }
    }
}

// One record of the teacher's file. Its ident belongs to the file and matches none in the base:
// the base's appraisal is recognised by pupil, level, meta-subject and service.
struct ApaCasFusion {
    uint32_t Ident;
    uint8_t Genre;
    bool AvecMeta;
    bool ServiceDuProfesseur; // else another teacher's service
    const char* Texte;
};

// A teacher's file read back into the school's base.
TEST_F(AppreciationsAnnuelles_, FichierProfesseurFusionne) {
    essai::GardeCrochet garde(FichierBaseDonnees);
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Stands in for the table of idents and notes each pair announced by the load, first the
    // file's ident, then the base's.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        EXPECT_EQ(table, 51);
        paires.push_back({lu, base});
    };
    // The class is the same and the teacher is not, so only the service's teacher can set the two
    // services apart.
    const uint32_t autreService = ApaService(classe, 6);
    // Three appraisals are in the base before the file is read: one to be rewritten, one to be
    // removed and one that belongs to the other teacher and must come through untouched.
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, niveau, service, "Avant"));
    const uint32_t identAvant = AppreciationAnnuelleCourante().Ident;
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, service, "\xC0 retirer"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, niveau, autreService, "Pas \xE0 lui"));
    const ApaCasFusion cas[] = {
        {500, 0, false, true, "Apr\xE8s"},     // rewritten, its ident kept
        {501, 1, true, true, ""},              // removed in the file: removed here
        {502, 0, true, false, "Intrus"},       // another teacher's service: nothing
        {503, 1, false, false, ""},            // the same for a removal
        // A removal mark with nothing to remove here: it used to come back as an ordinary
        // appraisal; it is dropped.
        {504, 1, false, true, "Retir\xE9" "e"},
    };
    std::vector<uint8_t> octets;
    for (const ApaCasFusion& c : cas) {
        std::vector<uint8_t> r = essai::Disque(284)
                                     .U32(0, c.Ident)
                                     .Octet(4, c.Genre)
                                     .U32(8, ApaIdent(UniteEleves(), eleve))
                                     .U32(12, c.AvecMeta ? ApaIdent(UniteMetaMatieres(), meta) : 0)
                                     .U32(16, ApaIdent(UniteNiveaux(), c.Ident == 504 ? autreNiveau : niveau))
                                     .U32(20, ApaIdent(UniteServices(), c.ServiceDuProfesseur ? service : autreService))
                                     .Chaine(25, c.Texte);
        octets.insert(octets.end(), r.begin(), r.end());
    }
    // the file's teacher, connected as the reading of his file connects him
    essai::ProfesseursJusquA(5);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(5));
    // In transfer mode the load compares each record with those of the base instead of just adding
    // it. The teacher must already be connected, since his services decide which records are
    // taken.
    ModeTransfert = true;
    // The count is global and adds up over loads, so it is cleared to read this one alone.
    AppreciationsAnnuellesMarquesIgnorees = 0;
    FluxBaseMemoire flux(octets);
    AppreciationsAnnuellesCharger(flux, 5);
    ModeTransfert = false;
    connexion.QuitterModeEnseignant();

    // Three before, one removed by record 501 and none added: two are left.
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 2u);
    ASSERT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, 0, service));
    EXPECT_EQ(AppreciationAnnuelleCourante().Texte.Texte(), "Apr\xE8s");
    EXPECT_EQ(AppreciationAnnuelleCourante().Ident, identAvant);
    EXPECT_FALSE(AppreciationAnnuelleChercher(eleve, niveau, meta, service));
    ASSERT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, 0, autreService));
    EXPECT_EQ(AppreciationAnnuelleCourante().Texte.Texte(), "Pas \xE0 lui");
    EXPECT_FALSE(AppreciationAnnuelleChercher(eleve, autreNiveau, 0, service)) << "the mark is not made an appraisal";
    // Only record 504 counts as an ignored mark. Record 503 is a mark too, but it is turned away
    // earlier for its service.
    EXPECT_EQ(AppreciationsAnnuellesMarquesIgnorees, 1u);
    // The rewritten record is paired with the base's ident and the removed one with 0. The three
    // records left out give no pair at all.
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{500, identAvant}, {501, 0}}));
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);

    // A new appraisal of the file is created under an ident of the base.
    std::vector<uint8_t> nouvelle = essai::Disque(284)
                                        .U32(0, 900)
                                        .U32(8, ApaIdent(UniteEleves(), eleve))
                                        .U32(16, ApaIdent(UniteNiveaux(), autreNiveau))
                                        .U32(20, ApaIdent(UniteServices(), service))
                                        .Chaine(25, "Nouvelle");
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(5));
    ModeTransfert = true;
    FluxBaseMemoire flux2(nouvelle);
    AppreciationsAnnuellesCharger(flux2, 1);
    ModeTransfert = false;
    connexion.QuitterModeEnseignant();
    ASSERT_TRUE(AppreciationAnnuelleChercher(eleve, autreNiveau, 0, service));
    // Ident 900 is the file's. The base gives its own next ident, far lower, and the pair below
    // lets links to 900 be followed to it.
    EXPECT_LT(AppreciationAnnuelleCourante().Ident, 900u);
    EXPECT_EQ(paires.back(), std::make_pair(900u, AppreciationAnnuelleCourante().Ident));
}

// Moved only when the class goes from one level to another; a change from none or to none leaves
// the appraisals where they are.
struct ApaCasNiveau {
    const char* Nom;
    int Ancien, Nouveau; // 0 none, 1 the level, 2 the other level
    bool Deplacee;
};

TEST_F(AppreciationsAnnuelles_, NiveauDeLaClasseChange) {
    const ApaCasNiveau cas[] = {
        {"from none", 0, 2, false},
        {"to the other level", 1, 2, true},
        {"to none", 1, 0, false},
    };
    // This pupil has an appraisal of the same level and meta-subject but is not in the class, so
    // it shows that the change follows the class's pupils and not the level alone.
    const uint32_t horsClasse = ApaEleve("MARTIN");
    for (const ApaCasNiveau& c : cas) {
        AppreciationsAnnuellesDefinirTable();
        const auto n = [&](int k) { return k == 0 ? 0u : k == 1 ? niveau : autreNiveau; };
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        // Sets the old level while the table is still empty, so this first change has nothing to
        // move. The change under test comes after the two creations.
        ModifierNiveauClasse(n(c.Ancien));
        ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, 0, "de la classe"));
        ASSERT_TRUE(AppreciationsAnnuellesCreer(horsClasse, meta, niveau, 0, "d'ailleurs"));
        // The change of level acts on the current class, so the class is placed again after the
        // creations instead of relying on the position left by them.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ModifierNiveauClasse(n(c.Nouveau));
        EXPECT_EQ(AppreciationAnnuelleChercher(eleve, autreNiveau, meta, 0), c.Deplacee) << c.Nom;
        EXPECT_EQ(AppreciationAnnuelleChercher(eleve, niveau, meta, 0), !c.Deplacee) << c.Nom;
        EXPECT_TRUE(AppreciationAnnuelleChercher(horsClasse, niveau, meta, 0)) << c.Nom << ": a pupil of no such class";
    }
}

// A subject given another reference subject: the appraisals of its services follow it.
TEST_F(AppreciationsAnnuelles_, MetaMatiereDeLaMatiere) {
    // The fixture's service is of subject 1: this one comes second.
    ASSERT_TRUE(CreerMatiere("Dessin", "DES", meta, 0, false));
    ASSERT_TRUE(CreerMatiere("Fran\xE7" "ais", "FRA", meta, 0, false));
    const uint32_t matiere = NumeroCourant(UniteMatieres());
    const uint32_t duFrancais = ApaService(classe, 7);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), duFrancais));
    // ApaService gives every service subject 1, so this one is put under the new subject by
    // editing the current record; the edit counts only once the record is written back.
    ServiceCourant().Matiere = matiere;
    ASSERT_TRUE(StockageModifierRecord(UniteServices().Table()));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, duFrancais, "du fran\xE7" "ais"));
    // Same pupil, level and meta-subject, but a service of the other subject: it must keep its
    // meta-subject when only the second subject's changes.
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, service, "d'un autre service"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), matiere));
    ModifierMetaMatiereMatiere(autreMeta);
    EXPECT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, autreMeta, duFrancais));
    EXPECT_TRUE(AppreciationAnnuelleChercher(eleve, niveau, meta, service));
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// The history transfer carries a pupil's appraisals of a level into the other open base, matched
// there and without their service.
TEST_F(AppreciationsAnnuelles_, ReportDansLAutreBase) {
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, service, "au service"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, niveau, 0, "g\xE9n\xE9rale"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, autreNiveau, 0, "d'un autre niveau"));
    // The table functions act on the base whose number is current. The second base has no tables
    // yet, so they are defined before anything is created in it.
    NumeroBaseCourante = 1;
    DefinirTables();
    ASSERT_TRUE(NiveauxCreer("2DE", true));
    const uint32_t niveauAutreBase = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(MetaMatieresCreer("LET", "Lettres", 1));
    const uint32_t metaAutreBase = NumeroCourant(UniteMetaMatieres());
    const uint32_t eleveAutreBase = ApaEleve("DURAND");
    NumeroBaseCourante = 0;
    DonneesReportAppreciationAnnuelle d;
    d.Base = 1;
    // Record numbers mean nothing from one base to the other, so each link goes through a function
    // that gives the number over there, or 0 when there is no counterpart.
    d.Eleve = [&](uint32_t e) { return e == eleve ? eleveAutreBase : 0u; };
    d.Niveau = [&](uint32_t n) { return n == niveau ? niveauAutreBase : 0u; };
    d.MetaMatiere = [&](uint32_t m) { return m == meta ? metaAutreBase : 0u; };
    {
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        // The walk hands each appraisal of the current pupil to the transfer, with the matches as
        // its data. The level given keeps back the third appraisal, so two of the three travel.
        AppreciationsAnnuellesParcourirEleve(AppreciationAnnuelleReporter, &d, niveau);
    }
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 3u) << "this base keeps its own";
    NumeroBaseCourante = 1;
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 2u);
    // Found with service 0, although the appraisal had a service at the start: no function
    // translates services.
    ASSERT_TRUE(AppreciationAnnuelleChercher(eleveAutreBase, niveauAutreBase, metaAutreBase, 0));
    EXPECT_EQ(AppreciationAnnuelleCourante().Texte.Texte(), "au service");
    EXPECT_TRUE(AppreciationAnnuelleChercher(eleveAutreBase, niveauAutreBase, 0, 0));
    // The second base's tables are freed while it is still the current one; the base number then
    // goes back to 0, where TearDown expects the fixture's tables.
    LibererTables();
    NumeroBaseCourante = 0;
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

TEST_F(AppreciationsAnnuelles_, ExamenEleveSuppressionEtHistorique) {
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, 0, niveau, 0, "g\xE9n\xE9rale"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, meta, niveau, 0, "dans l'examen"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, autreMeta, niveau, 0, "hors de l'examen"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(eleve, autreMeta, niveau, service, "d'un service"));
    ASSERT_TRUE(CreerExamenScolaire("BREVET", "COLL", "Brevet des coll\xE8ges", ""));
    const uint32_t examen = NumeroCourant(UniteExamensScolaires());
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(meta, examen, 1, "101", kNoteUn, false, false));
    AppreciationsAnnuellesAdapterExamen(eleve, 0);
    AppreciationsAnnuellesAdapterExamen(eleve, 999);
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 4u) << "no exam, or one that does not exist: nothing";
    // The exam holds only the first meta-subject, so the appraisal of the other one goes. The
    // general one stays, and so does the one tied to a service, even though its meta-subject is
    // outside the exam: four become three.
    AppreciationsAnnuellesAdapterExamen(eleve, examen);
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 3u);
    EXPECT_FALSE(AppreciationAnnuelleChercher(eleve, niveau, autreMeta, 0));

    // A historical pupil's appraisals go once a base is read; then a deleted pupil takes his.
    const uint32_t ancien = ApaEleve("ANCIEN");
    ASSERT_TRUE(AppreciationsAnnuellesCreer(ancien, 0, niveau, 0, "autrefois"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), ancien));
    // The mark is put on the record directly and written back, so that nothing has reacted to it
    // before the check that follows a load.
    EleveCourant().Historique = 1;
    ASSERT_TRUE(StockageModifierRecord(UniteEleves().Table()));
    AppreciationsAnnuellesVerifierApresChargement();
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 3u);
    // Runs only the appraisals' step of a pupil's deletion, not the whole deletion: the three left
    // are all his, so none remain.
    ExecuterEtapeSuppressionEleve(CascadeEleve::AppreciationsAnnuelles, eleve);
    EXPECT_EQ(AppreciationsAnnuellesNombre(), 0u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

} // namespace
