// The teacher authorisation profiles: each row of the screen bound to the byte its accessor reads
// (checked against the accessors, byte by byte), the click rules in their order, the row model; then
// the screen as a user drives it with the mouse and the keyboard, docked as page 3 of the teachers'
// data screen: a profile created, renamed, a right ticked, a week count typed, a topic folded (and
// still folded after the settings are written and read back), profiles deleted, the refusals; the
// base saved, reopened and checked; a read-only user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/parameters/Parametres.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "admin/profiles/LignesAutorisationsProf.h"
#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "platform/rtl/Stream.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "stations/ProcessusStation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// These index the Octet and Valeur arrays of a row. T is the teacher-mode column, O the offline
// one and W the web one, and in the record they stand for the blocks ModeEnseignant, HorsLigne and
// Web.
constexpr int T = kColAutProf, O = kColAutHorsLigne, W = kColAutWeb;

// ---- The map of rows to bytes, against the accessors -------------------------------------------

// A profiles table of the test's own with teacher 10 on one profile.
class CarteAutorisations : public ::testing::Test {
protected:
    // The record number of the profile, which differs in use from the Ident kept below:
    // AutorisationProfSaisirAbsencesWeb is given this one, while the accessors whose names end in
    // ParIdent are given the other.
    uint32_t profil = 0;
    uint32_t ident = 0;
    // The order matters. Creating the profile leaves it as the current record, from which its
    // number and Ident are read at once. The last call then attaches that profile to whichever
    // teacher is current, so the teachers' table is first placed on record 10.
    void SetUp() override {
        essai::PreparerBase();
        AutorisationsProfDefinirTable();
        uint8_t vide[kTailleBlocProf] = {};
        ASSERT_TRUE(CreerAutorisationProfesseur("Essai", vide, vide, vide));
        profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
        ident = AutorisationProfCourante().Ident;
        ProfesseursDefinirTable();
        essai::ProfesseursJusquA(10);
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 10));
        ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    }
    // Both flags are globals that the tests switch. A failed ASSERT leaves a test half way through
    // its loop, possibly in transfer mode, so they are put back here rather than at the end of
    // each test.
    void TearDown() override {
        ModeTransfert = false;
        ProfesseurConnecteEstProfPrincipal = false;
        essai::RendreBase();
    }
    // Every byte of the three blocks at `fond`, the one byte given at the other value.
    void Ecrire(int colonne, int octet, uint8_t fond) {
        // The table is placed on the profile again at each call, because the accessors run between
        // two writes and the record is read and modified at the current position.
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil));
        AutorisationProfesseur r = AutorisationProfCourante();
        std::memset(r.HorsLigne, fond, sizeof r.HorsLigne);
        std::memset(r.ModeEnseignant, fond, sizeof r.ModeEnseignant);
        std::memset(r.Web, fond, sizeof r.Web);
        uint8_t* bloc = colonne == O ? r.HorsLigne : colonne == W ? r.Web : r.ModeEnseignant;
        // With `fond` 0 and `octet` 5 the block holds a single 1, at byte 5; with `fond` 1 it
        // holds 1 everywhere but at byte 5. The two other blocks keep the background value
        // throughout, so an accessor reading the wrong block gives the wrong answer too.
        bloc[octet] = fond ? 0 : 1;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
    }
};

// The accessor that reads a row's right in a column; the offline column is read in transfer mode.
struct Lecture {
    // Lire is handed the teacher, the record number of the profile and its Ident, and each entry
    // uses the one its accessor needs. That gives a single call form for accessors with different
    // signatures.
    int Genre, Colonne;
    std::function<int32_t(uint32_t professeur, uint32_t profil, uint32_t ident)> Lire;
};

