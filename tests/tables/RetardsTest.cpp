// The pupils' lateness: every disk layout read and the current one written, the refusals that
// change nothing, the entry on the grids beside the absences, the place conversions after a change
// of the hour grid or of the year's first date, and what the other tables ask of the lateness.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EssaiTables.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

// Creates a blank record for tables the tests need only as targets of a reference. The buffer has
// the unit's own memory size and is zero-filled, so the creation starts from no stray values. The
// result is the record number, which is what a lateness holds in memory.
uint32_t retCreerBrut(const char* tag) {
    TUniteTable& u = *UniteParTag(tag);
    std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
    EXPECT_TRUE(u.Creer(r.data(), u.Commande(1, 0))) << tag;
    return StockageNumeroRecordCourant(u.Table());
}

// Turns a record number into the ident stored in the second 32-bit word of the record. The disk
// layouts refer to other tables by ident while memory refers to them by record number, so the
// tests go through here when they build disk bytes. A record that can't be reached gives 0.
uint32_t retIdent(const char* tag, uint32_t numero) {
    TUniteTable& u = *UniteParTag(tag);
    // The lookup moves the table's current record, which the code under test relies on, hence the
    // saved position.
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
}

// Flattens a lateness into one line so that a single comparison covers its fields, as in "10 e1 m0
// r1 l2/0 ech46000 sel100 sms0 '' d0 p1". The three digits after sel are the letter, company
// letter and SMS selections, in that order. Ident and CleFichier are left out, so tests that care
// about them check them separately.
std::string retTexte(const Retard& r) {
    std::ostringstream s;
    s << r.Place << " e" << r.Eleve << " m" << r.Motif << " r" << int(r.Regle) << " l" << r.LettreType << '/'
      << r.LettreTypeEntreprise << " ech" << r.DateEcheance << " sel" << int(r.Selection) << int(r.SelectionEntreprise)
      << int(r.SelectionSMS) << " sms" << r.SMSType << " '" << r.CodeEtablissement.Texte() << "' d" << r.Duree << " p"
      << r.Professeur;
    return s.str();
}

// A fixed present moment, 10h on the 19th, so that what counts as after now doesn't depend on the
// day the tests run.
double retSamedi() { return essai::Quinzaine::Jour(19) + 10 / 24.0; }

// Common ground for the tests: two pupils and one record of each kind a lateness can refer to,
// with a second letter template to tell the ordinary letter from the company one. The members hold
// record numbers, not idents.
class Retards_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        // The tables have to be defined before the first record is created below. Each number is
        // then read straight after its creation, while the new record is still the current one.
        DefinirTables();
        eleve = retEleve("DURAND");
        autre = retEleve("MARTIN");
        ASSERT_TRUE(MotifRetardCreer("BUS"));
        motif = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
        lettre = retCreerBrut(".LTY");
        lettre2 = retCreerBrut(".LTY");
        ASSERT_TRUE(CreerSMSType("Retard", 1, 0, "en retard"));
        sms = StockageNumeroRecordCourant(UniteSMSTypes().Table());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    void TearDown() override {
        // The layout test changes these globals. Left as they are, they would make the next test
        // read its records in an old layout.
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    // Initialises the record before setting the name, then returns the new pupil's record number.
    // It uses EXPECT because an ASSERT can't be used in a function that returns a value.
    static uint32_t retEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static bool AllerEleve(uint32_t n) { return StockageAllerAuRecord(UniteEleves().Table(), n); }
    static uint32_t NumeroRetard() { return StockageNumeroRecordCourant(UniteRetards().Table()); }
    // "place:duration" of the pupil's lateness, by place.
    static std::string Places(uint32_t e) {
        std::string s;
        TPositionSauvee pe(UniteEleves().Table());
        if (!AllerEleve(e)) return "?";
        // The callback captures nothing and gets the string through its void pointer. It returns
        // false to let the walk go on to the next lateness.
        EleveParcourirRetards(
            [](void* d) {
                auto& s = *static_cast<std::string*>(d);
                s += (s.empty() ? "" : " ") + std::to_string(RetardCourant().Place) + ":" + std::to_string(RetardCourant().Duree);
                return false;
            },
            &s);
        return s;
    }
    uint32_t eleve = 0, autre = 0, motif = 0, lettre = 0, lettre2 = 0, sms = 0, professeur = 0;
};

// ---- Disk layouts

struct retDisque {
    std::vector<uint8_t> o;
    explicit retDisque(size_t taille) : o(taille, 0) {}
    retDisque& U32(size_t pos, uint32_t v) {
        EcrireU32(v, &o[pos]);
        return *this;
    }
    retDisque& U8(size_t pos, uint8_t v) {
        o[pos] = v;
        return *this;
    }
    retDisque& Reel(size_t pos, double v) {
        EcrireDouble(v, &o[pos]);
        return *this;
    }
    // Writes a length byte followed by the characters. "0750001A" at 41 puts 8 in byte 41 and the
    // text in bytes 42 to 49, which leaves the duration at 52 untouched.
    retDisque& Code(size_t pos, const std::string& c) {
        o[pos] = uint8_t(c.size());
        std::memcpy(&o[pos + 1], c.data(), c.size());
        return *this;
    }
};

