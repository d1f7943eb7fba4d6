// The copies of one pupil's documents (archive, flagged guardians, internship master) and the
// address block of each, the family living together merged into one addressee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/DestinatairesBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {
namespace {

// Reads the number under the unit's cursor, so it must be called straight after the creation or
// move that placed it. The fixture keeps these numbers to link its records.
uint32_t DestNumero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// A copy's fields as plain values, so that whole lists can be compared in one go, order included.
// In these tests genre 0 is the archive, 1 and 2 the two guardians, 3 the internship master.
struct DestCopie {
    int genre;
    std::string nom;
    bool parCourriel;
    std::string courriel;
    bool operator==(const DestCopie&) const = default;
};
// Used by the test library when a comparison fails; the quotes make empty texts and outer spaces
// visible.
std::ostream& operator<<(std::ostream& o, const DestCopie& c) {
    return o << c.genre << " '" << c.nom << "' " << c.parCourriel << " '" << c.courriel << "'";
}

// Gives an empty list when there is no recipient table, just as when the table has no record; a
// test that must tell them apart asks TableDestinataires itself.
std::vector<DestCopie> DestParcourir() {
    std::vector<DestCopie> v;
    TTableStockage* t = TableDestinataires();
    if (!t) return v;
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1)) {
        // The reference follows the cursor, so the fields are copied out before the loop moves on.
        const DestinataireDocument& d = EnregistrementCourant<DestinataireDocument>(t);
        v.push_back({d.Genre, d.Nom.Texte(), d.ParCourriel != 0, d.Courriel.Texte()});
    }
    return v;
}

// Builds one family, one company and one internship master, with two pupils at the opposite ends:
// eleve is linked to all three, orphelin to none. Tests rewrite the family through Famille and
// leave the other records alone.
class Destinataires : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteResponsables(), &UniteCivilites(), &UnitePays(), &UniteMaitresDeStage(),
                               &UniteEntreprises()})
            u->DefinirTable();
        // The order matters: the tests pick a civility by its position in civ, so 0 is "M." and 2
        // the couple's form.
        for (const char* c : {"M.", "Mme", "M. et Mme", "Mlle"}) {
            ASSERT_TRUE(CreerCivilite(c));
            civ.push_back(DestNumero(UniteCivilites()));
        }
        ASSERT_TRUE(CreerPays("BE", "Belgique", "belge"));
        belgique = DestNumero(UnitePays());
        ASSERT_TRUE(CreerEntreprise("Garage"));
        // The creation takes just the name; the rest is filled in on a copy of the current record,
        // then written back.
        Entreprise s = EntrepriseCourante();
        s.Adresse[0].Affecter("ZI Nord");
        // Entry 1 is skipped and entry 3 left blank, which later gives "Bat. C " with its joining
        // space.
        s.Adresse[2].Affecter("Bat. C");
        s.CodePostal.Affecter("38000");
        s.Ville.Affecter("Grenoble");
        ASSERT_TRUE(ModifierEntreprise(s));
        garage = DestNumero(UniteEntreprises());
        ASSERT_TRUE(CreerMaitreDeStage("ROUX", "Luc"));
        MaitreDeStage m = MaitreDeStageCourant();
        m.Civilite = civ[0];
        m.Email.Affecter("roux@garage.fr");
        // The address and the flag together make the master's copy go by e-mail.
        m.DestinataireEmail = 1;
        ASSERT_TRUE(ModifierMaitreDeStage(m));
        maitre = DestNumero(UniteMaitresDeStage());
        Responsables f;
        ResponsablesInitialiserEnregistrement(f);
        // Just enough for the creation; each test that looks at guardians replaces the contents
        // afterwards.
        f.R[0].Nom.Affecter("DURAND");
        ASSERT_TRUE(CreerResponsables(f));
        famille = DestNumero(UniteResponsables());
        // Created last, since the pupil holds the record numbers of the family, master and company
        // made above.
        eleve = NouvelEleve("Paul", famille, maitre, garage);
        // Zero stands for no linked record.
        orphelin = NouvelEleve("Zoe", 0, 0, 0);
    }
    void TearDown() override {
        // The recipient table is released before the base is given back.
        LibererDestinataires();
        essai::RendreBase();
    }
    static uint32_t NouvelEleve(const std::string& prenom, uint32_t famille, uint32_t maitre, uint32_t entreprise) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        e.Prenom.Affecter(prenom);
        e.Responsables = famille;
        e.MaitreStage = maitre;
        e.Entreprise = entreprise;
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // creation is reported and the function goes on.
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DestNumero(UniteEleves());
    }
    // The family rewritten as given (the creation's own rules left aside).
    void Famille(const Responsables& f) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
        // A reference to the current record, so the assignment below writes into the table's own
        // buffer and the cursor must already be on the family.
        Responsables& r = ResponsablesCourant();
        // The key and the identifier are set aside because the assignment overwrites the whole
        // record; without them the family would take those of the blank record passed in.
        const int32_t cle = r.CleFichier;
        const uint32_t ident = r.Ident;
        r = f;
        r.CleFichier = cle;
        r.Ident = ident;
        ASSERT_TRUE(StockageModifierRecord(UniteResponsables().Table()));
    }
    static BlocResponsable Gardien(uint32_t civilite, const std::string& nom, const std::string& prenoms, const std::string& cp,
                                   const std::string& adresse, bool destinataire) {
        // The block is taken from an initialised record, so the fields not set here hold their
        // starting values. The town is the same for everyone, which leaves postal code and address
        // to tell homes apart.
        Responsables f;
        ResponsablesInitialiserEnregistrement(f);
        BlocResponsable g = f.R[0];
        g.Civilite = civilite;
        g.Nom.Affecter(nom);
        g.Prenoms.Affecter(prenoms);
        g.CodePostal.Affecter(cp);
        g.Ville.Affecter("Lyon");
        g.Adresse1.Affecter(adresse);
        g.DestinataireBulletin = destinataire ? 1 : 0;
        return g;
    }
    std::vector<uint32_t> civ;
    uint32_t belgique = 0, garage = 0, maitre = 0, famille = 0, eleve = 0, orphelin = 0;
};