// Two writes pin each accessor to its byte. With that byte alone set the answer must be 1, so no
// other byte is required; with all the others set and that one clear it must be 0, so no other
// byte can stand in for it.
TEST_F(CarteAutorisations, ChaqueLigneLitLOctetDeSonAccesseur) {
    ProfesseurConnecteEstProfPrincipal = true;
    // Wraps an accessor that takes the teacher alone. The profile it consults is the one SetUp
    // attached to teacher 10.
    const auto t = [](int32_t (*f)(uint32_t)) { return [f](uint32_t p, uint32_t, uint32_t) { return f(p); }; };
    // Same wrapping for accessors that also take a flag choosing the web block. With false they
    // are used for the T entries and also for some O entries, where ModeTransfert turns the
    // reading to the offline block.
    const auto tw = [](int32_t (*f)(uint32_t, bool), bool web) { return [f, web](uint32_t p, uint32_t, uint32_t) { return f(p, web); }; };
    // A row and column may appear twice when two accessors read the same byte: 7 and 26 in the web
    // column are read once by teacher and once by Ident. Row 39 is read with a second argument of
    // 2 for teacher mode and 1 for offline.
    const std::vector<Lecture> lectures = {
        {0, T, t(AutorisationProfImporterFichierNotes)},
        {8, T, tw(AutorisationProfConsulterFichesEleves, false)},
        {9, T, t(AutorisationProfConsulterPhotos)},
        {10, T, t(AutorisationProfModifierPhotos)},
        {2, T, tw(AutorisationProfCreerServices, false)},
        {5, T, tw(AutorisationProfVoirServicesAutresProfs, false)},
        {6, T, tw(AutorisationProfVoirAppreciationsAutresProfs, false)},
        {7, T, tw(AutorisationProfConsulterNotesBulletins, false)},
        {7, W, tw(AutorisationProfConsulterNotesBulletins, true)},
        {7, W, [](uint32_t, uint32_t, uint32_t i) { return AutorisationProfConsulterNotesWebParIdent(i); }},
        {30, T, t(AutorisationProfModifierMaquetteReleve)},
        {29, T, t(AutorisationProfImprimerBulletins)},
        {26, T, tw(AutorisationProfSaisirAppreciationsGenerales, false)},
        {26, W, tw(AutorisationProfSaisirAppreciationsGenerales, true)},
        {26, W, [](uint32_t, uint32_t, uint32_t i) { return AutorisationProfSaisirAppreciationsGeneralesWebParIdent(i); }},
        {27, T, t(AutorisationProfSaisirB2i)},
        {28, T, tw(AutorisationProfModifierAppreciationsAutresProfs, false)},
        {28, W, tw(AutorisationProfModifierAppreciationsAutresProfs, true)},
        {38, T, t(AutorisationProfAssistantSaisie)},
        {39, T, [](uint32_t p, uint32_t, uint32_t) { return AutorisationProfCorrecteurOrthographique(p, 2); }},
        {39, O, [](uint32_t p, uint32_t, uint32_t) { return AutorisationProfCorrecteurOrthographique(p, 1); }},
        {11, T, t(AutorisationProfConsulterSuiviPluriannuel)},
        {13, T, t(AutorisationProfConsulterToutesAbsences)},
        {14, T, t(AutorisationProfAbsencesParSemaine)},
        {17, T, t(AutorisationProfSaisirAbsences)},
        {17, W, [](uint32_t, uint32_t r, uint32_t) { return AutorisationProfSaisirAbsencesWeb(r); }},
        {18, T, t(AutorisationProfSaisirAbsencesCoursSaisis)},
        {19, T, t(AutorisationProfSaisirAbsencesPeriodeOuverte)},
        {25, T, t(AutorisationProfStatistiquesAbsences)},
        {20, T, t(AutorisationProfConsulterPunitions)},
        {21, T, t(AutorisationProfSaisirPunitions)},
        {22, T, t(AutorisationProfCreerMotifPunition)},
        {32, T, t(AutorisationProfStatistiquesPunitions)},
        {23, T, t(AutorisationProfConsulterSanctions)},
        {24, T, t(AutorisationProfSaisirSanctions)},
        {33, T, t(AutorisationProfStatistiquesSanctions)},
        {12, T, tw(AutorisationProfConsulterOrientations, false)},
        // entering guidance is opened by the byte of consulting it
        {31, T, [](uint32_t p, uint32_t, uint32_t) {
             // The flag is lowered for this single read and raised again before returning, so that
             // the entries after this one run under the same setting as those before it.
             ProfesseurConnecteEstProfPrincipal = false;
             const int32_t r = AutorisationProfAccesOrientations(p);
             ProfesseurConnecteEstProfPrincipal = true;
             return r;
         }},
        {3, T, t(AutorisationProfConsulterActualites)},
        {4, T, t(AutorisationProfSaisirActualites)},
        {34, T, t(AutorisationProfConsulterAgenda)},
        {35, T, t(AutorisationProfConsulterMenus)},
        {36, T, t(AutorisationProfSaisirCahierTexte)},
        {36, W, [](uint32_t, uint32_t, uint32_t i) { return AutorisationProfSaisirCahierTexteWebParIdent(i); }},
        {37, T, t(AutorisationProfConsulterCahierTexte)},
        // the offline column, read in transfer mode
        {26, O, tw(AutorisationProfSaisirAppreciationsGenerales, false)},
        {28, O, tw(AutorisationProfModifierAppreciationsAutresProfs, false)},
        {11, O, t(AutorisationProfConsulterSuiviPluriannuel)},
    };
    // Collects the row and column pairs really exercised, for the completeness check after the
    // loop.
    std::set<std::pair<int, int>> vus;
    for (const Lecture& l : lectures) {
        const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(l.Genre);
        ASSERT_NE(d, nullptr) << l.Genre;
        SCOPED_TRACE("row " + std::to_string(l.Genre) + " column " + std::to_string(l.Colonne));
        // Must hold before the value is used as an index: kSansOctet marks a column where the row
        // has no byte, and Ecrire would write at that position.
        ASSERT_NE(d->Octet[l.Colonne], kSansOctet);
        // Set before both reads and recomputed for each entry, so an offline entry does not leave
        // transfer mode on for the teacher-mode entry that follows it.
        ModeTransfert = l.Colonne == O;
        // the byte alone set, then every byte but it
        ASSERT_NO_FATAL_FAILURE(Ecrire(l.Colonne, d->Octet[l.Colonne], 0));
        EXPECT_EQ(l.Lire(10, profil, ident), 1);
        // ValeurAffichee is given the current record, so the table is placed on the profile again
        // whatever position the accessor left it at.
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil));
        // A row with Negation shows the opposite of its byte. Row 18 with a stored 1 is therefore
        // shown unticked, although its accessor answers 1.
        EXPECT_EQ(ValeurAffichee(AutorisationProfCourante(), l.Genre, l.Colonne), !d->Negation);
        ASSERT_NO_FATAL_FAILURE(Ecrire(l.Colonne, d->Octet[l.Colonne], 1));
        EXPECT_EQ(l.Lire(10, profil, ident), 0);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil));
        EXPECT_EQ(ValeurAffichee(AutorisationProfCourante(), l.Genre, l.Colonne), d->Negation);
        vus.insert({l.Genre, l.Colonne});
    }
    ModeTransfert = false;
    // every teacher-mode box that an accessor reads is in the table above; the others are told
    const std::set<std::pair<int, int>> sansAccesseur = {{1, W}, {2, O}, {12, O}, {29, O}, {31, O}, {38, O},
                                                         {15, T}, {15, W}, {16, T}, {16, W}, {18, W}, {19, W}};
    // Makes the list above exhaustive: a box with a byte must have been read through an accessor
    // or be named in sansAccesseur. A row added to the declarations with a new byte fails here
    // until it gets one or the other.
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees()) {
        for (int c = 0; c < kNombreColonnesAutorisation; ++c) {
            if (d.Octet[c] == kSansOctet) continue;
            EXPECT_TRUE(vus.count({d.Genre, c}) || sansAccesseur.count({d.Genre, c})) << "row " << d.Genre << " column " << c;
        }
    }
}

// The boxes of a new profile, read through the map, are those the screen is told to start with.
TEST_F(CarteAutorisations, UnNouveauProfilMontreSesDroitsDeDepart) {
    AutorisationProfesseur r;
    // Works on a record in memory; no table is read or written for this check.
    AutorisationsProfInitialiserEnregistrement(r);
    // Negated rows are left out when this is filled: with a stored 0 they show as ticked, which
    // would mix rights not granted with the starting rights.
    std::map<int, std::set<int>> coches;
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees())
        for (int c = 0; c < kNombreColonnesAutorisation; ++c)
            if (!d.Negation && ValeurAffichee(r, d.Genre, c)) coches[c].insert(d.Genre);
    EXPECT_EQ(coches[T], (std::set<int>{2, 9, 10, 36, 38, 39}));
    EXPECT_EQ(coches[O], (std::set<int>{2, 38, 39}));
    EXPECT_EQ(coches[W], (std::set<int>{}));
    // Byte 0 of each block is not a row of the list but the switch of the whole entry mode, hence
    // a separate check: 1 + 1 + 1 = 3.
    EXPECT_EQ(r.ModeEnseignant[0] + r.HorsLigne[0] + r.Web[0], 3) << "the three entry modes";
    // and the columns of each row as the screen lists them
    std::set<int> horsLigne, web;
    // Presence of a box depends on the declaration alone, not on a profile. A column added to or
    // removed from a row shows up here as a difference in one of the two sets.
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees()) {
        if (d.Octet[O] != kSansOctet) horsLigne.insert(d.Genre);
        if (d.Octet[W] != kSansOctet) web.insert(d.Genre);
    }
    EXPECT_EQ(horsLigne, (std::set<int>{2, 11, 12, 26, 28, 29, 31, 38, 39}));
    EXPECT_EQ(web, (std::set<int>{1, 7, 15, 16, 17, 18, 19, 26, 28, 36}));
}