// One layout to read: the file version that selects it, whether the bytes come from a per-table
// file or from the whole base, and the expected text.
struct retCas {
    const char* Nom;
    VersionFichier Version;
    bool FichierTable;
    std::vector<uint8_t> Octets;
    std::string Attendu;
};

// Feeds the same values through both readers for several file versions. The record's size alone
// doesn't identify its meaning: two versions share 20 bytes and others share 56, so the version
// must decide which bytes count.
TEST_F(Retards_, ChaqueDispositionLue) {
    // The bytes carry these idents, while the expected texts below carry the record numbers the
    // reader must have found from them.
    const uint32_t ie = retIdent(".ELE", autre), im = retIdent(".MOR", motif), il = retIdent(".LTY", lettre),
                   is = retIdent(".STY", sms);
    // Every byte a later layout gives a meaning is set in each record: the older layouts ignore it.
    auto plein = [&](size_t taille) {
        retDisque d(taille);
        d.U32(0, 7).U32(4, 100).U32(8, ie).U32(12, im).U8(16, 1).U8(17, 1);
        if (taille >= 40) d.U32(20, il).Reel(24, 1.0).U8(32, 1);
        if (taille >= 48) d.U32(36, is).U8(40, 1);
        if (taille >= 56) d.Code(41, "0750001A").U32(52, 15);
        return d.o;
    };
    const std::string tete = "100 e" + std::to_string(autre) + " m" + std::to_string(motif);
    const std::string l = std::to_string(lettre), s = std::to_string(sms);
    // The settled flag is at byte 17 in the older layouts and at byte 16 in the later ones.
    // Clearing the byte that must not be read shows which one the reader uses: with sans16, r1 can
    // only come from byte 17.
    auto sans16 = [&](size_t taille) {
        auto o = plein(taille);
        o[16] = 0;
        return o;
    };
    // The opposite case: byte 17 is cleared, so r1 can only come from byte 16.
    auto sans17 = [&](size_t taille) {
        auto o = plein(taille);
        o[17] = 0;
        return o;
    };
    // The two sources differ at byte 40. With the same 48-byte record, the base gives sel100
    // because the SMS selection is ignored, and the per-table file gives sel101. Byte 52 holds 15
    // in the 56-byte records, but a 6.x version must still give d0.
    const retCas cas[] = {
        {"base 20 without settled", {3, 0, 0, 0}, false, plein(20), tete + " r0 l0/0 ech0 sel000 sms0 '' d0 p0"},
        {"base 20", {4, 0, 0, 0}, false, sans16(20), tete + " r1 l0/0 ech0 sel000 sms0 '' d0 p0"},
        {"base 40", {5, 0, 1, 0}, false, sans16(40), tete + " r1 l" + l + "/0 ech1 sel100 sms0 '' d0 p0"},
        {"base 48: no SMS selection", {5, 0, 3, 0}, false, sans16(48), tete + " r1 l" + l + "/0 ech1 sel100 sms" + s + " '' d0 p0"},
        {"base 56 of 6.x: settled at 16, no duration", {6, 0, 0, 0}, false, sans17(56),
         tete + " r1 l" + l + "/0 ech1 sel100 sms" + s + " '0750001A' d0 p0"},
        {"base 56 of 7.x", {7, 0, 0, 0}, false, sans17(56), tete + " r1 l" + l + "/0 ech1 sel100 sms" + s + " '0750001A' d15 p0"},
        {"table 20", {4, 0, 0, 0}, true, sans16(20), tete + " r1 l0/0 ech0 sel000 sms0 '' d0 p0"},
        {"table 40", {5, 0, 1, 0}, true, sans16(40), tete + " r1 l" + l + "/0 ech1 sel100 sms0 '' d0 p0"},
        {"table 48", {5, 0, 3, 0}, true, sans16(48), tete + " r1 l" + l + "/0 ech1 sel101 sms" + s + " '' d0 p0"},
        {"table 56 of 6.x", {6, 0, 0, 0}, true, sans17(56), tete + " r1 l" + l + "/0 ech1 sel101 sms" + s + " '0750001A' d0 p0"},
        {"table 56 of 7.x", {8, 0, 0, 0}, true, sans17(56), tete + " r1 l" + l + "/0 ech1 sel101 sms" + s + " '0750001A' d15 p0"},
    };
    for (const retCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VersionFichierLu = c.Version;
        Retard r{};
        if (c.FichierTable) {
            // The registry entry of the previous case is released and the conversion flag raised
            // before the declaration, because the declaration fixes the disk size from the flag
            // and the version. Declared with the flag down, the entry would have the current 72
            // bytes.
            ReseauLibererRegistre();
            ConversionEnCours = true;
            RetardsDeclarerTable();
            const DescripteurTable* e = ReseauEntree(UniteRetards().IndexRegistre());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->TailleDisque, int32_t(c.Octets.size()));
            EXPECT_EQ(e->Tag, ".RET");
            // The 9 is the file key handed to the converter, and it must end up in CleFichier.
            ASSERT_TRUE(RetardsConvertirDepuisDisque(c.Octets.data(), &r, 9, 1));
            EXPECT_EQ(r.CleFichier, 9);
            ConversionEnCours = false;
        } else {
            // Defining the table again empties it. Each base case loads a record with ident 7, and
            // loading adds to what is there, so the count of 1 below depends on this.
            RetardsDefinirTable();
            FluxBaseMemoire flux(c.Octets);
            RetardsCharger(flux, 1);
            ASSERT_EQ(RetardsNombre(), 1u);
            ASSERT_TRUE(RetardsTrouverParIdent(7));
            r = RetardCourant();
        }
        // Checked apart because the text leaves the ident out.
        EXPECT_EQ(r.Ident, 7u);
        EXPECT_EQ(retTexte(r), c.Attendu);
    }
    ReseauLibererRegistre();
    // An old version number alone must not bring back an old layout: without a conversion, the
    // declared size stays the current one.
    VersionFichierLu = {6, 0, 0, 0};
    RetardsDeclarerTable();
    const DescripteurTable* e = ReseauEntree(UniteRetards().IndexRegistre());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TailleDisque, 72) << "outside a conversion the per-table file holds the current layout";
}

