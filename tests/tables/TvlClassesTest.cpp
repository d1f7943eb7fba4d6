/*
 * Exercises the table of school classes, from its file layouts to its screen lists. Records are
 * built byte by byte, loaded or decoded, and compared field by field; then come creation, field
 * changes, publication dates, network orders, walks, selections and deletion. Many operations act
 * on the table's current record, so a test creates or goes to a class and then calls the change.
 * Neighbouring tables, message boxes and the week's grid are global hooks that the fixture or a
 * test replaces. Events, questions and the journal are captured to see what a change set off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/EssaiHistorique.h"
#include "ComptesEssai.h"
#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlOrdresClasse.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

double DClasses(int a, int m, int j) { return EncoderDate(a, m, j); }

// The school year 2025-2026: trimesters from 1 September, 1 December and 2 March; semesters from
// 1 September and 26 January; the year ends on 4 July.
const double kF = DClasses(2025, 9, 1);
// Entries 0 to 2 are the trimesters' limits, 3 and 4 the semesters', and 5 is the last day of the
// school year, the same day as kF + 364. Scheme 1 takes its default report-card dates from the
// first three, scheme 2 from the next two.
const double kBornes[6] = {DClasses(2025, 12, 1), DClasses(2026, 3, 2), DClasses(2026, 7, 4), DClasses(2026, 1, 26), DClasses(2026, 7, 4), DClasses(2026, 8, 31)};

// Fixture with a fixed calendar, real levels and in-memory neighbours. googletest builds a new
// object for each test, so the hook guards below copy the globals before SetUp changes them and
// are destroyed after TearDown has run.
class Classes : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        UniteClasses().DefinirTable();
        // The real levels; the first stands for a level no class name gives.
        UniteNiveaux().DefinirTable();
        // The neighbours used here give a record the ident 1000 + its number, so a reference
        // written as 1002 in a file must come back as record 2. A loader that kept the ident
        // instead of looking up the number would show at once.
        NiveauxClasses = essai::VoisineReelleDecalee(".NIV");
        profs.Installer(ProfesseursClasses, ".PRO");
        examens.Installer(ExamensClasses, ".EXA");
        filieres.Installer(FilieresClasses, ".FIL");
        maquettes.Installer(MaquettesReleveClasses, ".MRQ");
        bulletins.Installer(MaquettesBulletinClasses, ".BUL");
        // The order fixes the record numbers that the tests use as literals: 1 for AUTRE, 2 for
        // the translated 6EME label, 3 for 3EME and 4 for 4EME. A level inserted in the middle
        // would shift them.
        for (const std::string& l : {std::string("AUTRE"), TraduireCle("TvlNiveau6EME"), std::string("3EME"), std::string("4EME")})
            EXPECT_TRUE(NiveauxCreer(l, true)) << l;
        // Martin is teacher 1 and Durand teacher 2, the numbers used in the tests; 99 serves as a
        // record that does not exist.
        profs.Ajouter("Martin");
        profs.Ajouter("Durand");
        examens.Ajouter("Brevet");
        filieres.Ajouter("G\xE9n\xE9rale");
        maquettes.Ajouter("Standard");
        bulletins.Ajouter("Bulletin");
        // The year's calendar, and a week of five open days.
        calendrierAvant = LireCalendrier();
        CalendrierBase c;
        c.PremierJour = kF;
        c.DernierJour = kF + 364;
        for (size_t i = 0; i < 6; ++i) c.Bornes[i] = kBornes[i];
        EcrireCalendrier(c);
        // The last two days of the week are closed, which is what moves a default date that
        // follows a Friday council to the Monday.
        FichierBaseTables.GrilleHeures = [] {
            GrilleLibelles g;
            g.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
            return g;
        };
    }
    // The neighbours and hooks the units install at start, put back after each test.
    essai::GardeCrochet<TableVoisine> niveaux_{NiveauxClasses}, profs_{ProfesseursClasses}, examens_{ExamensClasses},
        filieres_{FilieresClasses}, maquettes_{MaquettesReleveClasses}, bulletins_{MaquettesBulletinClasses};
    essai::GardeCrochet<std::function<GrilleLibelles()>> grille_{FichierBaseTables.GrilleHeures};
    // The ports of the folders not built yet (marks, guidance, results) that some tests stand in for.
    essai::GardeCrochet<NotesPourDonnees> notes_{NotesDonnees};
    essai::GardeCrochet<OrientationPourDonnees> orientation_{OrientationDonnees};
    essai::GardeCrochet<ResultatsPourDonnees> resultats_{ResultatsDonnees};
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    void TearDown() override {
        // The calendar has no guard, so the copy taken in SetUp goes back by hand. The template
        // list is a global that the 4.x load fills, and some tests open a teacher session; both
        // would otherwise carry over into the next test.
        EcrireCalendrier(calendrierAvant);
        MaquettesBulletinAConvertir.clear();
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    // A pupil of the class over the whole year, the pupils and their memberships defined at the
    // first one.
    uint32_t EleveDans(uint32_t classe) {
        // Defining a table empties it, so this is done once per test: a second call must still
        // find the pupils of the first, and the name ELEVE2 is derived from their count.
        if (!elevesDefinis) {
            for (TUniteTable* u : {&UniteEleves(), &UniteRelationsClasseEleve()}) u->DefinirTable();
            elevesDefinis = true;
        }
        TPositionSauvee position(UniteClasses().Table());
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter("ELEVE" + std::to_string(UniteEleves().Compter() + 1));
        EXPECT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        EXPECT_TRUE(CreerRelationClasseEleve(classe, eleve, kF, kF + 364));
        return eleve;
    }
    static uint32_t Niveau(const std::string& libelle) { return NiveauParLibelle(libelle); }
    static uint32_t Creer(const std::string& nom) {
        // A creation leaves the new class current. That gives its record number here, and lets a
        // test call a Modifier function right after Creer without going to the class.
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static Classe& Aller(uint32_t classe) {
        // Moves the table's current record. The changes that take no class number apply to the
        // class reached here, so a test that has worked on another class calls this again first.
        EXPECT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        return ClasseCourante();
    }
    // Loads one record written in the layout of the given base-file version.
    static Classe Lire(VersionFichier v, const essai::Octets& o) {
        // The loader chooses the layout from this global, so it is set before the load and cleared
        // after it. Redefining the table empties it, which lets one test load several files in
        // turn and still count one class.
        VersionFichierLu = v;
        UniteClasses().DefinirTable();
        FluxBaseMemoire flux(o.Vecteur());
        ClassesCharger(flux, 1);
        EXPECT_EQ(ClassesCompter(), 1u);
        StockageAllerAuPremier(UniteClasses().Table(), 1);
        VersionFichierLu = VersionFichier{};
        // Returned by value: the next Lire redefines the table, but a record already read is the
        // caller's own copy.
        return ClasseCourante();
    }
    // Decodes a per-table record of the layout of that size read since that version.
    static Classe LireTable(VersionFichier depuis, const essai::Octets& o, uint8_t operation, const Classe* avant = nullptr) {
        // Decoding starts from zeros, or from avant when a record is given, so a field that
        // neither the layout nor the decoder sets keeps its earlier value. The flags checked after
        // a modification rely on this.
        Classe r{};
        if (avant) r = *avant;
        // Two layouts can share a size, as the 184 bytes since 7.0 and since 9.0 do, so both
        // version fields and the size must match. OperationDecodee is set before the decoder runs
        // because a creation and a modification give different flags. With no match the test fails
        // and the starting record is returned.
        for (const DispositionDisque& d : UniteClasses().Description().Dispositions)
            if (d.Depuis.Majeure == depuis.Majeure && d.Depuis.Revision == depuis.Revision && d.Taille == o.Vecteur().size()) {
                OperationDecodee = operation;
                d.Decoder(o.Donnees(), &r, UniteClasses().Description());
                return r;
            }
        ADD_FAILURE() << "no layout";
        return r;
    }
    essai::TableMemoire profs, examens, filieres, maquettes, bulletins;
    bool elevesDefinis = false;
    CalendrierBase calendrierAvant;
    essai::ConnexionDonnees connexion;
};

// Reference record of the base file. Byte 4 is the extraction flag, byte 5 the active flag, the
// name takes 6 to 36 and the scheme is at 37. The dates are small distinct numbers rather than
// real days: the sixth orientation date sits at 96 + 8 * 5 = 136 and holds 16, so a shifted offset
// shows up as a wrong value.
essai::Octets Base184(uint8_t historique = 0) {
    essai::Octets o(184);
    o.U32(0, 7).U8(4, 0).U8(5, 1).Texte(6, "3A").U8(37, 2).U32(40, 1002).U32(44, 1001).U32(48, 1002).U8(52, 1).U8(53, 1);
    o.Double(56, 100).Double(64, 200).Double(72, 300).U8(80, historique).U32(84, 1001).U32(88, 1001);
    for (int i = 0; i < 6; ++i) o.Double(96 + 8 * i, 11 + i);
    o.U8(144, 1).U8(146, 1).Double(152, 21).Double(160, 22).Double(168, 23).U8(177, 1).U8(178, 1).U32(180, 1001);
    return o;
}

// References come back as record numbers, flags and dates from their own offsets. Byte 176 is left
// at 0 while 177 and 178 are 1, so the first publication switch can be told from the other two.
TEST_F(Classes, FichierDeBase184) {
    const Classe r = Lire({9, 0, 1, 6}, Base184());
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.Nom.Texte(), "3A");
    EXPECT_EQ(r.GenreNotation, 2);
    EXPECT_EQ(r.Niveau, 2u);
    EXPECT_EQ(r.ProfPrincipal, 1u);
    EXPECT_EQ(r.ProfPrincipal2, 2u);
    EXPECT_EQ(r.BulletinPersonnalise, 1);
    EXPECT_EQ(r.RelevePersonnalise, 1);
    EXPECT_EQ(r.DatesConseil[2], 300);
    EXPECT_EQ(r.ExamenScolaire, 1u);
    EXPECT_EQ(r.Filiere, 1u) << "the stream travels in the base file";
    EXPECT_EQ(r.DatesSaisieOrientations[5], 16);
    EXPECT_EQ(r.PublierSaisieOrientations[2], 1);
    EXPECT_EQ(r.DatesBulletins[1], 22);
    EXPECT_EQ(r.PublierBulletins[0], 0);
    EXPECT_EQ(r.MaquetteReleve, 1u);
    EXPECT_EQ(r.Extraite, 0);
    EXPECT_EQ(r.Active, 1);
    // Written back byte for byte.
    FluxBaseMemoire sortie;
    // The loaded record is still in the table. Saving turns its record numbers back into idents, 2
    // into 1002 for the level, so equality covers both directions of the lookup.
    ClassesEnregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), Base184().Vecteur());

    // A 7.x file: the customised transcript and the template are not read yet.
    const Classe ancien = Lire({8, 5, 0, 0}, Base184());
    EXPECT_EQ(ancien.RelevePersonnalise, 0);
    EXPECT_EQ(ancien.MaquetteReleve, 0u);
    EXPECT_EQ(ancien.DatesBulletins[2], 23);
    // A historical class is inactive; in teacher mode it is not extracted either.
    ProfesseursDefinirTable();
    essai::ProfesseursJusquA(1);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    const Classe historique = Lire({9, 0, 1, 6}, essai::Octets(Base184(1)).U8(4, 1));
    // The bytes say active at 5 and extracted at 4 for this class. The history flag at 80
    // overrides the first, and in a teacher session the second as well.
    EXPECT_EQ(historique.Active, 0);
    EXPECT_EQ(historique.Extraite, 0);
    // A reference to a record that does not exist reads as none.
    const Classe perdu = Lire({9, 0, 1, 6}, essai::Octets(Base184()).U32(40, 1009).U32(88, 77));
    // 1009 would be level 9, which does not exist, and no stream has ident 77. Both lookups give
    // 0, the value for no reference, and the load goes on.
    EXPECT_EQ(perdu.Niveau, 0u);
    EXPECT_EQ(perdu.Filiere, 0u);
}

// Goes back through the older base-file layouts, newest first. They differ in size and in where
// the references sit, so a value expected from one offset also proves that the layout of that
// version was chosen.
TEST_F(Classes, FichiersDeBaseAnciens) {
    // 6.x: 168 bytes, a 16-character name.
    essai::Octets o168(168);
    // The shorter name ends at 22, so the scheme is at 23 and the references start at 24. The
    // stream is not read from this layout, hence Filiere 0 below.
    o168.U32(0, 5).U8(4, 1).U8(5, 1).Texte(6, "6B").U8(23, 1).U32(24, 1001).U32(28, 1001).U32(32, 1002).U8(36, 1);
    o168.Double(40, 45000).U8(64, 0).U32(68, 1001).Double(136, 31).Double(144, 32).Double(152, 33).U8(160, 1).U8(161, 1);
    Classe r = Lire({6, 2, 0, 0}, o168);
    EXPECT_EQ(r.Nom.Texte(), "6B");
    EXPECT_EQ(r.Niveau, 1u);
    EXPECT_EQ(r.ProfPrincipal2, 2u);
    EXPECT_EQ(r.BulletinPersonnalise, 1);
    EXPECT_EQ(r.DatesConseil[0], 45000);
    EXPECT_EQ(r.ExamenScolaire, 1u);
    EXPECT_EQ(r.DatesBulletins[2], 33);
    EXPECT_EQ(r.PublierBulletins[2], 0);
    EXPECT_EQ(r.Filiere, 0u);

    // 5.0.1 to 6.0: 80 bytes; the report-card dates are the defaults of the scheme.
    struct Cas {
        // Later columns serve later periods: trimesters use the three columns, semesters the
        // second and third, the yearly scheme the third alone. An unused column has date 0 and
        // switch 0.
        uint8_t Genre;
        double Dates[3];
        uint8_t Publier[3];
    } cas[] = {{1, {kBornes[0], kBornes[1], kBornes[2]}, {1, 1, 1}},
               {2, {0, kBornes[3], kBornes[4]}, {0, 1, 1}},
               {3, {0, 0, kF + 364}, {0, 0, 1}}};
    for (const Cas& c : cas) {
        essai::Octets o80(80);
        // A second main teacher has no place here: 28 holds the teacher, and 32, where the
        // 168-byte layout keeps the second one, is the customised report card.
        o80.U32(0, 3).U8(4, 1).U8(5, 1).Texte(6, "5C").U8(23, c.Genre).U32(24, 1001).U32(28, 1002).U8(32, 1).U32(68, 1001);
        r = Lire({5, 0, 1, 0}, o80);
        EXPECT_EQ(r.ProfPrincipal, 2u);
        EXPECT_EQ(r.BulletinPersonnalise, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.DatesBulletins[i], c.Dates[i]) << int(c.Genre) << " column " << i + 1;
            EXPECT_EQ(r.PublierBulletins[i], c.Publier[i]) << int(c.Genre) << " column " << i + 1;
        }
        // 5.0.0: the same 72 first bytes, no report-card dates.
        r = Lire({5, 0, 0, 0}, essai::Octets(72).U32(0, 3).Texte(6, "5C").U8(23, c.Genre).U32(24, 1001));
        // The default dates come with the 80-byte layout, so the same class read from 72 bytes has
        // 0 whatever its scheme.
        EXPECT_EQ(r.Niveau, 1u);
        EXPECT_EQ(r.DatesBulletins[1], 0);
        EXPECT_EQ(r.PublierBulletins[2], 0);
    }

    // 4.x: 72 bytes, the report-card template at 24 goes to the period links' list.
    essai::Octets o72(72);
    // With the template at 24, the level and the teacher sit four bytes later than in the newer
    // layouts: 1003 at 28 is level 3 and 1001 at 32 is teacher 1.
    o72.U32(0, 9).U8(4, 1).U8(5, 1).Texte(6, "4A").U8(23, 1).U32(24, 1001).U32(28, 1003).U32(32, 1001).U8(36, 1);
    o72.Double(48, 44000).U8(64, 1).U32(68, 1001);
    r = Lire({4, 1, 0, 0}, o72);
    EXPECT_EQ(r.Niveau, 3u);
    EXPECT_EQ(r.ProfPrincipal, 1u);
    EXPECT_EQ(r.DatesConseil[1], 44000);
    EXPECT_EQ(r.Historique, 1);
    EXPECT_EQ(r.Active, 0);
    EXPECT_EQ(r.ExamenScolaire, 1u);
    // The template does not go into the class record: ident 1001 is turned into record 1 and put
    // in this list.
    EXPECT_EQ(MaquettesBulletinAConvertir, std::vector<uint32_t>{1});
    // 1.0.5 to 4.0: 64 bytes, no history and no exam.
    r = Lire({3, 0, 0, 0}, essai::Octets(64).U32(0, 9).Texte(6, "4A").U8(23, 3).U32(28, 1001).Double(56, 43000));
    EXPECT_EQ(r.GenreNotation, 3);
    EXPECT_EQ(r.Niveau, 1u);
    EXPECT_EQ(r.DatesConseil[2], 43000);
    // Byte 5 was left at 0, so this value does not come from the file: the class is active because
    // it is not historical. The 4.x record above is the reverse case, byte 5 at 1 and Active 0.
    EXPECT_EQ(r.Active, 1);
    // 1.0.4: the name one byte earlier, no Active byte; before it, 40 bytes without council dates.
    essai::Octets o64(64);
    // Without the active byte the name starts at 5 and the scheme falls at 22, while the level and
    // the teacher keep the places they have in the 64-byte layout that follows it, 28 and 32.
    o64.U32(0, 2).U8(4, 1).Texte(5, "2NDE1").U8(22, 1).U32(28, 1002).U32(32, 1002).U8(36, 1).Double(40, 42000);
    r = Lire({1, 0, 4, 0}, o64);
    EXPECT_EQ(r.Nom.Texte(), "2NDE1");
    EXPECT_EQ(r.Niveau, 2u);
    EXPECT_EQ(r.ProfPrincipal, 2u);
    EXPECT_EQ(r.DatesConseil[0], 42000);
    // A 40-byte record stops where the council dates would begin, so they stay at 0.
    r = Lire({1, 0, 3, 0}, essai::Octets(40).U32(0, 2).U8(4, 1).Texte(5, "2NDE1").U8(22, 2).U32(28, 1002));
    EXPECT_EQ(r.GenreNotation, 2);
    EXPECT_EQ(r.Niveau, 2u);
    EXPECT_EQ(r.Active, 1);
    EXPECT_EQ(r.DatesConseil[0], 0);
}

// Per-table files: no Extraite, ExportTerminale nor Active; older layouts through a conversion.
TEST_F(Classes, FichierParTable) {
    // With the extraction and active flags absent, the name starts two bytes earlier than in the
    // base file and the level moves from 40 to 36. From 56 on the offsets are those of Base184:
    // the sixth orientation date is again at 136 and the stream at 88.
    essai::Octets courant(184);
    courant.U32(0, 7).Texte(4, "3A").U8(35, 2).U32(36, 1002).U32(40, 1001).U32(44, 1002).U8(48, 1).U8(49, 1);
    courant.Double(56, 100).U8(80, 0).U32(84, 1001).U32(88, 1001).Double(136, 16).U8(146, 1).Double(168, 23).U8(177, 1);
    courant.U32(180, 1001);
    Classe r = LireTable({9, 0, 0, 0}, courant, kOperationCreation);
    EXPECT_EQ(r.Nom.Texte(), "3A");
    EXPECT_EQ(r.Niveau, 2u);
    EXPECT_EQ(r.ProfPrincipal2, 2u);
    EXPECT_EQ(r.RelevePersonnalise, 1);
    EXPECT_EQ(r.Filiere, 1u);
    EXPECT_EQ(r.DatesSaisieOrientations[5], 16);
    EXPECT_EQ(r.PublierSaisieOrientations[2], 1);
    EXPECT_EQ(r.DatesBulletins[2], 23);
    EXPECT_EQ(r.MaquetteReleve, 1u);
    // These two flags are not in the file, so the decoder supplies them: a class created by
    // another user starts extracted and active here.
    EXPECT_EQ(r.Extraite, 1);
    EXPECT_EQ(r.Active, 1);
    // Written back: the same bytes.
    std::vector<uint8_t> disque(184);
    UniteClasses().ConvertirVersDisque(&r, disque.data(), 0, kOperationModification);
    EXPECT_EQ(disque, courant.Vecteur());
    // Another user's change keeps this user's own flags.
    Classe avant{};
    // The starting flags are the opposite of what a creation gives for the extraction, so a
    // decoder that set it again on a modification would be noticed.
    avant.Extraite = 0;
    avant.ExportTerminale = 1;
    r = LireTable({9, 0, 0, 0}, courant, kOperationModification, &avant);
    EXPECT_EQ(r.Extraite, 0);
    EXPECT_EQ(r.ExportTerminale, 1);
    r = LireTable({7, 0, 0, 0}, courant, kOperationCreation);
    // The same 184 bytes are decoded under the 7.0 layout. Byte 49 and the ident at 180 hold
    // values but are not read, while the stream at 88 is.
    EXPECT_EQ(r.RelevePersonnalise, 0);
    EXPECT_EQ(r.MaquetteReleve, 0u);
    EXPECT_EQ(r.Filiere, 1u);

    essai::Octets o168(168);
    // Byte 32, the customised report card of the 80-byte layout, is 1 here while byte 36 is 0, so
    // reading the wrong one gives 1. The stream is at 72 in both layouts.
    o168.U32(0, 4).Texte(4, "1S").U8(21, 1).U32(24, 1001).U32(28, 1002).U8(32, 1).U8(36, 0).U32(72, 1001);
    r = LireTable({6, 0, 0, 0}, o168, kOperationCreation);
    EXPECT_EQ(r.BulletinPersonnalise, 0) << "read at 36 in this layout";
    EXPECT_EQ(r.Filiere, 1u);
    EXPECT_EQ(r.DatesBulletins[0], kBornes[0]);
    r = LireTable({5, 0, 1, 0}, essai::Octets(80).U32(0, 4).Texte(4, "1S").U8(21, 2).U8(32, 1).U32(72, 1001), kOperationCreation);
    EXPECT_EQ(r.BulletinPersonnalise, 1);
    EXPECT_EQ(r.Filiere, 1u);
    EXPECT_EQ(r.DatesBulletins[0], 0);
    // Scheme 2 takes the semester defaults: 0 in the first column and 26 January in the second.
    EXPECT_EQ(r.DatesBulletins[1], kBornes[3]);
    r = LireTable({0, 0, 0, 0}, essai::Octets(72).U32(0, 4).Texte(4, "1S").U8(21, 1).U32(24, 1002).U32(64, 1).U32(68, 1001),
                  kOperationCreation);
    EXPECT_EQ(r.Niveau, 2u);
    EXPECT_EQ(r.Historique, 1);
    EXPECT_EQ(r.ExamenScolaire, 1u);
    // The record ends at byte 72, just where the two layouts above keep the stream, so there is
    // none to read.
    EXPECT_EQ(r.Filiere, 0u);
}

// The stream used to be lost by every copy of the base: it now travels at the per-table file's place.
TEST_F(Classes, LaFiliereSurvitAuFichierDeBase) {
    const uint32_t c = Creer("TS1");
    ASSERT_TRUE(ModifierFiliereClasse(1));
    FluxBaseMemoire flux;
    ClassesEnregistrer(flux, nullptr);
    ASSERT_EQ(flux.Octets().size(), 184u);
    EXPECT_EQ(LireU32(flux.Octets().data() + 88), 1001u);
    // Empties the table before the reload, so the stream found at the end can have come only from
    // the ident 1001 saved at 88.
    UniteClasses().DefinirTable();
    flux.Rembobiner();
    ClassesCharger(flux, 1);
    EXPECT_EQ(Aller(c).Filiere, 1u);
}

TEST_F(Classes, NomsEnDoubleRefusesAuChargement) {
    essai::Octets a = Base184(), b = Base184();
    // The idents 7 and 8 differ; the names 3A and 3a clash because case is ignored. The load
    // throws instead of dropping the second record, and the message names the table, so the faulty
    // file can be identified.
    b.U32(0, 8).Texte(6, "3a");
    std::vector<uint8_t> octets = a.Vecteur();
    octets.insert(octets.end(), b.Vecteur().begin(), b.Vecteur().end());
    FluxBaseMemoire flux(octets);
    try {
        ClassesCharger(flux, 2);
        FAIL() << "the load must fail";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("Table .CLA : enregistrement refus\xE9"), std::string::npos) << e.what();
    }
}

TEST_F(Classes, FusionSansCreationEtRealignement) {
    const uint32_t b3 = Creer("3B");
    ModifierGenreNotationClasse(2);
    Creer("3C");
    std::vector<std::tuple<int, uint32_t, uint32_t>> paires;
    // Collects table number, ident read and ident in this base. The merge reports both classes of
    // the file: 50 is matched by name to 3B's ident, while 51 gets 0 because no class here is
    // called 3X.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) { paires.emplace_back(t, lu, base); };
    std::vector<std::pair<uint8_t, uint8_t>> genres;
    EvenementsDe(".CLA").AbonnerModification("essai", ChampModifie::GenreClasse, [&](uint32_t, const Modification& m) {
        genres.emplace_back(static_cast<uint8_t>(std::get<uint32_t>(m.Ancien)), static_cast<uint8_t>(std::get<uint32_t>(m.Nouveau)));
    });
    // Set before the preparation and the load. An ordinary load creates the records it reads,
    // whereas in this mode the file's classes are matched by name with those already present.
    ModeTransfert = true;
    ClassesPreparerChargement();
    essai::Octets b(Base184()), x(Base184());
    // The name 3b finds 3B in spite of the case, and the record brings scheme 1 against scheme 2
    // in this base, so the two sources can be told apart afterwards.
    b.U32(0, 50).Texte(6, "3b").U8(37, 1);
    x.U32(0, 51).Texte(6, "3X");
    std::vector<uint8_t> octets = b.Vecteur();
    octets.insert(octets.end(), x.Vecteur().begin(), x.Vecteur().end());
    FluxBaseMemoire flux(octets);
    ClassesCharger(flux, 2);
    EXPECT_EQ(ClassesCompter(), 2u) << "no class is created by a merge";
    ASSERT_EQ(paires.size(), 2u);
    EXPECT_EQ(paires[0], std::make_tuple(12, 50u, Aller(b3).Ident));
    EXPECT_EQ(paires[1], std::make_tuple(12, 51u, 0u));
    // Raised by the time the load ends and acted on by ClassesTerminerChargement, which announces
    // a change from scheme 2 to scheme 2 for 3B so that its subscribers run again. 3C, in scheme
    // 1, gives no event.
    EXPECT_TRUE(RealignementClasses);
    ClassesTerminerChargement();
    EXPECT_EQ(Aller(b3).GenreNotation, 2) << "the class of this base keeps its scheme";
    ASSERT_EQ(genres.size(), 1u);
    EXPECT_EQ(genres[0], std::make_pair(uint8_t(2), uint8_t(2))) << "the semester cascade runs again";
    ModeTransfert = false;
}

TEST_F(Classes, NiveauxReparesParLeNomAvantQuatre) {
    ASSERT_TRUE(NiveauxCreer("5EME", true));
    const uint32_t cinq = Niveau("5EME"), sixieme = Niveau(TraduireCle("TvlNiveau6EME"));
    // X1's name gives no standard level: it follows the others.
    const uint32_t a = Creer("6A"), b = Creer("6B"), c = Creer("X1");
    // The three classes are put in 5EME although two of their names call for 6EME, which is the
    // state that the end of the load has to repair.
    for (uint32_t k : {a, b, c}) {
        Aller(k);
        ModifierNiveauClasse(cinq);
    }
    std::vector<std::pair<uint32_t, uint32_t>> orientations;
    OrientationDonnees.MettreAJourOrientationsNiveau = [&](uint32_t ancien, uint32_t n) { orientations.emplace_back(ancien, n); };
    // A version below 4 makes the end of the load work out levels from the class names. 6A gives
    // 6EME, and the change applies to the whole former level, so 6B and X1 move with it and the
    // guidance update is called once, not three times.
    VersionFichierLu = {3, 5, 0, 0};
    ClassesTerminerChargement();
    VersionFichierLu = VersionFichier{};
    EXPECT_EQ(Aller(a).Niveau, sixieme);
    EXPECT_EQ(Aller(b).Niveau, sixieme);
    EXPECT_EQ(Aller(c).Niveau, sixieme) << "every class of the former level moves";
    EXPECT_EQ(orientations, (std::vector<std::pair<uint32_t, uint32_t>>{{cinq, sixieme}})) << "from the former level";
}

// ---------------------------------------------------------------- creation and field changes

TEST_F(Classes, CreationEtNiveauParLeNom) {
    // The default class is the one with an empty name. Here it is created first and so takes ident
    // 1, which other tests use to find it.
    ClassesCreerParDefaut();
    EXPECT_EQ(ClassesCompter(), 1u);
    EXPECT_TRUE(ClasseEstParDefaut());
    EXPECT_EQ(ClasseCourante().Niveau, 0u) << "the default class takes no level from its empty name";
    EXPECT_EQ(ClasseCourante().Ident, 1u);
    const uint32_t niveauxAvant = NiveauxCompter();
    const std::string sixieme = TraduireCle("TvlNiveau6EME");
    struct Cas {
        const char* Nom;
        const char* Niveau;
    } cas[] = {{"6A", sixieme.c_str()}, {"z1", "Z"}, {"Z2", "Z"}};
    // 6A finds a level made in SetUp. z1 matches none, so its leading letter, put in capitals,
    // becomes a new level, which Z2 then finds instead of creating a second one.
    for (const Cas& c : cas) {
        const uint32_t k = Creer(c.Nom);
        EXPECT_EQ(LibelleNiveau(Aller(k).Niveau), c.Niveau) << c.Nom;
        EXPECT_EQ(ClasseCourante().GenreNotation, 1);
        EXPECT_EQ(ClasseCourante().Extraite, 1);
        EXPECT_EQ(ClasseCourante().DatesBulletins[0], kBornes[0]);
    }
    EXPECT_EQ(NiveauxCompter(), niveauxAvant + 1) << "one level Z created, then found";
    EXPECT_FALSE(CreerClasse("6a")) << "names are unique without regard to case";
    // The default class and the three of the loop make 4. Had the refused 6a kept its number, the
    // counter would be at 5.
    EXPECT_EQ(UniteClasses().Compteur(), 4u) << "the refused creation gave its ident back";
    const std::string longue(40, 'x');
    // The name is cut, not refused: 40 characters go in and 30 are kept, the room that the file
    // layout has for it.
    EXPECT_EQ(Aller(Creer(longue)).Nom.Texte(), longue.substr(0, 30));
}

TEST_F(Classes, ClasseHistoriqueRevivee) {
    essai::Journal journal;
    essai::Journal::Observee = &UniteClasses();
    std::vector<uint32_t> creees;
    EvenementsDe(".CLA").AbonnerCreation("essai", [&](uint32_t c) { creees.push_back(c); });
    const uint32_t k = Creer("4B");
    ASSERT_TRUE(ClasseRendreHistorique());
    EXPECT_EQ(ClasseCourante().Extraite, 0);
    const std::string avant = journal.Texte();
    // Creating a class under the name of a historical one brings that record back: same record
    // number, history flag cleared, extracted again, and no second class in the table.
    EXPECT_TRUE(CreerClasse("4b"));
    EXPECT_EQ(ClassesCompter(), 1u);
    EXPECT_EQ(Aller(k).Historique, 0);
    EXPECT_EQ(ClasseCourante().Extraite, 1);
    EXPECT_EQ(creees, (std::vector<uint32_t>{k, k}));
    // The first creation is already in the journal, so only the text added since avant is
    // searched: S0 marks a creation and S1 a modification. Subscribers, however, are told of a
    // creation both times, with the same record number.
    const std::string apres = journal.Texte().substr(avant.size());
    EXPECT_EQ(apres.find("S0/"), std::string::npos) << "no creation journalled: " << apres;
    EXPECT_NE(apres.find("S1/"), std::string::npos) << apres;
}

TEST_F(Classes, RenommageSurUneClasseHistorique) {
    const uint32_t historique = Creer("5C");
    ClasseRendreHistorique();
    const uint32_t k = Creer("5B");
    std::vector<uint32_t> supprimees;
    // A line of multi-year history that points at the historical class. It is read again after the
    // rename to see which class owns it.
    const uint32_t ligne = essai::LigneHistoriqueDe(2005, 0, 0, historique);
    EvenementsDe(".CLA").AbonnerSuppression("essai", [&](uint32_t c) { supprimees.push_back(c); });
    Aller(k);
    // Taking the name of a historical class absorbs that class: its history lines pass to the
    // renamed one and its record is deleted, which leaves one class where there were two.
    EXPECT_TRUE(ModifierNomClasse("5C"));
    EXPECT_EQ(Aller(k).Nom.Texte(), "5C");
    EXPECT_EQ(ClassesCompter(), 1u);
    EXPECT_EQ(essai::LireLigneHistorique(ligne).Classe, k) << "the historical class's history came over";
    EXPECT_EQ(supprimees, std::vector<uint32_t>{historique});
    // A current homonym refuses the rename and changes nothing.
    const uint32_t autre = Creer("5D");
    Aller(autre);
    EXPECT_FALSE(ModifierNomClasse("5c"));
    EXPECT_EQ(Aller(autre).Nom.Texte(), "5D");
}

TEST_F(Classes, ReferencesManquantesSansCrochet) {
    const uint32_t k = Creer("3A");
    essai::Journal journal;
    Aller(k);
    // No neighbour has a record 99. The reference is checked before a change is opened, as the
    // empty journal and the command depth of 0 show; a bracket left open by a refusal would
    // enclose the commands that follow.
    EXPECT_FALSE(ModifierNiveauClasse(99));
    EXPECT_FALSE(ModifierProfPrincipalClasse(99));
    EXPECT_FALSE(ModifierProfPrincipal2Classe(99));
    EXPECT_FALSE(ModifierExamenScolaireClasse(99));
    EXPECT_FALSE(ModifierFiliereClasse(99));
    EXPECT_EQ(journal.Texte(), "") << "no bracket was opened";
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    // Writing the value already held also returns false, so a caller cannot take false to mean
    // that the record is missing.
    EXPECT_FALSE(ModifierFiliereClasse(0)) << "the current stream";
    ASSERT_EQ(ClasseCourante().Niveau, 3u) << "3A takes 3EME by its name";
    EXPECT_FALSE(ModifierNiveauClasse(3)) << "the class's own level";
    EXPECT_TRUE(ModifierNiveauClasse(4));
    EXPECT_EQ(ClasseCourante().Niveau, 4u);
    EXPECT_NE(journal.Texte(), "") << "the change went through the journal";
}

TEST_F(Classes, ProfesseursPrincipaux) {
    Creer("3A");
    // A second teacher without a first is moved up to first place: the pair 0, 2 is stored as 2,
    // 0.
    ModifierProfsPrincipauxClasse(0, 2);
    EXPECT_EQ(ClasseCourante().ProfPrincipal, 2u);
    EXPECT_EQ(ClasseCourante().ProfPrincipal2, 0u);
    ModifierProfsPrincipauxClasse(1, 2);
    EXPECT_EQ(ClasseCourante().ProfPrincipal, 1u);
    EXPECT_EQ(ClasseCourante().ProfPrincipal2, 2u);
    Creer("3B");
    ModifierProfPrincipal2Classe(1);
    // Teacher 1 is found in 3A and in 3B, teacher 2 in 3A as its second teacher, so both places
    // count. The set filled below must agree with the count of 2.
    EXPECT_EQ(ProfesseurCompterClassesPrincipales(1), 2u);
    EXPECT_EQ(ProfesseurCompterClassesPrincipales(2), 1u);
    LongSet s{};
    LongSetInitialiser(s);
    ProfesseurAjouterClassesPrincipales(1, s);
    EXPECT_EQ(s.Nombre, 2u);
    LongSetLiberer(s);
}

TEST_F(Classes, ChangementsDeNiveauEnCascade) {
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> cascades;
    EvenementsDe(".CLA").AbonnerModification("essai", ChampModifie::NiveauClasse, [&](uint32_t c, const Modification& m) {
        cascades.emplace_back(c, std::get<uint32_t>(m.Ancien), std::get<uint32_t>(m.Nouveau));
    });
    const uint32_t a = Creer("6A"), b = Creer("6B");
    // Drops whatever the two creations reported, so that the counts below concern the explicit
    // changes of level alone.
    cascades.clear();
    // Two pupils of 6A with a guidance wish each.
    UniteOrientationsEleve().DefinirTable();
    for (uint32_t e : {EleveDans(a), EleveDans(a)}) ASSERT_TRUE(CreerOrientationEleve(e, 1, 1, 2));
    ASSERT_EQ(UniteOrientationsEleve().Compter(), 2u);
    LongSet s{};
    LongSetInitialiser(s);
    // An empty set changes nothing and raises no event, even when a guidance range is given.
    ModifierNiveauClassesDuTableau(s, 3, 1, 2);
    EXPECT_TRUE(cascades.empty());
    LongSetAjouter(a, s);
    LongSetAjouter(b, s);
    // There is no class 77. The call passes over it and removes it from the set, which comes back
    // with 6A and 6B, and two events are raised.
    LongSetAjouter(77, s);
    ModifierNiveauClassesDuTableau(s, 3, 0, 0);
    EXPECT_EQ(UniteOrientationsEleve().Compter(), 2u) << "begin 0: no guidance touched";
    EXPECT_EQ(s.Nombre, 2u) << "a missing class does not come back";
    EXPECT_EQ(cascades.size(), 2u);
    // The confirmation: one class with a level, the question naming it; cancel changes nothing.
    std::string question;
    // The message box is replaced by a fixed answer: 4 refuses and 6 accepts. Starting with 4
    // shows that the question comes before the change.
    int reponse = 4;
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        question = t;
        return reponse;
    };
    // Gives the confirmed change a real guidance period. With 0 and 0 above the wishes were left
    // alone; with these dates the two wishes of 6A's pupils are removed along with the change of
    // level.
    OrientationDonnees.DatesOrientation = [](double& d, double& f) {
        d = kF;
        f = kF + 364;
    };
    LongSetVider(s);
    LongSetAjouter(a, s);
    EXPECT_FALSE(ConfirmerModifierNiveauClasses(4, s));
    EXPECT_NE(question.find(" 6A,"), std::string::npos) << question;
    EXPECT_EQ(Aller(a).Niveau, 3u);
    reponse = 6;
    EXPECT_TRUE(ConfirmerModifierNiveauClasses(4, s));
    EXPECT_EQ(Aller(a).Niveau, 4u);
    EXPECT_EQ(UniteOrientationsEleve().Compter(), 0u) << "the guidance wishes of 6A's pupils go";
    LongSetLiberer(s);
}

TEST_F(Classes, ExportTerminaleSansJournal) {
    const uint32_t k = Creer("TS2");
    std::vector<uint32_t> eleves;
    for (int i = 0; i < 25; ++i) eleves.push_back(EleveDans(k));
    const uint32_t ailleurs = EleveDans(Creer("TS3"));
    essai::Journal journal;
    Aller(k);
    // The flag is passed on to the 25 pupils of the class without a journal entry, either for the
    // class or for them.
    EXPECT_TRUE(ModifierExportTerminaleClasse(true));
    // Goes to the pupil's record before reading the flag, so a pupil who cannot be found counts as
    // not exported. It moves the pupils' current record, not that of the classes.
    const auto exporte = [](uint32_t e) {
        return StockageAllerAuRecord(UniteEleves().Table(), e) && EleveCourant().ExportTerminale != 0;
    };
    EXPECT_EQ(std::count_if(eleves.begin(), eleves.end(), exporte), 25);
    EXPECT_FALSE(exporte(ailleurs)) << "another class's pupil";
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(ClassesCompterExportTerminale(), 1u);
}

TEST_F(Classes, GenreNotationEtDatesDeBulletin) {
    std::vector<std::pair<uint8_t, uint8_t>> genres;
    EvenementsDe(".CLA").AbonnerModification("essai", ChampModifie::GenreClasse, [&](uint32_t, const Modification& m) {
        genres.emplace_back(static_cast<uint8_t>(std::get<uint32_t>(m.Ancien)), static_cast<uint8_t>(std::get<uint32_t>(m.Nouveau)));
    });
    ClassesCreerParDefaut();
    const uint32_t k = Creer("2A");
    // Column 2 still has its trimester default; column 3 a date chosen and published.
    ASSERT_TRUE(ModifierDatesBulletinsClasse(1 << 3, DClasses(2026, 2, 12)));
    // Going from scheme 1 to scheme 2, the first column has no period and is cleared. The second
    // still held 2 March, its old default, and takes 26 January. The third differs from its old
    // default and is kept.
    ASSERT_TRUE(ModifierGenreNotationClasse(2));
    const Classe& r = Aller(k);
    EXPECT_EQ(r.DatesBulletins[0], 0);
    EXPECT_EQ(r.PublierBulletins[0], 0);
    EXPECT_EQ(r.DatesBulletins[1], kBornes[3]);
    EXPECT_EQ(r.DatesBulletins[2], DClasses(2026, 2, 12)) << "a date the user chose is kept";
    EXPECT_EQ(r.PublierBulletins[2], 1);
    EXPECT_EQ(genres, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 2}}));
    // A column whose switch was clear takes the new default.
    ModifierPublierBulletinsClasse(1 << 3, false);
    ModifierGenreNotationClasse(3);
    EXPECT_EQ(Aller(k).DatesBulletins[2], kF + 364);
    EXPECT_EQ(ClasseCourante().PublierBulletins[2], 1);
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(k, s);
    // Class 55 does not exist, so the set comes back with 2A alone.
    LongSetAjouter(55, s);
    ModifierGenreNotationClassesDuTableau(s, 1);
    EXPECT_EQ(s.Nombre, 1u);
    EXPECT_EQ(ExisteClasseDeGenreNotation(1), 1u);
    LongSetLiberer(s);
    std::string texte;
    LireLibelleGenreNotationClasse(k, texte);
    EXPECT_EQ(texte, "Trimestres");
}

TEST_F(Classes, DateDeConseilEtLien) {
    const uint32_t k = Creer("1S");
    std::vector<std::tuple<int, double, double>> liens;
    EvenementsDe(".CLA").AbonnerModification("essai", ChampModifie::DateConseilClasse, [&](uint32_t, const Modification& m) {
        liens.emplace_back(m.Rang, std::get<double>(m.Ancien), std::get<double>(m.Nouveau));
    });
    Aller(k);
    // The second argument decides whether subscribers hear of the change: false stores 46000
    // silently, true reports slot 2 going from 46000 to 46001. Slot n is stored at index n - 1.
    ASSERT_TRUE(ModifierDateConseilClasse(2, false, 46000));
    ASSERT_TRUE(ModifierDateConseilClasse(2, true, 46001));
    EXPECT_EQ(liens, (std::vector<std::tuple<int, double, double>>{{2, 46000, 46001}}));
    EXPECT_EQ(Aller(k).DatesConseil[1], 46001);
    EXPECT_FALSE(ModifierDateConseilClasse(4, false, 1)) << "no fourth slot";
    // Council slots do not follow the order of the periods: trimester 1 is in slot 2, trimester 2
    // in slot 3 and trimester 3 in slot 1. So slot 1 of scheme 1 gives period 3, and period 1
    // gives slot 2 in the other direction. Period 7 has no slot, hence 0.
    EXPECT_EQ(PeriodeDuRangStandard(1, 1), 3u);
    EXPECT_EQ(PeriodeDuRangStandard(2, 2), 4u);
    EXPECT_EQ(PeriodeDuRangStandard(1, 3), 6u);
    EXPECT_EQ(CalculerRangPeriodeStandard(1), 2);
    EXPECT_EQ(CalculerRangPeriodeStandard(6), 1);
    EXPECT_EQ(CalculerRangPeriodeStandard(7), 0);
}

// ---------------------------------------------------------------- web publication dates

TEST_F(Classes, DatesDeSaisieDesOrientations) {
    const uint32_t k = Creer("3A");
    Aller(k);
    // T2 council (slot 3) on Friday 20 March, T3 council (slot 1) not set.
    ModifierDateConseilClasse(3, false, DClasses(2026, 3, 20));
    // 0x7E sets bits 1 to 6, one for each date. The value 2 is a request for the defaults and is
    // not stored as a date.
    ASSERT_TRUE(ModifierDatesSaisieOrientationsClasse(0x7E, 2));
    // The fifth date follows the T2 council: 20 March is a Friday and the weekend is closed, which
    // gives Monday 23 March. The sixth has no T3 council to follow and falls back on the end of
    // the third trimester, 4 July.
    const double attendu[6] = {kBornes[0], kBornes[1], kBornes[1], kBornes[2], DClasses(2026, 3, 23), kBornes[2]};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Aller(k).DatesSaisieOrientations[i], attendu[i]) << "date " << i + 1;
    // Value 2 leaves the dates already set; a date is stored as given; 0 clears.
    ModifierDatesSaisieOrientationsClasse(1 << 1, DClasses(2025, 12, 15));
    ModifierDatesSaisieOrientationsClasse(0x7E, 2);
    EXPECT_EQ(Aller(k).DatesSaisieOrientations[0], DClasses(2025, 12, 15));
    ModifierDatesSaisieOrientationsClasse(0x7E, 0);
    for (double d : Aller(k).DatesSaisieOrientations) EXPECT_EQ(d, 0);
    // A semester class without an S1 council date: B3 - 1.
    ModifierGenreNotationClasse(2);
    // That is 25 January, the eve of the second semester.
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 5), kBornes[3] - 1);
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 1), kF);
    // There are six dates. A number outside them gets the first day of the year as its answer, not
    // a failure.
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 9), kF);
    // A council date outside the year: the last day of the year.
    Aller(k);
    ModifierDateConseilClasse(2, false, kF + 400);
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 5), kF + 364);
    ModifierGenreNotationClasse(3);
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 6), kF + 364);
    // In the yearly scheme the fifth date has no period to stand for, hence 0, while the sixth
    // takes the last day of the year.
    EXPECT_EQ(ClasseDateSaisieOrientationParDefaut(k, 5), 0);
}

TEST_F(Classes, PublicationDeClassesDuTableau) {
    const uint32_t a = Creer("3A"), b = Creer("3B");
    LongSet s{};
    LongSetInitialiser(s);
    // Nothing to do counts as success, so a caller need not test for an empty selection.
    EXPECT_TRUE(ModifierPublierSaisieOrientationsClassesDuTableau(s, 0x0E, true)) << "an empty set";
    LongSetAjouter(a, s);
    LongSetAjouter(b, s);
    essai::Journal journal;
    // Bits 1 and 3 switch on the first and third dates; the second is not in the mask and must
    // stay at 0.
    EXPECT_TRUE(ModifierPublierSaisieOrientationsClassesDuTableau(s, (1 << 1) | (1 << 3), true));
    EXPECT_TRUE(ModifierDatesBulletinsClassesDuTableau(s, 1 << 2, 0));
    for (uint32_t k : {a, b}) {
        EXPECT_EQ(Aller(k).PublierSaisieOrientations[0], 1);
        EXPECT_EQ(ClasseCourante().PublierSaisieOrientations[1], 0);
        EXPECT_EQ(ClasseCourante().PublierSaisieOrientations[2], 1);
        EXPECT_EQ(ClasseCourante().DatesBulletins[1], 0);
    }
    // The two calls leave the same trace. Level 1 is opened for the whole set, level 2 is opened
    // and closed once for 3A and once for 3B around a single modification, and then level 1 is
    // closed.
    EXPECT_EQ(journal.Texte(), "V1 V2 S1/0:n0 M D2 V2 S1/0:n0 M D2 D1 | V1 V2 S1/0:n0 M D2 V2 S1/0:n0 M D2 D1 |");
    EXPECT_TRUE(ModifierPublierBulletinsClasseParHandle(a, 1 << 1, false));
    EXPECT_EQ(Aller(a).PublierBulletins[0], 0);
    EXPECT_FALSE(ModifierDatesBulletinsClasseParHandle(99, 1 << 1, 1));
    LongSetLiberer(s);
}

// The three orders of the class, through the order machinery and a local interlocutor.
class OrdresClasse : public Classes {
protected:
    // The base must be ready before the interlocutor through which the orders pass is installed.
    // TearDown undoes this in the reverse order, the interlocutor types first and the base last.
    void SetUp() override {
        Classes::SetUp();
        essai::InstallerInterlocuteurLocal();
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        Classes::TearDown();
    }
};

TEST_F(OrdresClasse, ReleveEtMaquette) {
    const uint32_t a = Creer("3A"), b = Creer("3B");
    essai::Journal journal;
    Aller(a);
    EXPECT_TRUE(ModifierRelevePersonnaliseClasse(true));
    EXPECT_EQ(Aller(a).RelevePersonnalise, 1);
    // One class changed by one order gives one bracket, at level 0, with a single modification in
    // it.
    EXPECT_EQ(journal.Texte(), "V0 S1/0:n0 M D0 |");
    EXPECT_FALSE(ModifierRelevePersonnaliseClasseParHandle(99, true));
    // Several classes, one of which is gone by the time the order runs: its ident is dropped.
    TTableauIndices classes;
    classes.AjouterEnFin(a);
    classes.AjouterEnFin(b);
    classes.AjouterEnFin(99);
    EXPECT_TRUE(ModifierRelevePersonnaliseClassesDuTableau(classes, false));
    EXPECT_EQ(Aller(a).RelevePersonnalise, 0);
    EXPECT_EQ(Aller(b).RelevePersonnalise, 0);
    std::unique_ptr<TTableauIndices> idents(new TTableauIndices());
    idents->AjouterEnFin(ClasseIdentDHandle(b));
    idents->AjouterEnFin(4242);
    // The array is released to the order, so this test no longer frees it. The idents are looked
    // up when Traiter runs: 4242 finds no class and is passed over, 3B is changed, and the null
    // result means that there was no error.
    std::unique_ptr<TOrdreReseau> ordre(new TOrdreModifierRelevePersonnaliseTableauClasses(idents.release(), true));
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(Aller(b).RelevePersonnalise, 1);

    // The template: set, unknown template (no change, no error), unknown class (an error).
    Aller(a);
    EXPECT_TRUE(ModifierMaquetteReleveClasse(1));
    EXPECT_EQ(LireMaquetteReleveClasse(a), 1u);
    EXPECT_TRUE(ClasseAMaquetteReleve(a));
    // There is no template 7. The call still reports success and leaves 3B without a template,
    // unlike the unknown class below, which gives an error.
    EXPECT_TRUE(ModifierMaquetteReleveClasseParHandle(b, 7));
    EXPECT_EQ(LireMaquetteReleveClasse(b), 0u);
    std::unique_ptr<TOrdreReseau> absent(new TOrdreModifierMaquetteReleveClasse(4242, 1001));
    std::unique_ptr<TErreur> e(absent->Traiter(nullptr));
    ASSERT_NE(e, nullptr);
    // The error returned is a container: the message is in its single child, not in the error
    // itself.
    ASSERT_EQ(e->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(),
              "Impossible de modifier un article inexistant (TOrdreModifierMaquetteReleveClasse)");
    // The template's options, through the templates' hooks.
    EXPECT_TRUE(ClasseAfficheAppreciationsReleve(b)) << "no template";
    EXPECT_FALSE(ClasseAppliqueOrdreMatiereBulletinReleve(b));
    // The hooks answer for 3A, which has a template. 3B has none, so its appreciations still count
    // as shown even though this hook says false.
    NotesDonnees.ReleveAfficheAppreciations = [](uint32_t) { return false; };
    NotesDonnees.ReleveAppliqueOrdreMatieresBulletin = [](uint32_t) { return true; };
    EXPECT_FALSE(ClasseAfficheAppreciationsReleve(a));
    EXPECT_TRUE(ClasseAppliqueOrdreMatiereBulletinReleve(a));
    TTableauIndices deux;
    deux.AjouterEnFin(a);
    // The answer for several classes is true as soon as one of them shows the appreciations: 3A
    // alone gives false, and adding 3B gives true.
    EXPECT_FALSE(ClassesAffichentAppreciationsReleve(deux));
    deux.AjouterEnFin(b);
    EXPECT_TRUE(ClassesAffichentAppreciationsReleve(deux));
    // The standard template for the classes without one, then for all.
    NotesDonnees.MaquetteReleveStandard = [this] { return maquettes.Ajouter("Autre"); };
    // The hook adds a template when it is called, so the record number tells which call assigned
    // it. With false, 3A keeps template 1 and 3B gets the new record 2; with true, 3A is changed
    // as well and gets record 3.
    ClassesAffecterMaquetteReleveStandard(false);
    EXPECT_EQ(LireMaquetteReleveClasse(a), 1u);
    EXPECT_EQ(LireMaquetteReleveClasse(b), 2u);
    ClassesAffecterMaquetteReleveStandard(true);
    EXPECT_EQ(LireMaquetteReleveClasse(a), 3u);
}

// ---------------------------------------------------------------- queries and walks

std::string Noms(bool (*parcourir)(RappelClasse, void*)) {
    // Gathers the names in the order in which the walk visits them. The callback has no captures,
    // so it converts to a plain function pointer; it reaches the string through the void pointer
    // and returns false to let the walk go on.
    std::string s;
    parcourir(
        [](void* p) {
            *static_cast<std::string*>(p) += ClasseCourante().Nom.Texte() + " ";
            return false;
        },
        &s);
    return s;
}

TEST_F(Classes, ParcoursEtComptes) {
    ClassesCreerParDefaut();
    // The default class exists at this point and is in the table, yet none of these three counters
    // includes it.
    EXPECT_EQ(ClassesCompterExtraites(), 0u);
    EXPECT_EQ(ClassesCompterActivesParIndex(), 0u);
    EXPECT_EQ(ClassesCompterActives(), 0u);
    EXPECT_EQ(Noms(ClassesParcourirExtraites), "");
    // 3B is created before 3A, so the alphabetical results below come from an index and not from
    // the order of the records.
    const uint32_t b = Creer("3B"), a = Creer("3A"), c = Creer("4C"), h = Creer("5H");
    Aller(c);
    // 4C leaves the extraction but stays active, while 5H becomes historical and inactive. The
    // walks differ by just that: 4C is missing from the extracted classes alone, 5H from the three
    // lists.
    ModifierExtraiteClasse(false);
    Aller(h);
    ClasseRendreHistorique();
    ModifierActiveClasse(false);
    EXPECT_EQ(Noms(ClassesParcourirExtraites), "3A 3B ");
    EXPECT_EQ(Noms(ClassesParcourirActives), "3A 3B 4C ");
    EXPECT_EQ(Noms(ClassesParcourirParNom), "3A 3B 4C ");
    EXPECT_EQ(ClassesCompterExtraites(), 2u);
    EXPECT_EQ(ClassesCompterActivesParIndex(), 3u);
    EXPECT_EQ(ClassesCompterActives(), 3u);
    EXPECT_EQ(ClassesCompterNonHistoriques(), 3u);
    // No class is called 3AB, so the position falls on the next extracted name, 3B. After "4"
    // there is no extracted name left, since 4C is out, and the last one is taken instead.
    EXPECT_TRUE(ClassesPositionnerSurNom("3AB"));
    EXPECT_EQ(ClasseCourante().Nom.Texte(), "3B");
    EXPECT_TRUE(ClassesPositionnerSurNom("4"));
    EXPECT_EQ(ClasseCourante().Nom.Texte(), "3B") << "the last extracted class";
    // The brevet level.
    Aller(a);
    ModifierNiveauClasse(Niveau("3EME"));
    Aller(b);
    ModifierNiveauClasse(Niveau("3EME"));
    EXPECT_TRUE(ClasseEstDeNiveauBrevet(a));
    EXPECT_FALSE(ClasseEstDeNiveauQuatrieme(a));
    EXPECT_TRUE(ClassesExistentEnTroisieme());
    EXPECT_EQ(Noms(ClassesParcourirNiveauBrevet), "3A 3B ");
    // A teacher heading 4C (first in its index) and 3E: the brevet walk stops at 4C.
    Aller(c);
    ModifierNiveauClasse(Niveau("4EME"));
    ModifierProfPrincipalClasse(1);
    Creer("3E");
    ModifierNiveauClasse(Niveau("3EME"));
    ModifierProfPrincipalClasse(1);
    // The callback would end the walk with true at the first class given to it. False shows that
    // it was not called, not even for 3E, because the walk gives up at the first class that is not
    // of the brevet level.
    EXPECT_FALSE(ProfesseurParcourirClassesPrincipalesBrevet(1, [](void*) { return true; }, nullptr));
    std::string s;
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    LireNomsClasses(ensemble, s);
    // An empty set is shown as dots, whereas the released set at the end of this block gives an
    // empty string.
    EXPECT_EQ(s, "...");
    LongSetAjouter(a, ensemble);
    LireNomsClasses(ensemble, s);
    EXPECT_EQ(s, "3A");
    LongSetAjouter(b, ensemble);
    LireNomsClasses(ensemble, s);
    // The names follow the record numbers, 3B having been created first, and not the alphabet or
    // the order in which they were added to the set.
    EXPECT_EQ(s, "3B, 3A");
    LongSetLiberer(ensemble);
    LireNomsClasses(ensemble, s);
    EXPECT_EQ(s, "");
    // Extraction: all, none, the empty classes.
    ClassesExtraire(false);
    EXPECT_EQ(ClassesCompterExtraites(), 0u);
    ClassesExtraireToutes();
    // These are 3A, 3B, 4C and 3E; the default class is not counted, and 5H stays out as the next
    // check shows.
    EXPECT_EQ(ClassesCompterExtraites(), 4u);
    EXPECT_EQ(Aller(h).Extraite, 0) << "a historical class is never extracted";
    EleveDans(a);
    // 3A now has a pupil, so this extraction drops it and keeps 3B, which has none.
    ClassesExtraireVides();
    EXPECT_EQ(Aller(a).Extraite, 0);
    EXPECT_EQ(Aller(b).Extraite, 1);
    ClassesDesactiverToutes();
    EXPECT_EQ(ClassesCompterActivesParIndex(), 0u);
    // Five named classes and the default one: extraction and deactivation change flags and remove
    // no record.
    EXPECT_EQ(ClassesCompter(), 6u);
}

// The default class (no name) is never walked, wherever an index puts it: first by name, left out
// of the extraction (then after the extracted classes), or missing from the base.
TEST_F(Classes, LaClasseParDefautJamaisParcourueQuelleQueSoitSaPlace) {
    // Noms takes a plain function pointer, so the lambda below cannot capture the level. A static
    // variable carries it instead.
    static uint32_t troisieme = 0;
    troisieme = Niveau("3EME");
    const auto niveauTrois = [](RappelClasse rappel, void* donnees) { return NiveauParcourirClasses(troisieme, rappel, donnees); };
    const struct {
        const char* Cas;
        bool ParDefaut, Extraite;
    } cas[] = {{"par défaut extraite", true, true}, {"par défaut hors de l'extraction", true, false}, {"sans classe par défaut", false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Starts each case from an empty table, so the default class is present, or out of the
        // extraction, only as the case says.
        UniteClasses().DefinirTable();
        if (c.ParDefaut) {
            ClassesCreerParDefaut();
            ASSERT_TRUE(ClasseEstParDefaut());
            if (!c.Extraite) ModifierExtraiteClasse(false);
        }
        for (const char* nom : {"3B", "3A"}) {
            Creer(nom);
            ModifierNiveauClasse(troisieme);
        }
        EXPECT_EQ(Noms(ClassesParcourirExtraites), "3A 3B ");
        EXPECT_EQ(Noms(ClassesParcourirActives), "3A 3B ");
        EXPECT_EQ(Noms(ClassesParcourirParNom), "3A 3B ");
        EXPECT_EQ(Noms(niveauTrois), "3A 3B ");
    }
}

TEST_F(Classes, ListesDeChoixEtSelections) {
    ClassesCreerParDefaut();
    const uint32_t a = Creer("3A");
    LongSet filtre{};
    LongSetInitialiser(filtre);
    std::vector<uint32_t> selection;
    // This hook and the two after it refer to local variables of the test, so they are put back to
    // their default values before those variables go.
    PersonnesDonnees.ClassesSelectionnees = [&] { return selection; };
    VieScolaireDonnees.FiltreClassesOffert = [] { return true; };
    VieScolaireDonnees.FiltreClasses = [&]() -> LongSet& { return filtre; };
    std::vector<std::string> elements;
    int choisi = -1;
    selection = {a};
    ClassesRemplirComboBox(elements, choisi);
    // Item 0 stands for all classes, so the first class listed is item 1. The default class gets
    // no item, although it is in the table.
    EXPECT_EQ(elements, (std::vector<std::string>{TraduireCle("TvlAffGrilleAbsRetEleveToutes"), "3A"}));
    EXPECT_EQ(choisi, 0) << "a single extracted class is never preselected";
    const uint32_t b = Creer("3B");
    // With a second class in the list, the selected 3A is now shown, as item 1.
    ClassesRemplirComboBox(elements, choisi);
    EXPECT_EQ(choisi, 1);
    // the screen's memories, as it keeps them
    uint32_t memorisee = 0;
    LongSet memorisees{};
    LongSetInitialiser(memorisees);
    // Item 2 is 3B. It becomes the whole content of the filter, and its record number goes into
    // the screen's memory, from which ClassesInitialiserSelectionCourante refills an emptied
    // filter below.
    ClassesAppliquerChoixComboBox(2, memorisee);
    ASSERT_EQ(filtre.Nombre, 1u);
    EXPECT_EQ(filtre[1], b);
    EXPECT_EQ(memorisee, b);
    LongSetVider(filtre);
    ClassesInitialiserSelectionCourante(memorisee);
    ASSERT_EQ(filtre.Nombre, 1u);
    EXPECT_EQ(filtre[1], b);
    // Item 0 puts both classes in the filter and sets the memory to 0, which stands for no single
    // class.
    ClassesAppliquerChoixComboBox(0, memorisee);
    EXPECT_EQ(filtre.Nombre, 2u);
    EXPECT_EQ(memorisee, 0u);
    LongSetVider(filtre);
    // With nothing remembered, the filter receives both classes and the memory is filled with the
    // same two.
    ClassesRestaurerSelectionMemorisee(memorisees);
    EXPECT_EQ(filtre.Nombre, 2u);
    EXPECT_EQ(memorisees.Nombre, 2u);
    // a remembered selection is given back as it stands
    LongSetVider(memorisees);
    LongSetAjouter(a, memorisees);
    ClassesRestaurerSelectionMemorisee(memorisees);
    ASSERT_EQ(filtre.Nombre, 1u);
    EXPECT_EQ(filtre[1], a);
    LongSetLiberer(memorisees);
    // The common level of the selection, 1 when the classes differ.
    Aller(a);
    ModifierNiveauClasse(3);
    EXPECT_EQ(SelectionNiveauCommun(), 3u);
    EXPECT_TRUE(SelectionContientClasseDeNiveauBrevet());
    selection = {a, b};
    Aller(b);
    ModifierNiveauClasse(4);
    // 3A is at level 3 and 3B at level 4, so there is no common level and the answer is record 1,
    // the level AUTRE.
    EXPECT_EQ(SelectionNiveauCommun(), 1u);
    Aller(b);
    ModifierNiveauClasse(3);
    // Both classes are back at level 3, so the second by name is 3B and asking for a third fails.
    EXPECT_TRUE(NiveauAllerALaNiemeClasse(3, 2, 2));
    EXPECT_EQ(ClasseCourante().Nom.Texte(), "3B");
    EXPECT_FALSE(NiveauAllerALaNiemeClasse(3, 3, 2));
    EXPECT_EQ(ClassesCompterNiveauBrevetVisibles(false), 2u);
    PersonnesDonnees.ClassesSelectionnees = PersonnesPourDonnees{}.ClassesSelectionnees;
    PersonnesDonnees.ListeAffichee = PersonnesPourDonnees{}.ListeAffichee;
    VieScolaireDonnees.FiltreClassesOffert = VieScolairePourDonnees{}.FiltreClassesOffert;
    VieScolaireDonnees.FiltreClasses = VieScolairePourDonnees{}.FiltreClasses;
    LongSetLiberer(filtre);
}

// The class combo's items stand for the classes it lists, whatever the default class's place among the
// extracted ones: first, missing, or left out of the extraction (as a connected teacher's extraction
// leaves it). The class shown is the one chosen, and choosing item i takes the i-th class listed.
TEST_F(Classes, ComboDesClassesSansClasseParDefautEnTete) {
    // Guards copy the two groups of hooks, since the lambdas below refer to local variables and
    // must not outlive them.
    essai::GardeCrochet<PersonnesPourDonnees> personnes{PersonnesDonnees};
    essai::GardeCrochet<VieScolairePourDonnees> vieScolaire{VieScolaireDonnees};
    uint32_t memorisee = 0;
    LongSet filtre{};
    LongSetInitialiser(filtre);
    std::vector<uint32_t> selection;
    PersonnesDonnees.ClassesSelectionnees = [&] { return selection; };
    VieScolaireDonnees.FiltreClassesOffert = [] { return true; };
    VieScolaireDonnees.FiltreClasses = [&]() -> LongSet& { return filtre; };
    enum class Defaut { EnTete, Absente, NonExtraite };
    for (const Defaut d : {Defaut::EnTete, Defaut::Absente, Defaut::NonExtraite}) {
        SCOPED_TRACE(int(d));
        UniteClasses().DefinirTable();
        if (d != Defaut::Absente) ClassesCreerParDefaut();
        const uint32_t defaut = d != Defaut::Absente ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
        const uint32_t a = Creer("3A"), b = Creer("3B"), c = Creer("3C");
        if (d == Defaut::NonExtraite) {
            ASSERT_TRUE(ModifierExtraiteClasseParHandle(defaut, false));
        }
        std::vector<std::string> elements;
        int choisi = -1;
        // Record numbers in the order in which the combo lists the classes. classes[i] must match
        // item i + 1 both ways: as the item shown for a selection, and as the class taken when the
        // item is chosen.
        const uint32_t classes[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            selection = {classes[i]};
            ClassesRemplirComboBox(elements, choisi);
            EXPECT_EQ(elements, (std::vector<std::string>{TraduireCle("TvlAffGrilleAbsRetEleveToutes"), "3A", "3B", "3C"}));
            EXPECT_EQ(choisi, i + 1) << "the class selected is the one the combo shows";
            ClassesAppliquerChoixComboBox(i + 1, memorisee);
            ASSERT_EQ(filtre.Nombre, 1u);
            EXPECT_EQ(filtre[1], classes[i]) << "item " << i + 1 << " is " << elements[size_t(i + 1)];
            EXPECT_EQ(memorisee, classes[i]);
        }
        // past the last class listed: no class is remembered in its place
        ClassesAppliquerChoixComboBox(4, memorisee);
        // The items run from 0 to 3, so 4 is past the end. The memory still holds 3C, left by the
        // last round of the loop above.
        EXPECT_EQ(memorisee, c);
    }
    LongSetLiberer(filtre);
}

// The classes of a group's pupils come from the real memberships: each class once, each pupil's
// classes taken over his time in the group within the interval.
TEST_F(Classes, ClassesDesElevesDUnGroupe) {
    for (TUniteTable* u : {&UniteEleves(), &UniteGroupes(), &UniteRelationsGroupeEleve(), &UniteRelationsClasseEleve()})
        u->DefinirTable();
    const uint32_t a = Creer("3A"), b = Creer("3B"), c = Creer("3C");
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    std::vector<uint32_t> eleves;
    for (const char* nom : {"UN", "DEUX", "TROIS"}) {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        ASSERT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
    }
    // UN in 3B then 3A; DEUX in 3B; TROIS in 3C but in the group only before he joined 3C.
    ASSERT_TRUE(CreerRelationClasseEleve(b, eleves[0], kF, kF + 99));
    ASSERT_TRUE(CreerRelationClasseEleve(a, eleves[0], kF + 100, kF + 364));
    ASSERT_TRUE(CreerRelationClasseEleve(b, eleves[1], kF, kF + 364));
    ASSERT_TRUE(CreerRelationClasseEleve(c, eleves[2], kF + 200, kF + 364));
    ASSERT_TRUE(GroupeAjouterEleve(eleves[0], latin, kF, kF + 364));
    ASSERT_TRUE(GroupeAjouterEleve(eleves[1], latin, kF, kF + 364));
    ASSERT_TRUE(GroupeAjouterEleve(eleves[2], latin, kF, kF + 150));
    // A class counts when a pupil belongs to it during his time in the group, within the interval
    // asked for. UN brings 3B and 3A, and DEUX brings 3B again, counted once. TROIS leaves the
    // group on day 150 and joins 3C on day 200, so 3C is absent and the total is 2.
    EXPECT_EQ(GroupeCompterClasses(latin, kF, kF + 364), 2u);
    std::string noms;
    GroupeParcourirClasses(
        latin,
        [](void* d) {
            *static_cast<std::string*>(d) += ClasseCourante().Nom.Texte() + " ";
            return false;
        },
        &noms, kF, kF + 364);
    EXPECT_EQ(noms, "3A 3B ") << "in ascending record order";
    EXPECT_EQ(GroupeCompterClasses(latin, kF, kF + 50), 1u) << "UN and DEUX are in 3B then, TROIS in no class";
}

// ---------------------------------------------------------------- deletion and archiving

TEST_F(Classes, SuppressionDUneSelection) {
    ClassesCreerParDefaut();
    const uint32_t a = Creer("3A"), b = Creer("3B"), c = Creer("3C");
    std::vector<std::string> retirees, supprimees;
    // Serves both archiving and the moment before a deletion. It looks the name up by record
    // number, so the class must still be readable when these events are raised.
    const auto retiree = [&](uint32_t k) {
        std::string n;
        LireNomClasse(k, n);
        retirees.push_back(n);
    };
    EvenementsDe(".CLA").AbonnerArchivage("essai", retiree);
    EvenementsDe(".CLA").AbonnerAvantSuppression("essai", retiree);
    EvenementsDe(".CLA").AbonnerSuppression("essai", [&](uint32_t k) {
        std::string n;
        LireNomClasse(k, n);
        supprimees.push_back(n);
    });
    // A subscriber's veto makes 3B in use (the services' and memberships' own are shown in
    // tests/basefile/CascadesClassesMatieresTest.cpp); 3C has a multi-year history.
    EvenementsDe(".CLA").AbonnerVeto("essai", [b](uint32_t k) { return k == b ? std::optional<std::string>("") : std::nullopt; });
    essai::LigneHistoriqueDe(2005, 0, 0, c);
    std::vector<std::string> messages;
    int reponse = 6;
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        messages.push_back(t);
        return reponse;
    };
    LongSet s{};
    LongSetInitialiser(s);
    // The three classes cover the three outcomes: 3A can be deleted, 3B is held by the veto, and
    // 3C must be archived because of its history.
    for (uint32_t k : {a, b, c}) LongSetAjouter(k, s);
    reponse = 4;
    // The first question is answered with 4: the call returns false, and both the table and the
    // set are as they were.
    EXPECT_FALSE(SupprimerClassesSelection(s));
    EXPECT_EQ(ClassesCompter(), 4u);
    EXPECT_EQ(s.Nombre, 3u);
    reponse = 6;
    EXPECT_TRUE(SupprimerClassesSelection(s));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "1 " + TraduireCle("TvlClasse") + " " + TraduireCle("TvlClasseNeSeraPasSupprimee") + "\r\n" +
                               TraduireCle("TvlClasseConfirmerSuppressionReste"));
    // 3B stays in the set as the class that could not be removed. 3A was deleted and 3C archived,
    // and both have left it.
    ASSERT_EQ(s.Nombre, 1u);
    EXPECT_EQ(s[1], b);
    // The first list gathers both ways of leaving, the second real deletions, so 3C appears in the
    // first alone.
    EXPECT_EQ(retirees, (std::vector<std::string>{"3A", "3C"}));
    EXPECT_EQ(supprimees, std::vector<std::string>{"3A"});
    // The default class, 3B and 3C remain: archiving keeps the record in the table and marks it as
    // historical.
    EXPECT_EQ(ClassesCompter(), 3u);
    EXPECT_EQ(Aller(c).Historique, 1) << "archived: its history stays";
    EXPECT_EQ(ClasseCourante().Extraite, 0);
    // Only classes in use: the information message, nothing changes.
    EXPECT_FALSE(SupprimerClassesSelection(s));
    EXPECT_EQ(messages.back(), TraduireCle("TvlClasseNonSupprimable"));
    EXPECT_EQ(ClassesCompter(), 3u);
    // The default class is neither archived nor deleted.
    ASSERT_TRUE(ClassesTrouverParIdent(1));
    EXPECT_FALSE(ArchiverClasse());
    SupprimerClasse();
    EXPECT_EQ(ClassesCompter(), 3u);
    LongSetLiberer(s);
}

TEST_F(Classes, SuppressionQuestionAvecEleves) {
    const uint32_t a = Creer("3A"), b = Creer("3B");
    EleveDans(a);
    ProfesseursDefinirTable();
    essai::ProfesseursJusquA(1);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    std::string question;
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        question = t;
        return 6;
    };
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(a, s);
    LongSetAjouter(b, s);
    // Started once the pupil and the teacher session are in place, so the trace holds the deletion
    // alone.
    essai::Journal journal;
    essai::Journal::Observee = &UniteClasses();
    EXPECT_TRUE(SupprimerClassesSelection(s));
    EXPECT_EQ(question, TraduireCle("TvlClasseTousLesEleves") + " " + TraduireCle("TvlClasseCesClasses") + " " +
                            TraduireCle("TvlClasseVontEtreSup") + "\r\n" +
                            TraduireCle("TvlClasseConfirmerSuppressionSelection"));
    EXPECT_EQ(s.Nombre, 0u);
    EXPECT_EQ(ClassesCompter(), 0u);
    // 3A's pupil leaves it inside 3A's bracket, before 3A goes.
    EXPECT_EQ(journal.Texte(), "V1 V2 V3 V4 S2/0:n2 M D4 M D3 S2/0:n2 M D2 V2 S2/0:n1 M D2 D1 |");
    LongSetLiberer(s);
}

} // namespace