TEST_F(Destinataires, LesExemplairesDeLEleve) {
    // flag1, accord1 and courriel1 describe the first guardian, flag2 the second. unique makes the
    // first the sole guardian; resp, maitre and etab are the kinds of copies asked for.
    struct Cas {
        const char* quoi;
        bool flag1, accord1;
        const char* courriel1;
        bool flag2, unique;
        bool resp, maitre, etab;
        uint32_t* pour;
        std::vector<DestCopie> attendu;
    };
    uint32_t* e = &eleve;
    const std::vector<Cas> cas = {
        {"all three kinds, walked in kind order though the archive is added last", true, true, "jean@x.fr", true, false, true, true, true, e,
         {{0, "", false, ""}, {1, "Jean DURAND", true, "jean@x.fr"}, {2, "Anne  MARTIN", false, "anne@x.fr"},
          {3, "Luc ROUX", true, "roux@garage.fr"}}},
        {"consent without an address: on paper", true, true, "", false, false, true, false, false, e, {{1, "Jean DURAND", false, ""}}},
        {"an address without consent: on paper", true, false, "jean@x.fr", false, false, true, false, false, e,
         {{1, "Jean DURAND", false, "jean@x.fr"}}},
        {"neither guardian flagged: the archive alone", false, true, "", false, false, true, false, true, e, {{0, "", false, ""}}},
        {"a sole first guardian: the second has no copy", true, true, "", true, true, true, false, false, e,
         {{1, "Jean DURAND", false, ""}}},
        {"no guardians record: one blank guardian copy; no master: none", false, false, "", false, false, true, true, false, &orphelin,
         {{1, "", false, ""}}},
        {"nothing asked: no copy", true, true, "", true, false, false, false, false, e, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Responsables f;
        ResponsablesInitialiserEnregistrement(f);
        f.R[0] = Gardien(civ[0], "DURAND", "Jean", "69000", "1 rue", c.flag1);
        f.R[0].AutorisationEmail = c.accord1;
        f.R[0].Email.Affecter(c.courriel1);
        f.R[0].ResponsableUnique = c.unique;
        // only the outer spaces go
        f.R[1] = Gardien(civ[1], "MARTIN ", " Anne ", "69000", "1 rue", c.flag2);
        // The second guardian has an address but is given no consent, so this copy stays on paper.
        // The spaces around the names above are there for the trimming: " Anne " and "MARTIN "
        // join into "Anne  MARTIN", with both inner spaces kept.
        f.R[1].Email.Affecter("anne@x.fr");
        Famille(f);
        // The cursor is put on the orphan while most rows build the copies of the other pupil, so
        // a cursor that was moved and not restored would show.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), orphelin));
        ConstruireDestinatairesEleve(*c.pour, c.resp, c.maitre, c.etab);
        EXPECT_EQ(DestParcourir(), c.attendu);
        EXPECT_EQ(DestNumero(UniteEleves()), orphelin) << "the pupils' cursor is given back";
    }
    LibererDestinataires();
    EXPECT_EQ(TableDestinataires(), nullptr);
    // Releasing again with no table left must also go through; the fixture does so once more at
    // the end.
    LibererDestinataires();
}

TEST_F(Destinataires, BlocDAdresseDuPremierResponsable) {
    // The fields ending in 1 and 2 describe the two guardians, the first one being flagged in
    // every row. nomAvant puts the surname before the first names.
    struct Cas {
        const char* quoi;
        int civ1;
        const char* nom1;
        const char* prenoms1;
        const char* cp1;
        const char* adr1;
        int civ2;
        const char* nom2;
        const char* cp2;
        const char* adr2;
        bool flag2;
        bool nomAvant;
        const char* ligne1;
        const char* ligne2;
    };
    // civilities: 0 "M.", 1 "Mme", 2 "M. et Mme", -1 none
    const std::vector<Cas> cas = {
        {"both flagged: each its own copy", 0, "DURAND", "Jean", "69000", "1 rue", 1, "DURAND", "69000", "1 rue", true, false,
         "M. Jean DURAND", ""},
        {"living together, same name", 0, "DURAND", "Jean", "69000", "1 rue", 1, "DURAND", "69000", "1 rue", false, true,
         "M. et Mme DURAND Jean", ""},
        {"the same, first names first", 0, "DURAND", "Jean", "69000", "1 rue", 1, "DURAND", "69000", "1 rue", false, false,
         "M. et Mme Jean DURAND", ""},
        {"a couple civility is not lengthened", 2, "DURAND", "Jean", "69000", "1 rue", 1, "MARTIN", "69000", "1 rue", false, true,
         "M. et Mme DURAND Jean", ""},
        {"different names: two lines", 0, "DURAND", "Jean", "69000", "1 rue", 1, "MARTIN", "69000", "1 rue", false, false,
         "M. Jean DURAND", "Mme Anne MARTIN"},
        {"different names, the second blank: one line", 0, "DURAND", "Jean", "69000", "1 rue", 1, "  ", "69000", "1 rue", false,
         false, "M. Jean DURAND", ""},
        {"other postal code", 0, "DURAND", "Jean", "69000", "1 rue", 1, "DURAND", "69001", "1 rue", false, false, "M. Jean DURAND",
         ""},
        {"address lines differing by case only", 0, "DURAND", "Jean", "69000", "1 rue", 1, "DURAND", "69000", "1 Rue", false, false,
         "M. Jean DURAND", ""},
        {"both Mme: written once", 1, "DURAND", "Jeanne", "69000", "1 rue", 1, "DURAND", "69000", "1 rue", false, true,
         "Mme DURAND Jeanne", ""},
        {"merged without civility or first names", -1, "DURAND", "", "69000", "1 rue", 1, "DURAND", "69000", "1 rue", false, true,
         "DURAND ", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Responsables f;
        ResponsablesInitialiserEnregistrement(f);
        // An index of -1 becomes record number 0, no civility.
        f.R[0] = Gardien(c.civ1 < 0 ? 0 : civ[size_t(c.civ1)], c.nom1, c.prenoms1, c.cp1, c.adr1, true);
        // The first guardian alone gets these lines and the country. The rows that merge do so all
        // the same, so living together is judged without them, on values such as postal code and
        // first address line.
        f.R[0].Adresse3.Affecter("Bat A");
        f.R[0].Adresse4.Affecter("Esc 2");
        f.R[0].Pays = belgique;
        f.R[1] = Gardien(civ[size_t(c.civ2)], c.nom2, "Anne", c.cp2, c.adr2, c.flag2);
        Famille(f);
        // The address block takes no pupil number: it works on the current pupil, so the cursor
        // has to be placed first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        const AdresseDestinataire a = ConstruireAdresseDestinataire(kGenreResponsable1, c.nomAvant);
        // When merged, "M." and "Mme" become "M. et Mme" before the first guardian's names, while
        // two equal civilities are written once. With no first names the separating space remains,
        // hence "DURAND ".
        EXPECT_EQ(a.LigneNom1, c.ligne1);
        // Filled in one case alone: same home, different surnames, and a second surname that is
        // not blank.
        EXPECT_EQ(a.LigneNom2, c.ligne2);
        EXPECT_EQ(a.Adresse1, c.adr1);
        EXPECT_EQ(a.Adresse3et4, "Bat A Esc 2");
        EXPECT_EQ(a.CodePostalVille, std::string(c.cp1) + " Lyon");
        EXPECT_EQ(a.Pays, "Belgique");
    }
}

TEST_F(Destinataires, BlocsDAdresseDesAutresGenres) {
    Responsables f;
    ResponsablesInitialiserEnregistrement(f);
    f.R[0] = Gardien(civ[0], "DURAND", "Jean", "69000", "1 rue", true);
    f.R[1] = Gardien(civ[1], "DURAND", "Anne", "69000", "1 rue", false);
    f.R[1].Pays = 9999; // a country that is not there
    Famille(f);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    const AdresseDestinataire r2 = ConstruireAdresseDestinataire(kGenreResponsable2, false);
    EXPECT_EQ(r2.LigneNom1, "Mme Anne DURAND") << "no merging for the second";
    EXPECT_EQ(r2.Pays, "");
    const AdresseDestinataire m = ConstruireAdresseDestinataire(kGenreMaitreDeStage, false);
    EXPECT_EQ(m.LigneNom1, "M. ROUX Luc") << "the master's name always comes first";
    EXPECT_EQ(m.Adresse1, "ZI Nord");
    EXPECT_EQ(m.Adresse3et4, "Bat. C ");
    EXPECT_EQ(m.CodePostalVille, "38000 Grenoble");
    EXPECT_EQ(m.Pays, "");
    // The archive copy needs no address, and a kind that does not exist, such as 7, gives the same
    // blank block.
    for (uint8_t g : {kGenreEtablissement, uint8_t(7)}) {
        const AdresseDestinataire v = ConstruireAdresseDestinataire(g, false);
        EXPECT_EQ(v.LigneNom1 + v.Adresse1 + v.CodePostalVille, "");
    }
    EXPECT_EQ(DestNumero(UniteEleves()), eleve);
    // a pupil without guardians record, master or company: every text empty, still a copy
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), orphelin));
    for (uint8_t g : {kGenreResponsable1, kGenreResponsable2, kGenreMaitreDeStage}) {
        const AdresseDestinataire v = ConstruireAdresseDestinataire(g, true);
        // Joining the texts checks all six at once. Here the combined address line has no lone
        // space, unlike the company's above.
        EXPECT_EQ(v.LigneNom1 + v.LigneNom2 + v.Adresse1 + v.Adresse3et4 + v.CodePostalVille + v.Pays, "");
    }
}