// The current layout, read and written back byte for byte; idents that are nowhere become 0.
TEST_F(Retards_, DispositionCouranteLueEtEcrite) {
    // Sets the fields of the 72-byte layout, with three selections at bytes 32, 40 and 64 and two
    // different letters at 20 and 60, so that swapped fields show in the text. The gaps stay at 0,
    // since the writer is compared over the full record.
    retDisque d(72);
    d.U32(0, 7).U32(4, 100).U32(8, retIdent(".ELE", autre)).U32(12, retIdent(".MOR", motif)).U8(16, 1);
    d.U32(20, retIdent(".LTY", lettre)).Reel(24, 2.5).U8(32, 1).U32(36, retIdent(".STY", sms)).U8(40, 1);
    // A negative duration checks that the four bytes are read back as a signed value: -5 must not
    // become a huge number.
    d.Code(41, "0750001A").U32(52, uint32_t(-5)).U32(56, retIdent(".PRO", professeur)).U32(60, retIdent(".LTY", lettre2));
    d.U8(64, 1);
    FluxBaseMemoire flux(d.o);
    RetardsCharger(flux, 1);
    ASSERT_TRUE(RetardsTrouverParIdent(7));
    EXPECT_EQ(retTexte(RetardCourant()), "100 e" + std::to_string(autre) + " m" + std::to_string(motif) + " r1 l" +
                                             std::to_string(lettre) + "/" + std::to_string(lettre2) + " ech2.5 sel111 sms" +
                                             std::to_string(sms) + " '0750001A' d-5 p" + std::to_string(professeur));
    // The table holds just this one lateness, so the saved stream must equal the bytes that were
    // loaded.
    FluxBaseMemoire ecrit;
    RetardsEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), d.o);
    // The 0xEE filling shows bytes the converter leaves unwritten: the comparison with zeroed gaps
    // would fail on them.
    std::vector<uint8_t> disque(72, 0xEE);
    ASSERT_TRUE(RetardsConvertirVersDisque(&RetardCourant(), disque.data(), 3, 1));
    EXPECT_EQ(disque, d.o);

    // The lateness itself is still loaded when its references are lost, with its own ident 8 and
    // place 5 kept, even though its pupil becomes 0.
    retDisque perdu(72);
    perdu.U32(0, 8).U32(4, 5).U32(8, 999).U32(12, 999).U32(20, 999).U32(36, 999).U32(56, 999).U32(60, 999);
    FluxBaseMemoire flux2(perdu.o);
    RetardsCharger(flux2, 1);
    ASSERT_TRUE(RetardsTrouverParIdent(8));
    EXPECT_EQ(retTexte(RetardCourant()), "5 e0 m0 r0 l0/0 ech0 sel000 sms0 '' d0 p0");
}