// Every key of the rows and titles has its French text.
TEST(LignesAutorisationsProf, ChaqueCleASonTexte) {
    // A key that comes back unchanged counts as having no text. The suffix is optional, so it is
    // tested for null before being translated.
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees()) {
        EXPECT_NE(TraduireCle(d.Cle), d.Cle);
        if (d.Suffixe) {
            EXPECT_NE(TraduireCle(d.Suffixe), d.Suffixe);
        }
    }
    for (int r = 0; r < kNombreRubriquesAutorisations; ++r)
        EXPECT_NE(TraduireCle(CleTitreRubriqueAutorisation(r)), CleTitreRubriqueAutorisation(r));
    // The key itself ends in an accented letter, held as the single byte E9 of the Windows-1252
    // code page. Written in UTF-8 it would be two bytes and a different key.
    const std::string utilise = "EcnLstSelectionSuppressionImpossibleProfilUtilis\xE9";
    EXPECT_NE(TraduireCle(utilise), utilise);
}

// ---- The click rules -----------------------------------------------------------------------------

AutorisationProfesseur ProfilAvec(std::initializer_list<int> genres) {
    // Starts from a cleared record, so the rows not listed are off; the negated rows 6 and 18 then
    // show as ticked.
    AutorisationProfesseur p{};
    p.ModeEnseignant[0] = 1;
    // The numbers given are row numbers, not byte positions; the description converts them. Row
    // 17, for instance, lands on byte 28 and row 18 on byte 30.
    for (int g : genres) p.ModeEnseignant[DescriptionLigneDeGenre(g)->Octet[T]] = 1;
    return p;
}

// The stored teacher-mode rights among the rows watched by the rules.
std::set<int> Ranges(const AutorisationProfesseur& p) {
    // Looks at stored bytes and not at what the boxes show, so row 18 is in the set when its box
    // is unticked. A right outside this list could change without being noticed here; the week
    // counts of rows 15 and 16 are left out because they are numbers.
    std::set<int> r;
    for (int g : {3, 4, 9, 10, 13, 14, 17, 18, 19, 25, 20, 21, 22, 32, 23, 24, 33})
        if (p.ModeEnseignant[DescriptionLigneDeGenre(g)->Octet[T]]) r.insert(g);
    return r;
}