TEST_F(Destinataires, AucunDestinataireChoisi) {
    std::vector<std::string> vus;
    // Holds the message hook for this test, so it must be in place before the hook is replaced.
    essai::GardeCrochet garde{ProcAfficherMessage};
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t boutons, QWidget*, bool) {
        // Text, title and buttons go into one string, so a single comparison checks all three.
        vus.push_back(t + "|" + titre + "|" + std::to_string(boutons));
        return int(vcl::mrOk);
    };
    EXPECT_TRUE(AucunDestinataireChoisi(0));
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], TraduireCle("EcnPrBulAucunDestinatairePrecise") + "||8");
    // Searching backwards from position 0 tests the start of the text, which shows that a real
    // sentence came out and not the key itself.
    EXPECT_EQ(vus[0].rfind("Aucun destinataire", 0), 0u);
    // the transcripts' lone bit 4 passes the check and yields no copy
    EXPECT_FALSE(AucunDestinataireChoisi(4));
    EXPECT_EQ(vus.size(), 1u);
    // The request is split by bits: 2 for the guardians, 8 for the master, 1 for the archive. With
    // 4 all three are zero, so the list stays empty although the check passed.
    ConstruireDestinatairesEleve(eleve, 4 & 2, 4 & 8, 4 & 1);
    EXPECT_TRUE(DestParcourir().empty());
}

} // namespace
} // namespace tvl