// A record cut short fails the load with a French message and adds nothing; so does a second
// lateness of a pupil at one place.
TEST_F(Retards_, LecturesRefusees) {
    ASSERT_TRUE(RetardCreer(eleve, 10, 0, 0, "", 0));
    const uint32_t avant = RetardsNombre();
    retDisque d(72);
    d.U32(0, 50).U32(4, 10).U32(8, retIdent(".ELE", eleve));
    // Cut after the first byte, in the middle, and one byte short of the 72 needed. The last size
    // catches a check that is off by one.
    for (size_t taille : {size_t(0) + 1, size_t(40), size_t(71)}) {
        std::vector<uint8_t> court(d.o.begin(), d.o.begin() + std::ptrdiff_t(taille));
        FluxBaseMemoire tronque(court);
        try {
            RetardsCharger(tronque, 1);
            ADD_FAILURE() << "a record of " << taille << " bytes is read";
        } catch (const EChargementBase& e) {
            // The message is in the program's single-byte code page, where \xE9 is the accented e.
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
        EXPECT_EQ(RetardsNombre(), avant);
    }
    // This record is complete and its ident is 50, while the lateness already there was given its
    // own at creation. What clashes is the pair of pupil and place.
    FluxBaseMemoire doublon(d.o);
    EXPECT_THROW(RetardsCharger(doublon, 1), EChargementBase) << "same pupil, same place";
    EXPECT_EQ(RetardsNombre(), avant);
}

// ---- Creation and changes

TEST_F(Retards_, RefusSansChangement) {
    // This lateness at place 10 is the one that must stay untouched. The second one, at place 11,
    // is there to block the move tried in the last case.
    ASSERT_TRUE(RetardCreer(eleve, 10, motif, professeur, "0750001A9", 5));
    const uint32_t numero = NumeroRetard();
    const Retard avant = RetardCourant();
    EXPECT_EQ(avant.CodeEtablissement.Texte(), "0750001A") << "cut to 8 characters";
    ASSERT_TRUE(RetardCreer(eleve, 11, 0, 0, "", 0));
    struct Cas {
        const char* Nom;
        std::function<bool()> Essai;
    } cas[] = {
        {"same pupil, same place", [&] { return RetardCreer(eleve, 10, 0, 0, "", 9); }},
        {"no pupil", [&] { return RetardCreer(0, 50, 0, 0, "", 0); }},
        {"unknown pupil", [&] { return RetardCreer(999, 50, 0, 0, "", 0); }},
        {"unknown reason", [&] { return RetardCreer(autre, 50, 999, 0, "", 0); }},
        {"unknown reason set", [&] { return RetardModifierMotif(999); }},
        {"a place the pupil has one at", [&] { return RetardModifierPlace(11); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t compteur = UniteRetards().Compteur();
        essai::Journal journal;
        // The modifying functions work on the current lateness, so each case starts by going back
        // to this one.
        ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), numero));
        EXPECT_FALSE(c.Essai());
        // An accepted creation leaves S and M entries in the journal, as the next test shows. A
        // refusal must leave neither, which proves that the check comes before the writing and
        // that nothing is written and then undone.
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
        EXPECT_EQ(UniteRetards().Compteur(), compteur);
        EXPECT_EQ(RetardsNombre(), 2u);
        // A refused creation may have left another record current, so the position is set again
        // before the fields are compared.
        ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), numero));
        EXPECT_EQ(retTexte(RetardCourant()), retTexte(avant));
    }
    // The reason's set form: nothing changes and the caller's set stays as it was.
    LongSet ensemble{};
    // The set holds a valid lateness, so the unknown reason 999 is the only ground for refusing.
    LongSetAjouter(numero, ensemble);
    RetardsModifierMotifDuTableau(ensemble, 999);
    EXPECT_EQ(ensemble.Nombre, 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), numero));
    EXPECT_EQ(retTexte(RetardCourant()), retTexte(avant));
    LongSetLiberer(ensemble);
    // The same change works at a free place, so the refusal at 11 came from the lateness already
    // there.
    EXPECT_TRUE(RetardModifierPlace(12));
}