// Each case builds its own profile, makes one click and compares the full set of watched rights,
// so a rule that clears too much fails as well as one that clears too little. Rows 13 and 14
// exclude each other, and the entry (17) and statistics (25) need one of the two.
TEST(ReglesAutorisationsProf, UnClicDansLaColonneDuModeEnseignant) {
    struct Cas {
        const char* quoi;
        // Rows whose stored byte is 1 before the click. One case starts with both 13 and 14 set,
        // although clicking either one on clears the other; it is written directly to check that
        // the entry survives as long as one of them remains.
        std::set<int> avant;
        int clic;
        std::set<int> apres;
        // What the click function must return: true when the record was changed, false when the
        // click was refused. In the refused case `apres` equals `avant`, here {13} for a click on
        // row 19 without the entry.
        bool change;
    } cas[] = {
        {"clearing the photos clears their modification", {9, 10}, 9, {}, true},
        {"setting the modification sets the photos", {}, 10, {9, 10}, true},
        {"clearing the news clears their entry", {3, 4}, 3, {}, true},
        {"setting the news entry sets the news", {}, 4, {3, 4}, true},
        {"clearing all absences while the week is set keeps the entry", {13, 14, 17, 19, 25}, 13, {14, 17, 19, 25}, true},
        {"then clearing the week clears the entry", {14, 17, 19, 25}, 14, {}, true},
        {"setting all absences clears the week", {14}, 13, {13}, true},
        {"setting the week clears all absences", {13}, 14, {14}, true},
        {"setting the entry alone sets all absences", {}, 17, {13, 17}, true},
        {"setting the statistics alone sets all absences", {}, 25, {13, 25}, true},
        {"clearing the entry clears its two sub-rights", {13, 17, 18, 19}, 17, {13}, true},
        // row 18 shows the negation: the click on a ticked box sets the stored right
        {"the courses-entered row stores the value shown before the click", {13, 17}, 18, {13, 17, 18}, true},
        {"clearing its stored right clears the open-period right", {13, 17, 18, 19}, 18, {13, 17}, true},
        {"the sub-rights wait for the entry", {13}, 19, {13}, false},
        {"clearing the punishments clears the rest", {20, 21, 22, 32}, 20, {}, true},
        {"setting the punishment statistics sets the punishments", {}, 32, {20, 32}, true},
        {"clearing the punishment entry clears the reasons", {20, 21, 22}, 21, {20}, true},
        {"creating reasons sets the entry and the punishments it needs", {}, 22, {20, 21, 22}, true},
        {"clearing the sanctions clears the rest", {23, 24, 33}, 23, {}, true},
        {"setting the sanction entry sets the sanctions", {}, 24, {23, 24}, true},
        {"clearing the sanction statistics leaves the sanctions", {23, 33}, 33, {23}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        AutorisationProfesseur p{};
        p.ModeEnseignant[0] = 1;
        for (int g : c.avant) p.ModeEnseignant[DescriptionLigneDeGenre(g)->Octet[T]] = 1;
        // Both results are checked, since a refused click must report false and also leave the
        // rights as they were.
        EXPECT_EQ(CliquerColonneProfesseur(p, c.clic), c.change);
        EXPECT_EQ(Ranges(p), c.apres);
    }
}

// The record is carried from step to step, so the order counts: the counts are refused first, row
// 14 is then clicked on, and the same calls are accepted afterwards.
TEST(ReglesAutorisationsProf, CasesGriseesEtComptesDeSemaines) {
    AutorisationProfesseur p = ProfilAvec({});
    // the counts wait for the week, in their own column
    EXPECT_TRUE(CaseGrisee(p, 15, T));
    // FixerNombreSemaines takes no column and writes the teacher-mode count. It applies the same
    // condition as the greying, so the rule holds even if a caller does not ask CaseGrisee first.
    EXPECT_FALSE(FixerNombreSemaines(p, 15, 2));
    EXPECT_FALSE(CliquerColonneProfesseur(p, 15)) << "a count is typed, not ticked";
    ASSERT_TRUE(CliquerColonneProfesseur(p, 14));
    EXPECT_FALSE(CaseGrisee(p, 15, T));
    EXPECT_TRUE(CaseGrisee(p, 15, W)) << "the web twin of the week is not set";
    EXPECT_TRUE(FixerNombreSemaines(p, 15, 3));
    // 9999 is the largest count accepted, four digits as in the entry field of the screen. 10000
    // and -1 are refused and leave the 9999 in place, as the reading further down confirms.
    EXPECT_TRUE(FixerNombreSemaines(p, 16, 9999));
    EXPECT_FALSE(FixerNombreSemaines(p, 16, 10000));
    EXPECT_FALSE(FixerNombreSemaines(p, 16, -1));
    // Row 17 is a tick box, not a count, so a number is refused for it even though 1 would fit in
    // its byte.
    EXPECT_FALSE(FixerNombreSemaines(p, 17, 1));
    EXPECT_EQ(NombreAffiche(p, 15, T), 3);
    EXPECT_EQ(NombreAffiche(p, 16, T), 9999);
    // A count takes four bytes starting at byte 20, low byte first, so 5, 0, 0, 0 reads as 5. The
    // number is returned even though the web box is still greyed: greying stops changes, not
    // display.
    p.Web[20] = 5;
    EXPECT_EQ(NombreAffiche(p, 15, W), 5);
    // rows 18 and 19 wait for the entry, column by column
    EXPECT_TRUE(CaseGrisee(p, 18, T));
    EXPECT_TRUE(CaseGrisee(p, 19, W));
    // Byte 28 of the web block is the web twin of the entry right, row 17. Setting it frees row 18
    // in the web column and leaves the teacher-mode box greyed, because each column looks at its
    // own block.
    p.Web[28] = 1;
    EXPECT_TRUE(CaseGrisee(p, 18, T));
    EXPECT_FALSE(CaseGrisee(p, 18, W));
    // the web column: only the right clicked, the negation kept
    EXPECT_TRUE(ValeurAffichee(p, 18, W));
    // The box shows ticked with a stored 0. The click stores 1 at byte 30 of the web block, and
    // the box then shows unticked.
    EXPECT_TRUE(CliquerAutreColonne(p, 18, W));
    EXPECT_FALSE(ValeurAffichee(p, 18, W));
    EXPECT_EQ(p.Web[30], 1);
    // Row 8 has no byte in the web column, so there is nothing to toggle and the call reports no
    // change.
    EXPECT_FALSE(CliquerAutreColonne(p, 8, W)) << "no box";
    EXPECT_FALSE(CliquerAutreColonne(p, 8, T)) << "the teacher-mode column has its rules";
    // Accepted although this profile has the offline mode itself off, byte 0 of HorsLigne being 0:
    // the click rule does not look at the switch of the mode.
    EXPECT_TRUE(CliquerAutreColonne(p, 29, O));
    EXPECT_EQ(p.HorsLigne[9], 1);
    // Row 1 has a byte in the web column alone. In teacher mode its cell counts as greyed and a
    // click on it is refused.
    EXPECT_TRUE(CaseGrisee(p, 1, T));
    EXPECT_FALSE(CliquerColonneProfesseur(p, 1));
}

// ---- The row model --------------------------------------------------------------------------------

TEST(ModeleAutorisationsProf, TitresLignesEtPliage) {
    AutorisationProfesseur p = ProfilAvec({36, 37});
    // One flag per topic, 1 for open and 0 for folded. All are opened and then topic 4 is folded,
    // so the model is built with a folded topic already in it.
    std::array<uint8_t, kNombreRubriquesAutorisations> depliees;
    depliees.fill(1);
    depliees[4] = 0;
    TLignesAutorisationsProf m;
    // The model receives its translator as a function. This one returns the key as it is, so the
    // texts compared below do not depend on the language files.
    m.Construire(p, depliees, [](const char* cle) { return std::string(cle); });
    const auto& l = m.Lignes();
    // The model holds every line, 12 titles and 40 rows, folded or not. Folding acts on the
    // Affichee mark and on the list from Affichees, not on this one.
    ASSERT_EQ(l.size(), 12u + 40u);
    std::vector<int> titres;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].Titre) {
            titres.push_back(int(i));
            EXPECT_TRUE(l[i].Depliable);
            EXPECT_EQ(l[i].Genre, kGenreTitreAutorisation);
        }
    ASSERT_EQ(titres.size(), 12u);
    // row 6 and row 18 show the negation of what they store; a suffix follows its key
    for (const LigneAutorisation& g : l) {
        if (g.Titre) continue;
        SCOPED_TRACE(g.Genre);
        if (g.Genre == 6 || g.Genre == 18) {
            // Nothing was stored for rows 6 and 18 in this profile, so a tick here can come from
            // the negation alone.
            EXPECT_TRUE(g.Valeur[T]);
            EXPECT_EQ(g.Niveau, 2);
        }
        if (g.Genre == 18) {
            EXPECT_TRUE(g.Valeur[W]);
        }
        if (g.Genre == 10) {
            EXPECT_EQ(g.Texte, "EcnAffAutorisationProfModifierPhotos EcnAffAutorisationProfProfPrincUniq");
            EXPECT_EQ(g.Suffixe, "EcnAffAutorisationProfProfPrincUniq");
        }
        // Titles were skipped at the top of the loop: the title of a folded topic stays visible,
        // otherwise there would be nothing left to click to open it again.
        EXPECT_EQ(g.Affichee, g.Rubrique != 4);
    }
    // rows 36 and 37 share one order number and both show
    const std::vector<int> montrees = m.Affichees();
    // Affichees gives positions in Lignes, not row numbers, so they are converted here, with -1
    // standing for a title. The last topic must then read -1, 36, 37.
    std::vector<int> genres;
    for (int i : montrees) genres.push_back(l[size_t(i)].Titre ? -1 : l[size_t(i)].Genre);
    ASSERT_GE(genres.size(), 3u);
    EXPECT_EQ(std::vector<int>(genres.end() - 3, genres.end()), (std::vector<int>{-1, 36, 37}));
    // Searches by row number and skips titles. The number must exist in the model, since the
    // result is used without a test.
    const auto ligne = [&](int genre) {
        return *std::find_if(l.begin(), l.end(), [genre](const LigneAutorisation& g) { return !g.Titre && g.Genre == genre; });
    };
    EXPECT_EQ(ligne(36).Ordre, ligne(37).Ordre);
    // Folded topic 4 has five rows, so 52 lines become 47; its title is still counted.
    EXPECT_EQ(montrees.size(), 12u + 40u - 5u);
    // a click on the folded topic's title shows its rows; a second hides them
    EXPECT_EQ(m.Basculer(titres[4]), 1);
    EXPECT_EQ(m.Affichees().size(), 12u + 40u);
    EXPECT_EQ(m.Basculer(titres[4]), 0);
    EXPECT_EQ(m.Affichees().size(), 12u + 40u - 5u);
    EXPECT_EQ(m.Basculer(titres[4] + 1), -1) << "not a title";
}

// ---- The screen -----------------------------------------------------------------------------------

