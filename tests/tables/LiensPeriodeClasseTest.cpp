/*
 * Exercises the links between a class and a period, which hold a report template, a coefficient, a
 * rounding, two closings and a closing date. The tests go from creation and default answers to
 * batch changes, then to the byte layouts of several file versions, the repair, and the replies
 * that keep links in step with classes and periods. Reads and changes mostly act on the current
 * link, so a search by class and period comes first. The version and conversion settings are
 * globals that choose the layout; a test that sets them puts them back, so that the next load is
 * not read with the wrong one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/NetQa.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/EssaiLiensPeriodes.h"

using namespace tvl;

namespace {

using essai::Hex;

class LiensPeriodeClasse : public essai::BaseLiensPeriodes {
protected:
    // Refers to the current link, so a successful search or creation must come before it.
    static RelationPeriodeClasse& L() { return RelationPeriodeClasseCourante(); }
    // Writes the whole table to memory, so that the tests can compare exact bytes.
    static std::vector<uint8_t> Sauver() {
        FluxBaseMemoire flux;
        UniteRelationsPeriodeClasse().Enregistrer(flux, nullptr);
        return flux.Octets();
    }
    // The version is set before the stream is read, because it selects the record layout, and goes
    // back to zero afterwards. A zero version reads the current 32-byte layout.
    static void Charger(const std::vector<uint8_t>& octets, uint32_t nombre, VersionFichier version) {
        VersionFichierLu = version;
        FluxBaseMemoire flux(octets);
        UniteRelationsPeriodeClasse().Charger(flux, nombre);
        VersionFichierLu = VersionFichier{};
    }
};

// A new class gets ten links: one with period 0 and one for each of the nine periods. A date is
// filled in from the period when its name is still the default one, so the renamed period 2 gives
// 0 while period 3 gives 46180.
TEST_F(LiensPeriodeClasse, UneClasseCreeeRecoitSesLiensEtLesDatesDesPeriodesNommeesParDefaut) {
    // Trimester 2 renamed: its link gets no date.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), 2));
    ASSERT_TRUE(ModifierNomPeriode("Deuxi\xE8me"));
    const uint32_t c = Classe("3A", 1);
    essai::Journal journal;
    ASSERT_TRUE(CreerRelationsPeriodeClassePourClasse(c));
    EXPECT_EQ(RelationsPeriodeClasseCompter(), 10u) << "one link without a period, one per period";
    const struct {
        uint32_t Periode;
        double Date;
    } attendus[] = {{0, 0}, {1, 45989}, {2, 0}, {3, 46180}, {4, 46039}, {5, 46180}, {6, 46200}, {7, 0}, {9, 0}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.Periode);
        // The search makes the link current; the checks through L() below read that record.
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, a.Periode));
        EXPECT_EQ(L().DateClotureVS, a.Date);
        EXPECT_EQ(L().Bulletin, 1u);
        EXPECT_EQ(L().Coefficient, 256);
        EXPECT_FALSE(L().ClotureNote || L().ClotureAppr);
    }
    // A second creation of the same link is refused and gives its ident back.
    const uint32_t compteur = UniteRelationsPeriodeClasse().Compteur();
    // All three creations are refused, for a duplicate, a missing class and a missing period. The
    // counter must end where it started, so no ident is lost on a refusal.
    EXPECT_FALSE(CreerRelationPeriodeClasse(3, c));
    EXPECT_FALSE(CreerRelationPeriodeClasse(3, 99)) << "a class that does not exist";
    EXPECT_FALSE(CreerRelationPeriodeClasse(42, c)) << "a period that does not exist";
    EXPECT_EQ(UniteRelationsPeriodeClasse().Compteur(), compteur);
}

// No link is created here, so the answers come from defaults. The coefficient 256 is the same as
// the one a new link receives; the other answers are zero or false, except the date of period 8.
TEST_F(LiensPeriodeClasse, SansLienChaqueLectureDonneSaValeurParDefautEtNeChangeRien) {
    const uint32_t c = Classe("3A", 1);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), 8));
    // Gives period 8 an end of its own, so that the date read for it below can come from nowhere
    // but the period.
    ASSERT_TRUE(ModifierDateFinPeriode(46111));
    essai::Journal journal;
    EXPECT_EQ(RecupererCoefficientPeriodeClasse(c, 1), 256);
    EXPECT_EQ(RecupererArrondiPeriodeClasse(c, 1), 0);
    EXPECT_FALSE(TesterClotureNotesPeriodeClasse(1, c));
    EXPECT_FALSE(TesterClotureAppreciationsPeriodeClasse(1, c));
    EXPECT_FALSE(TesterCloturePeriodeClasse(1, c));
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c, 1), 0u);
    EXPECT_EQ(RecupererDateClotureVS(c, 1), 0);
    EXPECT_EQ(RecupererDateClotureVS(c, 8), 46111) << "a further period answers its own end, link or not";
    EXPECT_FALSE(ClasseAPeriodeCloturee(c));
    // An empty journal and a count of 0 together show that a read does not create the link it
    // fails to find.
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(RelationsPeriodeClasseCompter(), 0u);
}

// The class is of genre 2, so periods 4 and 5 answer their template while periods 1 and 2 answer
// 0, although their links exist. Period 7 belongs to neither scheme and still answers 1.
TEST_F(LiensPeriodeClasse, LeModeleDUnePeriodeHorsDuGenreDeLaClasseNestPasDonne) {
    const uint32_t semestres = Classe("2B", 2);
    CreerRelationsPeriodeClassePourClasse(semestres);
    const struct {
        uint32_t Periode;
        uint32_t Bulletin;
    } cas[] = {{0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 1}, {6, 0}, {7, 1}};
    for (const auto& k : cas) EXPECT_EQ(RecupererBulletinPeriodeDeClasse(semestres, k.Periode), k.Bulletin) << k.Periode;
    // Class 0 names no class and gives no template.
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(0, 4), 0u);
    // The rank of a period in the class's scheme.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), semestres));
    // Ranks start at 1 and follow the scheme of the current class: ranks 1 and 2 are periods 4 and
    // 5, and rank 3, past the end, gives 0.
    EXPECT_EQ(PeriodeDeRangPourClasse(1), 4u);
    EXPECT_EQ(PeriodeDeRangPourClasse(2), 5u);
    EXPECT_EQ(PeriodeDeRangPourClasse(3), 0u);
}

// A batch takes a set of links and hands back in the same set those it really changed. The caller
// can therefore tell from the set what was skipped.
TEST_F(LiensPeriodeClasse, UneClotureParLotRendLesLiensChangesEtMontreLAttentePourPlusieurs) {
    const uint32_t c = Classe("3A", 1);
    CreerRelationsPeriodeClassePourClasse(c);
    std::vector<uint32_t> montres;
    // Records the number announced whenever the wait window would be shown, in place of a real
    // window.
    ControlesDonnees.Attente.Montrer = [&](const std::string&, uint32_t n) { montres.push_back(n); };
    LongSet liens{};
    for (uint32_t p = 1; p <= 5; ++p) {
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, p));
        // The set holds link handles, so the current link must be the one just found.
        LongSetAjouter(LienCourant(), liens);
    }
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 3));
    // Done after the set was filled, so that the set names a link which no longer exists when the
    // batch runs.
    SupprimerRelationPeriodeClasse();
    essai::Journal journal;
    ModifierClotureNoteRelationsPeriodeClasseDuTableau(liens, true);
    EXPECT_EQ(liens.Nombre, 4u) << "the link deleted is not changed";
    // The wait is announced with the size of the set as given, 5, before the deleted link drops
    // out and leaves 4.
    EXPECT_EQ(montres, std::vector<uint32_t>{5});
    // The first closing mark found is also the last two characters of the text, so there is a
    // single one. A bracket around each link would put one earlier.
    EXPECT_EQ(journal.Texte().find(" |"), journal.Texte().size() - 2) << "one bracket around the batch";
    for (uint32_t p : {1u, 2u, 4u, 5u}) EXPECT_TRUE(TesterClotureNotesPeriodeClasse(p, c)) << p;
    EXPECT_FALSE(TesterClotureAppreciationsPeriodeClasse(1, c));
    EXPECT_TRUE(ClasseAPeriodeClotureeDeSonGenre(c));

    // A single link: no wait window. A template batch skips the closed links.
    montres.clear();
    LongSet un{};
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 6));
    LongSetAjouter(LienCourant(), un);
    ModifierClotureApprRelationsPeriodeClasseDuTableau(un, true);
    EXPECT_EQ(un.Nombre, 1u);
    EXPECT_TRUE(montres.empty());
    LongSet tous{};
    LongSetCopier(liens, tous);
    // The union holds five links: four closed for marks and one closed for appraisals. The empty
    // result below shows that either closing is enough to keep a link's template from changing.
    LongSetReunir(un, tous);
    ModifierBulletinRelationsPeriodeClasseDuTableau(tous, 0);
    EXPECT_EQ(tous.Nombre, 0u) << "every link of the set is closed";
    LongSetLiberer(liens);
    LongSetLiberer(un);
    LongSetLiberer(tous);
}

// The link is created with template 1, so giving it 1 again returns false and writes nothing.
// Giving it 0 is a real change and is journalled.
TEST_F(LiensPeriodeClasse, UnModeleDejaDonneNeJournaliseRien) {
    const uint32_t c = Classe("3A", 1);
    ASSERT_TRUE(CreerRelationPeriodeClasse(1, c));
    essai::Journal journal;
    EXPECT_FALSE(ModifierBulletinRelationPeriodeClasse(1));
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_TRUE(ModifierBulletinRelationPeriodeClasse(0));
    EXPECT_EQ(journal.Texte(), "V1 S1/0:n0 M D1 |");
}

TEST_F(LiensPeriodeClasse, OctetsDuFormatCourant) {
    const uint32_t c = Classe("3A", 1);
    // The file holds the ident of the class while memory holds its handle. Fixing the ident at 1
    // makes the second field of the bytes below predictable.
    ASSERT_EQ(ClasseIdentDHandle(c), 1u);
    RelationPeriodeClasse r;
    RelationsPeriodeClasseInitialiserEnregistrement(r);
    r.Ident = 7;
    r.Classe = c;
    r.Periode = 5;
    r.Coefficient = 384;
    r.Arrondi = 2;
    r.ClotureNote = 1;
    r.DateClotureVS = 46000;
    // The record is copied into the current link's buffer and appended from there, so that ident 7
    // and the chosen values go in as they are instead of being assigned by a creation.
    std::memcpy(&L(), &r, sizeof r);
    StockageAjouterRecord(UniteRelationsPeriodeClasse().Table());
    // The coefficient 384 is 0x0180, stored as 80 01. The rounding and the two closings take one
    // byte each, three zero bytes follow, and the date 46000 is an 8-byte double. The sum is 16 +
    // 2 + 3 + 3 + 8 = 32 bytes.
    const auto disque = Hex("07000000 01000000 05000000 01000000 8001 02 01 00 000000 0000000000 76e640");
    EXPECT_EQ(Sauver(), disque);
    EXPECT_EQ(RelationsPeriodeClasseTailleSurDisque(1), 32u);

    // Empties the table, so that the link found next can only come from the bytes. Saving it again
    // must give the same bytes.
    UniteRelationsPeriodeClasse().DefinirTable();
    Charger(disque, 1, VersionFichier{});
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 5));
    EXPECT_EQ(L().Coefficient, 384);
    EXPECT_EQ(L().DateClotureVS, 46000);
    EXPECT_EQ(Sauver(), disque);
}

// The older layouts of the base file, each read by the version of the file.
TEST_F(LiensPeriodeClasse, AnciensFormatsDuFichierDeBase) {
    // The first class created has ident 1, which the second field of the records below names.
    const uint32_t c = Classe("3A", 1);
    // Note, Appr, Coefficient and Date are the values expected after loading. The records share
    // ident 0x14 (20), period 2, coefficient 0x0200 (512) and rounding 1, so the cases differ in
    // layout and in the closing bytes.
    const struct {
        const char* Nom;
        VersionFichier Version;
        const char* Octets;
        bool Note, Appr;
        int16_t Coefficient;
        double Date;
    } cas[] = {
        // 16 bytes; the last byte is not read before 4.0.0.0.
        {"3.x", {3, 5, 0, 0}, "14000000 01000000 02000000 0002 01 01", false, false, 512, 0},
        {"4.x", {4, 5, 0, 0}, "14000000 01000000 02000000 0002 01 01", true, true, 512, 0},
        // 20 bytes: the template (99) is not read by the base-file loader; one byte for both closings.
        {"7.x", {7, 0, 0, 0}, "14000000 01000000 02000000 63000000 0002 01 01", true, true, 512, 0},
        // 24 bytes: both closings; the date of the period's default name.
        {"8.x", {8, 5, 0, 0}, "14000000 01000000 02000000 63000000 0002 01 00 01 000000", false, true, 512, 46079},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The cases load the same class and period. Without an empty table the second one would
        // meet the link of the first as a duplicate.
        UniteRelationsPeriodeClasse().DefinirTable();
        Charger(Hex(k.Octets), 1, k.Version);
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 2));
        EXPECT_EQ(L().Ident, 20u);
        EXPECT_EQ(bool(L().ClotureNote), k.Note);
        EXPECT_EQ(bool(L().ClotureAppr), k.Appr);
        EXPECT_EQ(L().Coefficient, k.Coefficient);
        EXPECT_EQ(L().Arrondi, 1);
        // Holds for the layouts without a template field as well as for those that carry 99.
        EXPECT_EQ(L().Bulletin, 1u) << "the first template";
        EXPECT_EQ(L().DateClotureVS, k.Date);
    }
}

// The per-table files of an older base are read with the layout of its version while it is converted.
TEST_F(LiensPeriodeClasse, FormatDesFichiersParTableSelonLaVersion) {
    const struct {
        VersionFichier Version;
        bool Conversion;
        uint32_t Taille;
    } cas[] = {{{4, 5, 0, 0}, true, 20}, {{7, 9, 0, 0}, true, 20}, {{8, 0, 0, 0}, true, 24}, {{8, 0, 0, 0}, false, 32},
               {{9, 0, 1, 6}, true, 32}};
    for (const auto& k : cas) {
        // Both globals are set before the layout is asked for, since the answer follows their
        // present values.
        VersionFichierLu = k.Version;
        ConversionEnCours = k.Conversion;
        EXPECT_EQ(UniteRelationsPeriodeClasse().DispositionDeclaree().Taille, k.Taille) << TexteVersion(k.Version);
    }
    ConversionEnCours = false;
    VersionFichierLu = VersionFichier{};
    // A 20-byte record of such a file: its template is read there, and both closings from one byte.
    const uint32_t c = Classe("3A", 1);
    // A second template must exist for the value 2 in the record below to name something other
    // than the first.
    TUniteTable* bulletins = UniteParTag(".BUL");
    // The buffer takes its size from the table's description and is initialised by the table
    // before the name is written over it.
    std::vector<uint8_t> second(bulletins->Description().TailleMemoire);
    bulletins->InitialiserEnregistrement(second.data());
    reinterpret_cast<Bulletin*>(second.data())->Nom.Affecter("Second"); // template names are unique
    ASSERT_TRUE(bulletins->Creer(second.data(), bulletins->Commande(1, 0)));
    // Tells the decoder that the bytes come from a table file. There the template field is used,
    // whereas the base-file loader left it aside and gave template 1.
    DecodageDepuisFichierTable = true;
    RelationPeriodeClasse r;
    RelationsPeriodeClasseInitialiserEnregistrement(r);
    VersionFichierLu = {7, 0, 0, 0};
    ConversionEnCours = true;
    const auto disque = Hex("14000000 01000000 01000000 02000000 0002 01 01");
    // Decodes straight into r without adding a link to the table, so the checks below read r and
    // not the current link. The version and the conversion flag must already be set, as they
    // select the 20-byte layout.
    UniteRelationsPeriodeClasse().DispositionDeclaree().Decoder(disque.data(), &r, UniteRelationsPeriodeClasse().Description());
    ConversionEnCours = false;
    DecodageDepuisFichierTable = false;
    VersionFichierLu = VersionFichier{};
    EXPECT_EQ(r.Classe, c);
    EXPECT_EQ(r.Bulletin, 2u) << "the second template";
    EXPECT_TRUE(r.ClotureNote && r.ClotureAppr);
    // The 20-byte record has no date field, so this date comes from period 1.
    EXPECT_EQ(r.DateClotureVS, 45989) << "the date of trimester 1's default name";
}

TEST_F(LiensPeriodeClasse, AvantQuatreLesPeriodesMarqueesFermentLeursLiens) {
    const uint32_t c = Classe("3A", 1);
    VersionFichierLu = {3, 5, 0, 0};
    // The preparation comes before the mark and the end of loading after the records: the marks
    // are applied to links already read, then cleared.
    RelationsPeriodeClassePreparerChargement();
    LongSetAjouter(2, PeriodesMarquees);
    // Two 16-byte records for class 1, on periods 2 and 3, with both closing bytes at 0. The
    // closings found on period 2 can therefore come from nothing but its mark.
    FluxBaseMemoire flux(Hex("14000000 01000000 02000000 0001 00 00  15000000 01000000 03000000 0001 00 00"));
    UniteRelationsPeriodeClasse().Charger(flux, 2);
    RelationsPeriodeClasseTerminerChargement();
    // Reset after the end of loading and not before, so the closing step still sees version 3.5.
    // This is why the stream is loaded directly and not through the fixture's Charger.
    VersionFichierLu = VersionFichier{};
    EXPECT_TRUE(TesterClotureNotesPeriodeClasse(2, c) && TesterClotureAppreciationsPeriodeClasse(2, c));
    EXPECT_FALSE(TesterCloturePeriodeClasse(3, c));
    EXPECT_EQ(PeriodesMarquees.Nombre, 0u);
}

TEST_F(LiensPeriodeClasse, UnSecondLienDUneClasseEtDUnePeriodeEstEcarteEtCompte) {
    const uint32_t c = Classe("3A", 1);
    RelationsPeriodeClassePreparerChargement();
    // Record 2 repeats class 1 and period 2 with coefficient 512, and record 3 names the absent
    // class 9. Both are dropped, but the duplicate count rises for record 2 alone.
    Charger(Hex("01000000 01000000 02000000 01000000 0001 00 00 00 000000 0000000000000000"
                "02000000 01000000 02000000 01000000 0002 00 00 00 000000 0000000000000000"
                "03000000 09000000 02000000 01000000 0002 00 00 00 000000 0000000000000000"),
            3, VersionFichier{});
    EXPECT_EQ(RelationsPeriodeClasseCompter(), 1u) << "the duplicate and the link of a missing class are dropped";
    EXPECT_EQ(RelationsPeriodeClasseDoublonsEcartes(), 1u);
    EXPECT_EQ(RecupererCoefficientPeriodeClasse(c, 2), 256) << "the first link read stays";
    // The end of the load says so.
    std::vector<std::string> messages;
    const auto garde = ControlesDonnees.AfficherMessage;
    // Replaces the message display for the one call that may report duplicates; the saved hook is
    // put back right after it.
    ControlesDonnees.AfficherMessage = [&](const std::string& texte, const std::string&) { messages.push_back(texte); };
    RelationsPeriodeClasseTerminerChargement();
    ControlesDonnees.AfficherMessage = garde;
    ASSERT_EQ(messages.size(), 1u);
    // The text must contain the number of duplicates, here 1.
    EXPECT_NE(messages[0].find(" 1"), std::string::npos) << messages[0];
}

// A moved end date is carried to the links of that period which still held the old day. A date set
// by hand to another day is left alone.
TEST_F(LiensPeriodeClasse, LaFinDUnTrimestreSeReporteSurLesLiensQuiLaPortaient) {
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), 1));
    ASSERT_TRUE(ModifierNomPeriode("Trimestre 1"));
    const uint32_t a = Classe("3A", 1), b = Classe("3B", 1);
    for (uint32_t c : {a, b}) {
        ASSERT_TRUE(CreerRelationPeriodeClasse(1, c));
        ASSERT_TRUE(CreerRelationPeriodeClasse(2, c));
    }
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(a, 1));
    // Has a time of day: 45989.75 falls on day 45989, so the report below must still match it.
    ModifierDateClotureVSRelationPeriodeClasse(45989.75);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(b, 1));
    ModifierDateClotureVSRelationPeriodeClasse(45980);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(a, 2));
    ModifierDateClotureVSRelationPeriodeClasse(45989);
    // The first argument counts periods from 0, so 0 is period 1. Day 45989 becomes 45995 there,
    // while the link of class a with period 2 keeps the same old day.
    ReporterDateFinPeriodeSurRelationsPeriodeClasse(0, 45989, 45995);
    EXPECT_EQ(RecupererDateClotureVS(a, 1), 45995) << "the whole day matches";
    EXPECT_EQ(RecupererDateClotureVS(b, 1), 45980) << "another date stays";
    EXPECT_EQ(RecupererDateClotureVS(a, 2), 45989) << "another period stays";
    // Index 7 is past the trimesters and semesters. The old day given is the one the link now
    // holds, so an unchanged date shows that the index alone stopped the change.
    ReporterDateFinPeriodeSurRelationsPeriodeClasse(7, 45995, 1);
    EXPECT_EQ(RecupererDateClotureVS(a, 1), 45995);
}

// Three links are put out of order: period 4 without a template, the link without a period closed
// for marks, and period 1 dated 40000, outside the year. The check is expected to mend all three
// in one pass.
TEST_F(LiensPeriodeClasse, LaReparationRameneLeModeleEtLesDatesHorsAnnee) {
    const uint32_t c = Classe("3A", 1);
    CreerRelationsPeriodeClassePourClasse(c);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 4));
    ModifierBulletinRelationPeriodeClasse(0);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 0));
    ModifierClotureNoteRelationPeriodeClasse(true);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 1));
    ModifierDateClotureVSRelationPeriodeClasse(40000);
    // The check runs as part of a conversion here; the flag is lowered straight afterwards so that
    // later layouts are not chosen by it.
    ConversionEnCours = true;
    RelationsPeriodeClasseVerifier();
    ConversionEnCours = false;
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, 4));
    EXPECT_EQ(L().Bulletin, 1u) << "a semester of a trimestrial class takes the first template";
    EXPECT_FALSE(TesterClotureNotesPeriodeClasse(0, c)) << "the link without a period loses its closings";
    EXPECT_EQ(RecupererDateClotureVS(c, 1), 45989) << "a date outside the year";
}

// The answers installed into the classes, periods and period selection.
TEST_F(LiensPeriodeClasse, LesClassesEtLesPeriodesSuiventLeursLiens) {
    // Must come before the class is created: from here on the creation itself makes the ten links,
    // with no explicit call.
    InstallerReponsesLiensPeriodes();
    const uint32_t c = Classe("3A", 1);
    EXPECT_EQ(RelationsPeriodeClasseCompter(), 10u);
    ASSERT_TRUE(CreerPeriode("Bac blanc 2", 0, true));
    const uint32_t p = NumeroCourant(UnitePeriodes());
    // A new period gives the existing class a link, and deleting that period below removes it.
    EXPECT_TRUE(RelationsPeriodeClasseTrouver(c, p));
    EXPECT_EQ(DevoirsSelectionPeriodes.FinPeriodeClasse(c, 3), 46180);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), p));
    SupprimerPeriode();
    EXPECT_FALSE(RelationsPeriodeClasseTrouver(c, p));
    // A boundary moved: the links ending on the old day follow.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), 1));
    ASSERT_TRUE(ModifierNomPeriode("Trimestre 1"));
    // Boundary 0 separates periods 1 and 2. Setting it to 46000 makes period 1 end the day before,
    // so the link reads 45999.
    ASSERT_TRUE(ModifierDateTableauPeriodes(0, 46000));
    EXPECT_EQ(RecupererDateClotureVS(c, 1), 45999);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
    // Deletes the current class, and its links go with it down to a count of 0.
    SupprimerClasse();
    EXPECT_EQ(RelationsPeriodeClasseCompter(), 0u);
}

} // namespace