// A new lateness takes its reason's letter template (due at once), or without a reason the
// parameters'; the SMS type only for a pupil with a guardian accepting SMS. Each change journalled.
TEST_F(Retards_, CreationEtChangements) {
    essai::GardeCrochet<AdministrationPourDonnees> garde{AdministrationDonnees};
    // The two functions on the next line change the current reason. The reason gets both a letter
    // and an SMS type, so that the creation can take one and leave the other.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMotifsRetard().Table(), motif));
    ASSERT_TRUE(MotifRetardModifierLettreType(lettre) && MotifRetardModifierSMSType(sms));
    {
        essai::Journal journal;
        ASSERT_TRUE(RetardCreer(eleve, 10, motif, professeur, "", 5));
        // its empty follow-up is made inside the same bracket
        EXPECT_EQ(journal.Texte(), "V1 V2 S0/0:n0 M D2 V2 S0/0:n0 M D2 D1 |") << "one bracket around the checks and the insertions";
    }
    EXPECT_EQ(retTexte(RetardCourant()), "10 e" + std::to_string(eleve) + " m" + std::to_string(motif) + " r0 l" +
                                             std::to_string(lettre) + "/0 ech1 sel000 sms0 '' d5 p" + std::to_string(professeur))
        << "no guardian accepts SMS";
    EXPECT_EQ(RetardCourant().Ident, 1u);
    EXPECT_EQ(RetardDonnerDureeTexte(), "5 " + TraduireCle("TvlRetardMn"));
    // Taking the reason away also takes the letter that came with it and resets its due date to 0.
    ASSERT_TRUE(RetardModifierMotif(0));
    EXPECT_EQ(RetardCourant().LettreType, 0u);
    EXPECT_EQ(RetardCourant().DateEcheance, 0.0);
    // Each of these works on the current lateness. The mailing call stores the date it is given,
    // 46000, instead of the 1 that a creation sets.
    ASSERT_TRUE(RetardModifierReglement(true) && RetardModifierDuree(0) && RetardModifierPublipostage(lettre2, true, 46000));
    EXPECT_EQ(retTexte(RetardCourant()), "10 e" + std::to_string(eleve) + " m0 r1 l" + std::to_string(lettre2) +
                                             "/0 ech46000 sel100 sms0 '' d0 p" + std::to_string(professeur));
    // A duration of 0 is shown as a dash, not as zero minutes.
    EXPECT_EQ(RetardDonnerDureeTexte(), "-");

    const uint32_t il = retIdent(".LTY", lettre);
    // The hook gives an ident, and the lateness must hold the matching record number. That is why
    // the lambda returns il while the check below expects lettre.
    AdministrationDonnees.LettreTypeRetardDeMotifInconnu = [=] { return il; };
    ASSERT_TRUE(RetardCreer(autre, 10, 0, 0, "", 0));
    EXPECT_EQ(RetardCourant().LettreType, lettre);
    EXPECT_EQ(RetardCourant().DateEcheance, 1.0);
    // The ident 999 belongs to no template. The creation still succeeds, with no letter and
    // therefore no due date.
    AdministrationDonnees.LettreTypeRetardDeMotifInconnu = [] { return 999u; };
    ASSERT_TRUE(RetardCreer(autre, 11, 0, 0, "", 0));
    EXPECT_EQ(RetardCourant().LettreType, 0u) << "a template that is gone";
    EXPECT_EQ(RetardCourant().DateEcheance, 0.0);

    // The reasons and SMS templates see the lateness that hold them.
    EXPECT_TRUE(RetardsAvecMotif(0));
    // The only lateness created with this reason has since had it removed, so the reason is free
    // again until the next line sets it on the current lateness.
    EXPECT_FALSE(RetardsAvecMotif(motif));
    ASSERT_TRUE(RetardModifierMotif(motif) && RetardModifierSMSType(sms));
    EXPECT_TRUE(RetardsAvecMotif(motif));
    // The question is put for the current SMS type, so its table has to be positioned first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), sms));
    EXPECT_TRUE(SMSTypeUtiliseDansRetards());
}

// ---- Over the fortnight's grid

class RetardsQuinzaine_ : public Retards_ {
protected:
    using Q = essai::Quinzaine;
    // The base set-up comes first because it prepares the tables. After it, the clock is fixed and
    // messages are collected in a list instead of being displayed. The guards are members, so they
    // are built before these hooks are changed.
    void SetUp() override {
        Retards_::SetUp();
        AujourdhuiPeriodes = retSamedi;
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    }
    essai::Quinzaine quinzaine;
    ::essai::GardeCrochet<double (*)()> maintenant_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    std::vector<std::string> messages;
};