class EcranProfils : public ::essai::BaseSurDisque {
public:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ::essai::GardeCrochet<CoquillePourDonnees> gardeCoquille{CoquilleDonnees};
    // Texts passed to the message hook, in order. Tests clear it before an action and compare the
    // whole vector after, so an unexpected extra message fails too.
    std::vector<std::string> messages;
    vcl::TForm fenetre;
    // A Qt child of `fenetre`, which therefore deletes it. It stands in for the area of the data
    // screen where the page is docked.
    QWidget* hote = nullptr;
    // a user in a modification group with every right but the teachers' profiles
    static constexpr ::essai::CompteEssai kSansProfils{"SPF", "PROFILS"};
    ::essai::ConnexionEssai connexion{
        {{kSansProfils, "Sans profils", ngModification, ::essai::SansDroits({Droit::SBModifProfilProfesseur})}}};
    uint32_t martin = 0;

    // The message hook goes in first, so that a refusal during the preparation is recorded instead
    // of waiting for a user. The base is saved and the user connected before the teacher is
    // created, and the window is active before a test sends it clicks and keys.
    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            // Answers as a user pressing OK would, so the code that showed the message carries on
            // at once.
            return int(vcl::mrOk);
        };
        ::essai::InstallerInterlocuteurLocal();
        // The file the new base is saved under. Tests that reopen the base, here or from the other
        // station, build the same path with Chemin.
        choix = Chemin("Profils.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(droits::AutoriseModifProfilsProfesseurs());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // The totals of 3 expected later count on these two plus one created profile.
        ASSERT_EQ(AutorisationsProfCompter(), 2u) << "the two default profiles";
        // The folding flags are kept outside the fixture, so a topic folded by an earlier test in
        // the same process would still be folded here and RangAutorisation would not find its
        // rows.
        std::array<uint8_t, kNombreRubriquesAutorisations> toutes;
        toutes.fill(1);
        FixerRubriquesAutorisationsProfDepliees(toutes);
        fenetre.SetBounds(0, 0, 1000, 900);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 900);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        RemplirPagesDonneeProfesseur();
    }
    // The page is deactivated and the open forms released while the base still exists, and the
    // shared selection of teachers is emptied, before the base class takes the base away.
    void TearDown() override {
        Fermer();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        ::essai::BaseSurDisque::TearDown();
    }
    // Through the teachers' data screen's table of pages, as its page button does.
    void Ouvrir() {
        const TVueCoquille& p = PagesDonneeProfesseur().Page(kPageAutorisationsProfesseurs);
        ASSERT_TRUE(p.Activer);
        p.Activer(hote, p.Argument);
        QApplication::processEvents();
        ASSERT_NE(F(), nullptr);
        // Lays the screen out again once it is docked, and the events are then processed, so that
        // the cell rectangles used for clicks match what is displayed.
        F()->Disposer();
        QApplication::processEvents();
    }
    void Fermer() {
        const TVueCoquille& p = PagesDonneeProfesseur().Page(kPageAutorisationsProfesseurs);
        // Called by tests and again by TearDown, so it may run when the page is already closed.
        if (p.Desactiver) p.Desactiver();
    }
    // Asked for at each use instead of being kept, because LibererFichesOuvertes ends the screen
    // and a later Ouvrir gives another one.
    static TFicheAffichageAutorisationProf* F() { return FicheAutorisationsProfesseurs(); }
    static QPoint Centre(TVyxStringList* l, const std::string& colonne, int row) {
        vcl::TRect r;
        // Columns are found by name because some are hidden according to the profile. The
        // displayed position counts from 1 and the rectangle from 0, hence the -1; `row` counts
        // the fixed rows.
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Returns 0 when no profile has exactly this name, and the tests use that to prove a deletion.
    // The guard puts the table back at its position on leaving, so a lookup does not disturb the
    // screen.
    static uint32_t NumeroDe(const std::string& nom) {
        TTableStockage* t = UniteAutorisationsProf().Table();
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
            if (AutorisationProfCourante().Libelle.Texte() == nom) return StockageNumeroRecordCourant(t);
        return 0;
    }
    // Walks the table by index 2, whereas NumeroDe uses index 1. The tests compare the whole
    // vector, so the order of the names counts as well as the names.
    static std::vector<std::string> Noms() {
        std::vector<std::string> r;
        TTableStockage* t = UniteAutorisationsProf().Table();
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2)) r.push_back(AutorisationProfCourante().Libelle.Texte());
        return r;
    }
    // Returns a copy, which stays valid once the guard has moved the table back; this lets a test
    // compare a profile before and after an action. EXPECT is used because ASSERT cannot appear in
    // a function that returns a value.
    static AutorisationProfesseur Lire(uint32_t numero) {
        TPositionSauvee garde(UniteAutorisationsProf().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), numero));
        return AutorisationProfCourante();
    }
    // LigneDuProfil counts from 1 among the profiles. With two fixed rows the first profile is at
    // 1 + 2 - 1 = 2; for a user who sees no creation row it is at 1 + 1 - 1 = 1.
    static int RangProfil(uint32_t numero) { return F()->LigneDuProfil(numero) + F()->ListeProfils->FixedRows() - 1; }
    static void CliquerProfil(uint32_t numero) {
        QTest::mouseClick(F()->ListeProfils->Client(), Qt::LeftButton, {}, Centre(F()->ListeProfils, "ColProfil", RangProfil(numero)));
        QApplication::processEvents();
    }
    // Types the texts into the entries the click opens.
    static void Creer(std::deque<std::string> textes) {
        // In place before the click, since the entry opened by the click is answered while the
        // click is still being processed.
        test::RepondeurSaisie r(std::move(textes));
        // an entry that Return cannot end (a blank name) is left with Escape, as the user would
        QTimer echap;
        QObject::connect(&echap, &QTimer::timeout, [] {
            // The property marks a field the answerer has already typed in. Without that condition
            // Escape could cancel an entry before its text had been given.
            if (ChampSaisieSimple && ChampSaisieSimple->isVisible() && ChampSaisieSimple->property("tvlRepondu").toBool())
                QTest::keyClick(ChampSaisieSimple.data(), Qt::Key_Escape);
        });
        // The timer repeats every 300 ms and ends with this function, so it cannot send Escape to
        // an entry opened by a later step.
        echap.start(300);
        // Row 1 is the creation row, under the title at row 0. For a read-only user the same row
        // holds the first profile, and the click must open nothing.
        QTest::mouseClick(F()->ListeProfils->Client(), Qt::LeftButton, {}, Centre(F()->ListeProfils, "ColProfil", 1));
        QApplication::processEvents();
    }
    static void Renommer(uint32_t numero, std::deque<std::string> textes) {
        test::RepondeurSaisie r(std::move(textes));
        const QPoint p = Centre(F()->ListeProfils, "ColProfil", RangProfil(numero));
        // The single click selects the profile; the double click on the same cell then asks for
        // the name. When the rename is refused the prepared text is left unused.
        QTest::mouseClick(F()->ListeProfils->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(F()->ListeProfils->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // Gives the grid row of a right, or of a title when `titre` is true and the number is that of
    // a topic. A row inside a folded topic is not in Affichees and gives -1, which the tests use
    // to check folding.
    static int RangAutorisation(int genre, bool titre = false) {
        for (size_t k = 0; k < F()->Affichees.size(); ++k) {
            const LigneAutorisation& g = F()->Lignes.Lignes()[size_t(F()->Affichees[k])];
            if (g.Titre == titre && (titre ? g.Rubrique : g.Genre) == genre) return int(k) + F()->ListeAutorisation->FixedRows();
        }
        return -1;
    }
    static void CliquerDroit(int genre, const char* colonne, std::deque<std::string> textes = {}) {
        const int row = RangAutorisation(genre);
        // Stops this helper alone: the failure is recorded, but the calling test goes on unless it
        // checks for it.
        ASSERT_GE(row, 0) << genre;
        test::RepondeurSaisie r(std::move(textes));
        QTest::mouseClick(F()->ListeAutorisation->Client(), Qt::LeftButton, {}, Centre(F()->ListeAutorisation, colonne, row));
        QApplication::processEvents();
    }
    static void CliquerTitre(int rubrique) {
        const int row = RangAutorisation(rubrique, true);
        ASSERT_GE(row, 0);
        QTest::mouseClick(F()->ListeAutorisation->Client(), Qt::LeftButton, {}, Centre(F()->ListeAutorisation, "ColAutorisation", row));
        QApplication::processEvents();
    }
    // Takes the block from the registry by its key, so the test goes through the same write, read
    // and default functions that are registered for the settings.
    static const TBlocParametres& Bloc() {
        const auto& blocs = RegistreCoquille().BlocsParametres();
        const auto it = std::find_if(blocs.begin(), blocs.end(), [](const TBlocParametres& b) { return b.Cle == kBlocRubriquesAutorisationsProf; });
        EXPECT_NE(it, blocs.end());
        return *it;
    }
};

// One long story in which each step relies on the ones before: the profile created at the start is
// renamed, ticked, given to a teacher, refused for deletion and finally read back from the
// reopened base.
TEST_F(EcranProfils, UneHistoireAuClavierEtALaSouris) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    EXPECT_EQ(F()->PanelTitre->Caption(), "  " + TraduireCle("EcnAffAutorisationProfTitre"));
    EXPECT_EQ(F()->ListeProfils->FixedRows(), 2) << "a title row and the creation row";
    EXPECT_FALSE(F()->PanelAutorisations->isVisible()) << "no teacher chosen, no profile";
    EXPECT_EQ(F()->PanelTitreAutorisations->Caption(), TraduireCle("EcnAffAutorisationProfSelectionnezProfil"));

    // a profile created on the creation row, selected
    Creer({"Rempla\xE7" "ants"});
    // The literal is cut in two because a hexadecimal escape takes every hex digit that follows
    // it: the "a" of "ants" would otherwise become part of the escape.
    const uint32_t cree = NumeroDe("Rempla\xE7" "ants");
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(F()->ProfilCourant, cree);
    EXPECT_TRUE(F()->PanelAutorisations->isVisible());
    EXPECT_EQ(F()->PanelTitreAutorisations->Caption(), TraduireCle("EcnAffAutorisationProfAutorisationsDe") + " Rempla\xE7" "ants");
    EXPECT_TRUE(F()->CBAutorisationDravo->isChecked());
    EXPECT_TRUE(F()->CBAutorisationTavelin->isChecked());
    EXPECT_FALSE(F()->CBAutorisationTavelinNet->isVisible());

    // refused: a name that exists (in other letters too), a name of blanks; nothing written
    for (const char* nom : {"Profil 1", "PROFIL 2", "Rempla\xE7" "ants", "   "}) {
        SCOPED_TRACE(nom);
        messages.clear();
        Creer({nom});
        // Two default profiles and the one created above. The count shows that a refused name
        // leaves no half-made record behind.
        EXPECT_EQ(AutorisationsProfCompter(), 3u);
        // A blank name is refused without a message, the entry simply staying open until Escape; a
        // duplicate name gives one message.
        const std::vector<std::string> attendus =
            std::string(nom) == "   " ? std::vector<std::string>{} : std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")};
        EXPECT_EQ(messages, attendus);
    }

    // renamed by a double click; a default profile refuses, a taken name is refused
    Renommer(cree, {"Stagiaires"});
    // The new name leads to the same record number: a rename modifies the record and does not
    // replace it.
    EXPECT_EQ(NumeroDe("Stagiaires"), cree);
    messages.clear();
    Renommer(cree, {"Profil 2"});
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
    EXPECT_EQ(NumeroDe("Stagiaires"), cree);
    messages.clear();
    Renommer(NumeroDe("Profil 1"), {"Direction"});
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffAutorisationProfModificationImp")});
    // The refused rename left the default profile under its old name.
    EXPECT_NE(NumeroDe("Profil 1"), 0u);

    // two profiles chosen: their number in the title, the rights of the first shown
    CliquerProfil(NumeroDe("Profil 1"));
    // Control adds the second profile to the selection instead of replacing the first.
    QTest::mouseClick(F()->ListeProfils->Client(), Qt::LeftButton, Qt::ControlModifier,
                      Centre(F()->ListeProfils, "ColProfil", RangProfil(NumeroDe("Profil 2"))));
    EXPECT_EQ(F()->PanelTitreAutorisations->Caption(), "2 " + TraduireCle("EcnAffAutorisationProfProfilsDAutorisationSelectionne"));
    EXPECT_EQ(F()->ProfilCourant, NumeroDe("Profil 1"));
    EXPECT_TRUE(F()->PanelAutorisations->isVisible());

    // rights ticked with the mouse, each written at once
    CliquerProfil(cree);
    ASSERT_EQ(F()->ProfilCourant, cree);
    CliquerDroit(8, "ColAutModeEnsTavelin");
    // Read back from the table, not from the screen, right after the click: there is no separate
    // step to confirm.
    EXPECT_EQ(Lire(cree).ModeEnseignant[5], 1);
    CliquerDroit(17, "ColAutModeEnsTavelin");
    EXPECT_EQ(Lire(cree).ModeEnseignant[28], 1);
    EXPECT_EQ(Lire(cree).ModeEnseignant[16], 1) << "the entry alone sets all absences";
    CliquerDroit(29, "ColAutDravo");
    EXPECT_EQ(Lire(cree).HorsLigne[9], 1);
    CliquerDroit(18, "ColAutModeEnsTavelin");
    EXPECT_EQ(Lire(cree).ModeEnseignant[30], 1) << "the box was shown ticked";
    // the week and its count of four digits at most
    CliquerDroit(14, "ColAutModeEnsTavelin");
    // Clicking row 14 sets byte 17 and clears byte 16, the reverse of what the click on the entry
    // had just caused. The entry itself stays set, since one of the two absence rights remains.
    EXPECT_EQ(Lire(cree).ModeEnseignant[17], 1);
    EXPECT_EQ(Lire(cree).ModeEnseignant[16], 0) << "the week and all absences exclude each other";
    CliquerDroit(15, "ColAutModeEnsTavelin", {"12"});
    int32_t avant = 0;
    // The count is a four-byte integer inside a byte block, so it is copied out rather than read
    // through a cast pointer.
    std::memcpy(&avant, Lire(cree).ModeEnseignant + 20, 4);
    EXPECT_EQ(avant, 12);
    CliquerDroit(15, "ColAutModeEnsTavelin", {"123456"});
    std::memcpy(&avant, Lire(cree).ModeEnseignant + 20, 4);
    // The extra digits are dropped as they are typed: 123456 leaves 1234, and the entry is
    // accepted rather than refused.
    EXPECT_EQ(avant, 1234) << "four digits at most";
    // a click on a greyed cell does nothing
    const AutorisationProfesseur avantGris = Lire(cree);
    // The web week was not set in this profile, so its count is greyed. The prepared "7" must find
    // no entry to go into, and the whole record is compared to show it.
    CliquerDroit(15, "ColAutInternet", {"7"});
    const AutorisationProfesseur apresGris = Lire(cree);
    EXPECT_EQ(std::memcmp(&avantGris, &apresGris, sizeof avantGris), 0);

    // the entry modes: offline cleared, its column goes; all cleared, the prompt column shows
    QTest::mouseClick(F()->CBAutorisationDravo, Qt::LeftButton);
    EXPECT_EQ(Lire(cree).HorsLigne[0], 0);
    EXPECT_FALSE(F()->ListeAutorisation->EstColonneNommeeAffichee("ColAutDravo"));
    EXPECT_FALSE(F()->ListeAutorisation->EstColonneNommeeAffichee("ColPasDAutorisation"));
    AutorisationProfesseur p = Lire(cree);
    // The box for the web mode is hidden, so its byte is cleared in the table directly.
    // SelectionChangee then makes the screen read the profile again before the last mode is
    // cleared with the mouse.
    p.Web[0] = 0;
    ASSERT_TRUE(ModifierAutorisationProfesseur(p));
    F()->SelectionChangee();
    QTest::mouseClick(F()->CBAutorisationTavelin, Qt::LeftButton);
    EXPECT_FALSE(F()->ListeAutorisation->EstColonneNommeeAffichee("ColAutModeEnsTavelin"));
    EXPECT_TRUE(F()->ListeAutorisation->EstColonneNommeeAffichee("ColPasDAutorisation"));
    test::SauverImage(&fenetre, "profils-sans-mode-de-saisie");
    // The teacher and offline modes are put back because later steps click in their columns and
    // the reopened base is expected to have the offline mode on.
    QTest::mouseClick(F()->CBAutorisationTavelin, Qt::LeftButton);
    QTest::mouseClick(F()->CBAutorisationDravo, Qt::LeftButton);
    EXPECT_TRUE(F()->ListeAutorisation->EstColonneNommeeAffichee("ColAutModeEnsTavelin"));

    // a topic folded: its rows go, the flag is set, and it outlives the settings written and read back
    const size_t lignes = F()->Affichees.size();
    CliquerTitre(1);
    // Topic 1 has three rows; its title stays.
    EXPECT_EQ(F()->Affichees.size(), lignes - 3);
    EXPECT_EQ(RubriquesAutorisationsProfDepliees()[1], 0);
    // over a title, the hand and what a click will do
    QWidget* client = F()->ListeAutorisation->Client();
    // The hint follows the state of the topic: the folded one offers to show its rights, the open
    // one to hide them, and an ordinary row clears the hint.
    QTest::mouseMove(client, Centre(F()->ListeAutorisation, "ColAutorisation", RangAutorisation(1, true)));
    EXPECT_EQ(client->toolTip(), win::ToQString(TraduireCle("EcnAffAutorisationProfesseurAfficherAut")));
    EXPECT_EQ(client->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(client, Centre(F()->ListeAutorisation, "ColAutorisation", RangAutorisation(0, true)));
    EXPECT_EQ(client->toolTip(), win::ToQString(TraduireCle("EcnAffAutorisationProfesseurMasquerAut")));
    QTest::mouseMove(client, Centre(F()->ListeAutorisation, "ColAutorisation", RangAutorisation(0)));
    EXPECT_TRUE(client->toolTip().isEmpty());
    rtl::MemoryStream flux;
    Bloc().Ecrire(flux);
    // The defaults reopen every topic, so the folded state checked after the reading can come from
    // nothing but the stream.
    Bloc().ParDefaut();
    EXPECT_EQ(RubriquesAutorisationsProfDepliees()[1], 1);
    flux.SetPosition(0);
    ASSERT_TRUE(Bloc().Lire(flux, 1));
    EXPECT_EQ(RubriquesAutorisationsProfDepliees()[1], 0);
    // and the next time the screen opens, whatever profile it shows
    Fermer();
    // The forms are released so that Ouvrir builds the screen again and must take the folding from
    // the saved flags, not from a screen left in memory.
    LibererFichesOuvertes();
    SelectionRessources[kVueRessourceProfesseurs].Definir(std::vector<uint32_t>{martin});
    // The call that follows gives the profile to the current teacher, so the table must be on
    // MARTIN first. It also puts the profile in use, which the refused deletion below depends on.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), martin));
    ASSERT_TRUE(ModifierAutorisationProfesseur(cree));
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    EXPECT_EQ(F()->ProfilCourant, cree) << "the profile of the teacher chosen in the teachers view";
    EXPECT_EQ(RangAutorisation(8), -1) << "still folded";
    EXPECT_GE(RangAutorisation(1, true), 0);
    test::SauverImage(&fenetre, "profils-rubrique-pliee");
    const QImage image = fenetre.grab().toImage();
    EXPECT_FALSE(image.isNull());

    // deletions: a default profile and a profile in use are refused, another one goes
    messages.clear();
    CliquerProfil(NumeroDe("Profil 2"));
    QTest::keyClick(F()->ListeProfils, Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnLstSelectionSuppressionImpossibleCreeeParDefaut")});
    messages.clear();
    CliquerProfil(cree);
    QTest::keyClick(F()->ListeProfils, Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnLstSelectionSuppressionImpossibleProfilUtilis\xE9")});
    EXPECT_EQ(AutorisationsProfCompter(), 3u);
    messages.clear();
    Creer({"Jetable"});
    // This profile is neither a default one nor given to a teacher, so neither of the two refusals
    // applies.
    const uint32_t jetable = NumeroDe("Jetable");
    ASSERT_NE(jetable, 0u);
    CliquerProfil(jetable);
    QTest::keyClick(F()->ListeProfils, Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(NumeroDe("Jetable"), 0u);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Profil 1", "Profil 2", "Stagiaires"}));

    // saved, closed and reopened: the names and the rights are the base's
    Fermer();
    LibererFichesOuvertes();
    ASSERT_TRUE(EnregistrerBase(0));
    // The screen has been closed before this point, so no form still reads the tables when the
    // base goes away.
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Profils.TVL"), false)) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Profil 1", "Profil 2", "Stagiaires"}));
    // Looked up again by name, so the checks do not rely on a record number obtained before the
    // base was closed.
    const uint32_t relu = NumeroDe("Stagiaires");
    ASSERT_NE(relu, 0u);
    const AutorisationProfesseur r = Lire(relu);
    // Bytes 5, 17, 28 and 30 are rows 8, 14, 17 and 18, each set by a click above.
    for (int octet : {5, 17, 28, 30}) EXPECT_EQ(r.ModeEnseignant[octet], 1) << octet;
    EXPECT_EQ(r.ModeEnseignant[16], 0) << "the week cleared all absences";
    std::memcpy(&avant, r.ModeEnseignant + 20, 4);
    EXPECT_EQ(avant, 1234);
    EXPECT_EQ(r.HorsLigne[9], 1);
    EXPECT_EQ(r.HorsLigne[0], 1);
    uint32_t profilMartin = 0;
    // The link from the teacher to the profile was saved too, not just the profile.
    ASSERT_TRUE(ProfilDuProfesseur(martin, profilMartin));
    EXPECT_EQ(profilMartin, relu);
}

// A user in consultation, or whose group lacks the right, sees the profiles and their rights and
// changes nothing: no creation row, no rename, no deletion, no right, no entry mode.
TEST_F(EcranProfils, LectureSeule) {
    // Both users must meet the same behaviour for different reasons, one through the kind of
    // account and the other through a single missing right.
    for (bool consultation : {true, false}) {
        SCOPED_TRACE(consultation ? "consultation" : "a group without the right");
        ASSERT_TRUE(connexion.Connecter(consultation ? ::essai::kConsultation : kSansProfils));
        if (!consultation) {
            // Checked for the second user so that the refusals can be put down to the profiles
            // right and not to a lack of access to teachers altogether.
            ASSERT_TRUE(droits::AutoriseAccesFicheProfesseur());
        }
        ASSERT_FALSE(droits::AutoriseModifProfilsProfesseurs());
        ASSERT_NO_FATAL_FAILURE(Ouvrir());
        EXPECT_EQ(F()->ListeProfils->FixedRows(), 1);
        const uint32_t p2 = NumeroDe("Profil 2");
        CliquerProfil(p2);
        ASSERT_EQ(F()->ProfilCourant, p2);
        EXPECT_TRUE(F()->PanelAutorisations->isVisible());
        EXPECT_FALSE(F()->GBModeDeSaisie->isEnabled());
        // Copied before the attempts and compared as a whole afterwards, so a change to any field
        // of the profile would be caught.
        const AutorisationProfesseur avant = Lire(p2);
        Creer({"Nouveau"});
        Renommer(p2, {"Autre"});
        CliquerDroit(8, "ColAutModeEnsTavelin");
        CliquerDroit(29, "ColAutDravo");
        CliquerProfil(p2);
        QTest::keyClick(F()->ListeProfils, Qt::Key_Delete);
        const AutorisationProfesseur apres = Lire(p2);
        EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
        EXPECT_EQ(Noms(), (std::vector<std::string>{"Profil 1", "Profil 2"}));
        // The attempts are ignored in silence: the controls are inactive for this user, so no
        // refusal is shown.
        EXPECT_TRUE(messages.empty());
        // folding is a way of looking, open to all
        const size_t lignes = F()->Affichees.size();
        CliquerTitre(6);
        EXPECT_LT(F()->Affichees.size(), lignes);
        // The second click opens the topic again. The flags outlive the screen, and without it the
        // next user of the loop would start with topic 6 folded.
        CliquerTitre(6);
        Fermer();
        LibererFichesOuvertes();
    }
}

// The profiles as the other station tells them: name and the three blocks in hexadecimal.
std::string ProfilsEnTexte() {
    // Each byte gives two digits, high half first, so 1 becomes "01" and 28 becomes "1c".
    const auto hexa = [](const uint8_t* o, size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            s += "0123456789abcdef"[o[i] >> 4];
            s += "0123456789abcdef"[o[i] & 15];
        }
        return s;
    };
    TTableStockage* t = UniteAutorisationsProf().Table();
    TPositionSauvee garde(t);
    std::string r;
    for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2)) {
        const AutorisationProfesseur& p = AutorisationProfCourante();
        // One profile reads as name, ":t", ":o" and ":w" with their blocks, and "|" separates
        // profiles. The other station's answer is compared with this text as a whole, so form and
        // order must be the same on both sides.
        r += (r.empty() ? "" : "|") + p.Libelle.Texte() + ":t" + hexa(p.ModeEnseignant, sizeof p.ModeEnseignant) + ":o" +
             hexa(p.HorsLigne, sizeof p.HorsLigne) + ":w" + hexa(p.Web, sizeof p.Web);
    }
    return r;
}