// No lateness where the pupil is absent, nor after an open absence that started earlier; the other
// pupils get theirs, and one message tells the first case that applies.
TEST_F(RetardsQuinzaine_, PasDeRetardPendantUneAbsence) {
    const uint32_t troisieme = retEleve("PETIT"), quatrieme = retEleve("LEROY");
    // The first pupil has a closed absence over slots 0 and 1 of the 8th. The next two have open
    // ones, starting the day before at slot 2 and on the 8th at slot 1. The fourth pupil has none
    // and serves as the control.
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(8, 0), Q::Place(8, 1), 0));
    ASSERT_TRUE(AbsenceCreer(autre, 0, Q::Place(7, 2), kPlaceOuverte, 0));
    ASSERT_TRUE(AbsenceCreer(troisieme, 0, Q::Place(8, 1), kPlaceOuverte, 0));
    // The expected codes: 0 lets the lateness in, 1 means the pupil is absent at that place, and 2
    // means an open absence reaches it although the place is after now or not worked. Now is the
    // 19th at 10h, so the 21st gives 2 where the 8th gives 1.
    struct Cas {
        const char* Nom;
        uint32_t Eleve, Place;
        int Conflit;
    } cas[] = {
        {"absent that morning", eleve, Q::Place(8, 1), 1},
        {"back in the afternoon", eleve, Q::Place(8, 2), 0},
        {"open since the day before, at a worked place", autre, Q::Place(8, 1), 1},
        {"open since the day before, after now", autre, Q::Place(21, 0), 2},
        {"open absence starting at that place", troisieme, Q::Place(8, 1), 1},
        {"before an open absence", troisieme, Q::Place(8, 0), 0},
        {"open absence, Wednesday afternoon not worked", troisieme, Q::Place(9, 2), 2},
        {"no absence", quatrieme, Q::Place(8, 1), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The conflict is worked out for the current pupil.
        ASSERT_TRUE(AllerEleve(c.Eleve));
        EXPECT_EQ(EleveConflitAbsence(c.Place), c.Conflit);
    }
    const std::string absent = TraduireCle("TvlRetardEleveAbsent");
    EXPECT_NE(absent.find("absent \xE0 cette place"), std::string::npos) << "the French text, in the program's code page";
    // With one pupil the message speaks of that pupil. With several, one refusal has its own
    // wording and more than one puts the number in front: on the 8th at slot 1 three of the four
    // are absent, so the text starts with "3 " and one lateness is created.
    struct Saisie {
        const char* Nom;
        std::vector<uint32_t> Eleves;
        uint32_t Place;
        uint32_t Crees;
        std::string Message;
    } saisies[] = {
        {"one pupil, absent", {eleve}, Q::Place(8, 1), 0, absent},
        {"one pupil, open absence", {autre}, Q::Place(21, 0), 0, TraduireCle("TvlRetardEleveAbsenceOuverte")},
        {"several, one absent", {eleve, quatrieme}, Q::Place(8, 0), 1, TraduireCle("TvlRetardUnEleveAbsent")},
        {"several, three absent", {eleve, autre, troisieme, quatrieme}, Q::Place(8, 1), 1,
         "3 " + TraduireCle("TvlRetardElevesAbsents")},
        {"several, one with an open absence", {autre, quatrieme}, Q::Place(21, 1), 1,
         TraduireCle("TvlRetardUnEleveAbsenceOuverte")},
        {"several, two with open absences", {autre, troisieme}, Q::Place(21, 2), 0,
         "2 " + TraduireCle("TvlRetardElevesAbsencesOuvertes")},
        {"nobody refused", {eleve, quatrieme}, Q::Place(10, 0), 2, ""},
    };
    for (const Saisie& s : saisies) {
        SCOPED_TRACE(s.Nom);
        messages.clear();
        // The entries build up from one case to the next, so the count is compared with the one
        // just before.
        const uint32_t avant = RetardsNombre();
        EXPECT_EQ(ElevesSaisirRetard(s.Eleves, s.Place, motif, professeur, 5), s.Crees);
        EXPECT_EQ(RetardsNombre(), avant + s.Crees);
        if (s.Message.empty())
            EXPECT_TRUE(messages.empty());
        else
            EXPECT_EQ(messages, std::vector<std::string>{s.Message});
    }
    // The fourth pupil was accepted four times. The list follows the places and not the order of
    // entry: the 10th was entered last but comes before the 21st.
    EXPECT_EQ(Places(quatrieme), std::to_string(Q::Place(8, 0)) + ":5 " + std::to_string(Q::Place(8, 1)) + ":5 " +
                                     std::to_string(Q::Place(10, 0)) + ":5 " + std::to_string(Q::Place(21, 1)) + ":5");
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(10, 0)) + ":5");
}

// The grids' toggle: a click with the reason shown clears the column, with another reason replaces it.
TEST_F(RetardsQuinzaine_, BasculeSurUneColonne) {
    ASSERT_TRUE(MotifRetardCreer("REVEIL"));
    const uint32_t reveil = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    const uint32_t place = Q::Place(10, 1);
    const std::vector<uint32_t> deux{eleve, autre};
    // Nobody has a lateness at this place, so both pupils get one. The next call finds another
    // reason and replaces it, which leaves two records and not four. The third finds its own
    // reason on both and clears them.
    ElevesBasculerRetard(deux, place, motif, 0, 0);
    EXPECT_EQ(RetardsNombre(), 2u);
    ElevesBasculerRetard(deux, place, reveil, 0, 0);
    ASSERT_EQ(RetardsNombre(), 2u);
    ASSERT_TRUE(AllerEleve(autre) && EleveARetardAPlace(place));
    EXPECT_EQ(RetardCourant().Motif, reveil);
    ElevesBasculerRetard(deux, place, reveil, 0, 0);
    EXPECT_EQ(RetardsNombre(), 0u);
    // Mixed reasons are replaced.
    ASSERT_TRUE(RetardCreer(eleve, place, motif, 0, "", 0));
    ASSERT_TRUE(RetardCreer(autre, place, reveil, 0, "", 0));
    // Only one of the two pupils has the reason asked for. That isn't enough to clear the column,
    // so the other pupil's lateness takes the reason too and the count stays at 2.
    ElevesBasculerRetard(deux, place, reveil, 0, 0);
    EXPECT_EQ(RetardsNombre(), 2u);
    ASSERT_TRUE(AllerEleve(eleve) && EleveARetardAPlace(place));
    EXPECT_EQ(RetardCourant().Motif, reveil);
}

// After halving the minutes per place a lateness at slot 3 moves to slot 6 of its day; one whose
// time is past the new day goes; a lateness whose new place another still holds waits for it to
// move, its fields kept; two that fall into one slot keep one. A damaged grid converts nothing.
// The places of the first days: day 0 from place 0, day 1 from place 4 (8 once the day has 8).
TEST_F(RetardsQuinzaine_, ConversionDeLaGrilleHoraire) {
    essai::GardeCrochet<PasGrilleHoraire> horaire{GrilleHoraireBase};
    // The durations differ from one lateness to the next, so they serve as labels to follow each
    // one through the moves.
    ASSERT_TRUE(RetardCreer(eleve, 3, 0, 0, "", 3));
    // Created first, moved first: its new place 2 is still held by the next one.
    ASSERT_TRUE(RetardCreer(autre, 1, motif, professeur, "0750001A", 11));
    // Applies to the lateness just created at place 1, giving it one more field that must survive
    // its move.
    ASSERT_TRUE(RetardModifierReglement(true));
    ASSERT_TRUE(RetardCreer(autre, 2, 0, 0, "", 12));
    ASSERT_TRUE(RetardCreer(autre, 4, 0, 0, "", 20));
    // Thirty minutes a place, eight places a day: each time keeps its hour.
    quinzaine.grille.PlacesParJour = 8;
    GrilleHoraireBase.MinutesParPlace = 30;
    RetardsConvertirGrilleHoraire(60, 4);
    // With the day starting at 8h, place 3 was 11h, which is 180 minutes in, and 180 / 30 gives
    // slot 6. In the same way 1 becomes 2 and 2 becomes 4. Place 4 was the start of day 1 and
    // becomes 8.
    EXPECT_EQ(Places(eleve), "6:3");
    EXPECT_EQ(Places(autre), "2:11 4:12 8:20");
    ASSERT_TRUE(AllerEleve(autre) && EleveARetardAPlace(2));
    EXPECT_EQ(retTexte(RetardCourant()), "2 e" + std::to_string(autre) + " m" + std::to_string(motif) +
                                             " r1 l0/0 ech0 sel000 sms0 '0750001A' d11 p" + std::to_string(professeur));
    // Four places of forty minutes: the day ends at 10h40; slot 6 (11h) is past it, 09h and 10h fall
    // into slots 1 and 3.
    quinzaine.grille.PlacesParJour = 4;
    GrilleHoraireBase.MinutesParPlace = 40;
    RetardsConvertirGrilleHoraire(30, 8);
    EXPECT_EQ(Places(eleve), "");
    EXPECT_EQ(Places(autre), "1:11 3:12 4:20");
    // Two places of sixty minutes: 08h and 08h40 both fall into slot 0; the first stays.
    ASSERT_TRUE(RetardCreer(eleve, 4, 0, 0, "", 1));
    ASSERT_TRUE(RetardCreer(eleve, 5, 0, 0, "", 2));
    quinzaine.grille.PlacesParJour = 2;
    GrilleHoraireBase.MinutesParPlace = 60;
    RetardsConvertirGrilleHoraire(40, 4);
    EXPECT_EQ(Places(eleve), "2:1");
    const uint32_t n = RetardsNombre();
    // With no place in a day, no new place can be worked out, so the conversion must leave the
    // records alone instead of treating them as outside the day.
    quinzaine.grille.PlacesParJour = 0;
    RetardsConvertirGrilleHoraire(60, 2);
    EXPECT_EQ(RetardsNombre(), n) << "a grid of no place keeps everything";
}