// A profile created, ticked and renamed with the mouse on this station is read by another station,
// a real process, from the base's files.
TEST_F(EcranProfils, UnChangementLuParUnAutrePoste) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    Creer({"Vie scolaire"});
    const uint32_t n = NumeroDe("Vie scolaire");
    ASSERT_NE(n, 0u);
    CliquerDroit(8, "ColAutModeEnsTavelin");
    ASSERT_EQ(Lire(n).ModeEnseignant[5], 1);
    // Taken before the other station opens the base. No explicit save is made in between, so the
    // click alone must have put the change where another process can read it.
    const std::string ici = ProfilsEnTexte();
    ASSERT_NE(ici.find("Vie scolaire:t"), std::string::npos) << ici;

    test::ProcessusStation b(TVL_STATION_PROFILS);
    // The user is connected before the base is opened, and each order is expected to answer "ok"
    // before the next one is sent.
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + Chemin("Profils.TVL") + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("profils"), ici);
    // Closes the base on the other station but keeps the process running, so the next opening has
    // to read the files again.
    EXPECT_EQ(b.Demander("fermer"), "ok");

    // changed again while the other station is away: read at its next opening
    Renommer(n, {"Surveillance"});
    CliquerDroit(9, "ColAutModeEnsTavelin");
    // Row 9 is among the rights a new profile starts with, so this click clears byte 6 instead of
    // setting it. The other station thus has a cleared right to read as well as a new name.
    ASSERT_EQ(Lire(n).ModeEnseignant[6], 0);
    ASSERT_EQ(b.Demander("ouvrir " + Chemin("Profils.TVL") + " POSTEB"), "ok");
    const std::string relu = b.Demander("profils");
    EXPECT_EQ(relu, ProfilsEnTexte());
    // The old name must be gone, which shows that the other station did not keep what it had read
    // the first time.
    EXPECT_EQ(relu.find("Vie scolaire"), std::string::npos);
    b.Envoyer("fin");
}

} // namespace
} // namespace tvl