// Moving the first date one day later shifts every place back by a day's places; those before the
// new first date go. A lateness whose new place its neighbour still holds waits for it.
TEST_F(RetardsQuinzaine_, DecalageDeLOrigine) {
    // The former origin is kept because the shift is worked out from it and the new one, which has
    // to be set before the call.
    const double origine = OrigineGrille();
    // Created from the latest place to the earliest, so that 9 has to move to 5 while the second
    // lateness is still there. With 4 places a day, 9 becomes 5, 5 becomes 1, and 2 would be -2,
    // before the first date.
    ASSERT_TRUE(RetardCreer(eleve, 9, 0, 0, "", 9));
    ASSERT_TRUE(RetardCreer(eleve, 5, 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(eleve, 2, 0, 0, "", 2));
    // Day 363 at slot 3 is place 1455. A day later for the origin makes it 1451.
    ASSERT_TRUE(RetardCreer(autre, 4 * 363 + 3, 0, 0, "", 1));
    FixerOrigineGrille(origine + 1);
    RetardsDecalerOrigine(origine);
    EXPECT_EQ(Places(eleve), "1:5 5:9");
    EXPECT_EQ(Places(autre), "1451:1");
    // One day earlier: the year's last place is taken again, the one after it is past the year.
    ASSERT_TRUE(RetardCreer(autre, 4 * 363 + 3, 0, 0, "", 2));
    FixerOrigineGrille(origine);
    RetardsDecalerOrigine(origine + 1);
    EXPECT_EQ(Places(eleve), "5:5 9:9");
    EXPECT_EQ(Places(autre), "1455:1");
    RetardsDecalerOrigine(origine);
    EXPECT_EQ(Places(eleve), "5:5 9:9") << "the same origin changes nothing";
    // A grid of no place, or no former origin: nothing is moved nor deleted.
    quinzaine.grille.PlacesParJour = 0;
    FixerOrigineGrille(origine + 1);
    RetardsDecalerOrigine(origine);
    quinzaine.grille.PlacesParJour = 4;
    RetardsDecalerOrigine(0);
    EXPECT_EQ(Places(eleve), "5:5 9:9");
    EXPECT_EQ(Places(autre), "1455:1");
}

// The counts: whole days, the pupil's and the unsettled ones, the class's over the school-life
// period while the pupil was in it, the events of kind 2.
TEST_F(RetardsQuinzaine_, Comptes) {
    // The first pupil has three lateness, on the 7th, 8th and 14th, and the second pupil has one
    // on the 8th. The settled flag goes to the one on the 8th just created, so each count below
    // has one right answer.
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(7, 0), 0, 0, "", 0));
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(8, 3), 0, 0, "", 0));
    ASSERT_TRUE(RetardModifierReglement(true));
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(14, 1), 0, 0, "", 0));
    ASSERT_TRUE(RetardCreer(autre, Q::Place(8, 0), 0, 0, "", 0));
    ASSERT_TRUE(AllerEleve(eleve));
    EXPECT_EQ(EleveCompterRetards(Q::Jour(7), Q::Jour(8)), 2u);
    // As times, the start is later than the end. Cut to whole days, both are the 8th, and the
    // lateness at its last slot is counted.
    EXPECT_EQ(EleveCompterRetards(Q::Jour(8) + 0.9, Q::Jour(8) + 0.1), 1u) << "whole days";
    EXPECT_EQ(CompterRetardsEleveEntreDates(Q::Jour(8), Q::Jour(14)), 2u);
    // Counted for the current pupil: 3, where all the pupils together would give 4.
    EXPECT_EQ(VieScolaireDonnees.CompterEvenements(2, Q::Jour(1), Q::Jour(30)), 3u);
    EXPECT_EQ(ElevePlaceDernierRetard(), Q::Place(14, 1));
    // The upper bound is included, since the lateness is exactly at slot 3. The next line covers
    // the gap between the 8th and the 14th.
    EXPECT_TRUE(EleveARetardEntrePlaces(Q::Place(8, 0), Q::Place(8, 3)));
    EXPECT_FALSE(EleveARetardEntrePlaces(Q::Place(9, 0), Q::Place(13, 3)));
    // With class 0 the count isn't limited to a class. The 7th of one pupil and the 8th of the
    // other make 2, and the settled one is left out.
    EXPECT_EQ(CompterRetardsNonRegles(0, Q::Jour(7), Q::Jour(8)), 2u);

    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // The first pupil leaves the class on the 10th, before the lateness of the 14th, which
    // separates the counts that look at membership by date from those that don't.
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, Q::Jour(1), Q::Jour(10)));
    ASSERT_TRUE(CreerRelationClasseEleve(classe, autre, Q::Jour(1), Q::Jour(30)));
    // The unsettled ones are those of the 7th, 8th and 14th. The last is included although the
    // pupil had left by then.
    EXPECT_EQ(CompterRetardsNonRegles(classe, Q::Jour(1), Q::Jour(30)), 3u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    EXPECT_EQ(CompterRetardsClasseEntreDates(Q::Jour(1), Q::Jour(30)), 4u) << "counted over the whole range";
    // Calling an empty hook would throw, so the test stops here if the tables haven't supplied it.
    ASSERT_TRUE(VieScolaireDonnees.NombreRetardsClasse);
    EXPECT_EQ(VieScolaireDonnees.NombreRetardsClasse(classe, Q::Jour(1), Q::Jour(30)), 3u) << "the 14th is after the pupil left";
    EXPECT_EQ(VieScolaireDonnees.NombreRetardsClasse(classe, Q::Jour(1), Q::Jour(7)), 1u);

    // Closed days: a lateness on a holiday goes.
    ASSERT_TRUE(CreerJourFerie(Q::Jour(14), Q::Jour(14)));
    RetardsSupprimerJoursNonOuvres();
    EXPECT_EQ(RetardsNombre(), 3u);
    ASSERT_TRUE(AllerEleve(eleve));
    EXPECT_EQ(ElevePlaceDernierRetard(), Q::Place(8, 3));
    // Makes the lateness of the 8th current for the text below, which gives the day, then the
    // month, without the year.
    ASSERT_TRUE(EleveARetardAPlace(Q::Place(8, 3)));
    EXPECT_EQ(RetardTexteDate(), "08/09");
}

} // namespace
