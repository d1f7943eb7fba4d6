// The pupils' marks: their disk records in the three layouts, the refusals of a second mark and of
// unknown pupils or tests, and the walks by test, by pupil and between dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"

using namespace tvl;

namespace {

constexpr double kJourNde = 46000;

class NotesEleves : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Idents far from record numbers, so that a mix-up shows: pupils 201.., tests 101...
        UniteEleves().Compteur() = 200;
        for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        TUniteTable* d = UniteParTag(".DEV");
        d->Compteur() = 100;
        for (int i = 0; i < 4; ++i) {
            std::vector<uint8_t> m(d->Description().TailleMemoire);
            d->InitialiserEnregistrement(m.data());
            ASSERT_TRUE(d->Creer(m.data(), d->Commande(1, 0)));
            devoirs.push_back(StockageNumeroRecordCourant(d->Table()));
        }
        // Test k is dated kJourNde + 10 k.
        NotesDonnees.DateDevoir = [this](uint32_t devoir) {
            for (size_t k = 0; k < devoirs.size(); ++k)
                if (devoirs[k] == devoir) return kJourNde + 10.0 * double(k);
            return 0.0;
        };
    }
    void TearDown() override {
        ConversionEnCours = false;
        VersionFichierLu = VersionFichier{};
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static std::vector<uint8_t> Ecrit() {
        FluxBaseMemoire sortie;
        NotesDEleveEnregistrer(sortie, nullptr);
        return sortie.Octets();
    }
    static void AllerEleve(uint32_t e) { ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e)); }
    static void AllerDevoir(uint32_t d) { ASSERT_TRUE(StockageAllerAuRecord(UniteParTag(".DEV")->Table(), d)); }
    // "e<pupil rank>d<test rank>" of each mark a walk passes, in its order.
    std::string Vus(bool (*parcours)(RappelNoteDEleve, void*)) const {
        struct Etat {
            const NotesEleves* f;
            std::string texte;
        } etat{this, ""};
        parcours(
            [](void* p) {
                auto& e = *static_cast<Etat*>(p);
                e.texte += e.f->Nom(NoteDEleveCourante()) + " ";
                return false;
            },
            &etat);
        return etat.texte;
    }
public:
    std::string Nom(const NoteDEleve& n) const {
        auto rang = [](const std::vector<uint32_t>& v, uint32_t x) {
            for (size_t i = 0; i < v.size(); ++i)
                if (v[i] == x) return std::to_string(i);
            return std::string("?");
        };
        return "e" + rang(eleves, n.Eleve) + "d" + rang(devoirs, n.Devoir);
    }

protected:
    essai::GardeCrochet<NotesPourDonnees> notes_{NotesDonnees};
    std::vector<uint32_t> eleves, devoirs;
};

struct CasDisqueNde {
    const char* Nom;
    VersionFichier Version;
    std::vector<uint8_t> Lu;
    std::vector<uint8_t> Ecrit; // the ident 0 stands for the counter's next one
    bool IdentNeuf;
};

// Pupil idents 201..203, test idents 101..104; 12.50 is 0x0C32.
TEST_F(NotesEleves, TroisDispositionsSurDisque) {
    const CasDisqueNde kCas[] = {
        {"16", {9, 0, 1, 6}, essai::Hex("07000000 320C AABB CA000000 66000000"), essai::Hex("07000000 320C 0000 CA000000 66000000"),
         false},
        {"16 sans eleve ni devoir", {9, 0, 0, 0}, essai::Hex("08000000 FDFF 0000 63000000 09000000"),
         essai::Hex("08000000 FDFF 0000 00000000 00000000"), false},
        {"12", {8, 5, 0, 0}, essai::Hex("320C AABB CB000000 67000000"), essai::Hex("00000000 320C 0000 CB000000 67000000"), true},
        {"12 au seuil", {1, 0, 9, 0}, essai::Hex("0014 0000 C9000000 68000000"), essai::Hex("00000000 0014 0000 C9000000 68000000"),
         true},
        {"6", {1, 0, 8, 9}, essai::Hex("320C CB00 6500"), essai::Hex("00000000 320C 0000 CB000000 65000000"), true},
    };
    for (const CasDisqueNde& c : kCas) {
        SCOPED_TRACE(c.Nom);
        NotesDEleveDefinirTable();
        CompteurIdent(46) = 40;
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(c.Lu);
        NotesDEleveCharger(flux, 1);
        EXPECT_EQ(flux.Position(), c.Lu.size());
        ASSERT_EQ(NotesDEleveNombre(), 1u);
        std::vector<uint8_t> attendu = c.Ecrit;
        if (c.IdentNeuf) {
            // A layout without an ident takes the counter's next one.
            EXPECT_EQ(CompteurIdent(46), 41u);
            attendu[0] = 41;
        } else {
            EXPECT_EQ(CompteurIdent(46), 40u);
        }
        EXPECT_EQ(Ecrit(), attendu);
    }
}

// The per-table file of a base older than 9.0.0.0 is registered with the 12-byte layout, whose
// records also take new idents; any other with the 16-byte one.
TEST_F(NotesEleves, FichierParTableSelonVersion) {
    const struct {
        VersionFichier Version;
        bool Conversion;
        uint32_t Taille;
    } kCas[] = {{{1, 0, 0, 0}, true, 12}, {{8, 9, 9, 9}, true, 12}, {{9, 0, 0, 0}, true, 16}, {{8, 0, 0, 0}, false, 16}};
    for (const auto& c : kCas) {
        SCOPED_TRACE(testing::Message() << c.Version.Majeure << "." << c.Version.Mineure << " " << c.Conversion);
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Conversion;
        ReseauLibererRegistre();
        UniteNotesDEleve().DeclarerTable();
        EXPECT_EQ(UniteNotesDEleve().DispositionDeclaree().Taille, c.Taille);
    }
    VersionFichierLu = {8, 0, 0, 0};
    ConversionEnCours = true;
    ReseauLibererRegistre();
    UniteNotesDEleve().DeclarerTable();
    CompteurIdent(46) = 70;
    NoteDEleve lu{};
    const std::vector<uint8_t> disque = essai::Hex("320C 0000 CA000000 66000000");
    ASSERT_TRUE(UniteNotesDEleve().ConvertirDepuisDisque(disque.data(), &lu, 9, kOperationCreation));
    EXPECT_EQ(lu.Ident, 71u);
    EXPECT_EQ(lu.CleFichier, 9);
    EXPECT_EQ(lu.Eleve, eleves[1]);
    EXPECT_EQ(lu.Devoir, devoirs[1]);
    EXPECT_EQ(lu.Note, 0x0C32);
}

// A record cut short, or a count beyond the bytes, stops the load with the loader's message.
TEST_F(NotesEleves, ChargementTronque) {
    const struct {
        const char* Nom;
        std::vector<uint8_t> Octets;
        uint32_t Nombre;
    } kCas[] = {
        {"coupe", essai::Hex("07000000 320C 0000 CA00"), 1},
        {"compte", essai::Hex("07000000 320C 0000 CA000000 66000000"), 2},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Nom);
        NotesDEleveDefinirTable();
        FluxBaseMemoire flux(c.Octets);
        try {
            NotesDEleveCharger(flux, c.Nombre);
            ADD_FAILURE() << "no failure";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), "Table .NOE : fichier tronqu\xE9");
        }
    }
}

// Marks whose test is gone keep 0 there: two of one pupil still load (the second dropped), the
// check deletes them, and the count over the whole year still sees them before.
TEST_F(NotesEleves, DevoirsInconnus) {
    const std::vector<uint8_t> octets =
        essai::Hex("01000000 320C 0000 C9000000 09000000"
                   "02000000 320C 0000 C9000000 0A000000"
                   "03000000 0014 0000 C9000000 65000000");
    FluxBaseMemoire flux(octets);
    NotesDEleveCharger(flux, 3);
    EXPECT_EQ(NotesDEleveNombre(), 2u);
    AllerEleve(eleves[0]);
    EXPECT_EQ(NotesDEleveCompterEntreDates(0, kAucuneNoteApres), 2u);
    EXPECT_EQ(NotesDEleveCompterEntreDates(kJourNde, kJourNde), 1u);
    NotesDEleveVerifier();
    EXPECT_EQ(NotesDEleveNombre(), 1u);
    EXPECT_EQ(Vus(NotesDEleveParcourir), "e0d0 ");
}

TEST_F(NotesEleves, CreationsRefusees) {
    int journalises = 0;
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    // the tests whose statistics the marks ask to compute again, as their subscriber hears them
    essai::GardeCrochet<TEvenementsEnregistrements> evenements{EvenementsEnregistrements};
    std::vector<uint32_t> recalcules;
    // the tests' own subscriber writes their averages: this test counts the marks' writes alone
    EvenementsEnregistrements.Desabonner("StatistiquesDevoirs");
    EvenementsDe(".NOE").AbonnerModification("essai", ChampModifie::NoteComptee, [&](uint32_t, const Modification& m) {
        const uint32_t quitte = std::get<uint32_t>(m.Ancien), rejoint = std::get<uint32_t>(m.Nouveau);
        if (quitte != 0) recalcules.push_back(quitte);
        if (rejoint != 0 && rejoint != quitte) recalcules.push_back(rejoint);
    });

    ASSERT_TRUE(NoteDEleveCreer(0x0C32, eleves[0], devoirs[0], true));
    EXPECT_EQ(NoteDEleveCourante().Ident, 1u);
    EXPECT_EQ(journalises, 1);
    EXPECT_EQ(recalcules, std::vector<uint32_t>{devoirs[0]});
    const struct {
        const char* Nom;
        uint32_t Eleve, Devoir;
    } kRefus[] = {{"deuxieme note", eleves[0], devoirs[0]}, {"eleve inconnu", 99, devoirs[0]}, {"devoir inconnu", eleves[0], 99},
                  {"eleve 0", 0, devoirs[1]}, {"devoir 0", eleves[1], 0}};
    for (const auto& r : kRefus) {
        SCOPED_TRACE(r.Nom);
        EXPECT_FALSE(NoteDEleveCreer(kNoteAbsent, r.Eleve, r.Devoir, true));
        EXPECT_EQ(CompteurIdent(46), 1u);
        EXPECT_EQ(NotesDEleveNombre(), 1u);
        EXPECT_EQ(journalises, 1);
        EXPECT_EQ(recalcules.size(), 1u);
    }
    ASSERT_TRUE(NotesDEleveChercher(devoirs[0], eleves[0]));
    EXPECT_EQ(NoteDEleveCourante().Note, 0x0C32);
    // The same value changes nothing; another is journalled and recomputes the test.
    EXPECT_FALSE(NoteDEleveModifierValeur(0x0C32, true));
    EXPECT_EQ(journalises, 1);
    EXPECT_TRUE(NoteDEleveModifierValeur(kNoteDispense, true));
    EXPECT_EQ(journalises, 2);
    EXPECT_EQ(recalcules.size(), 2u);
    ASSERT_TRUE(NotesDEleveChercher(devoirs[0], eleves[0]));
    EXPECT_EQ(NoteDEleveCourante().Note, kNoteDispense);
    bool recalculer = false;
    EXPECT_FALSE(NoteDEleveSupprimer(&recalculer));
    EXPECT_EQ(journalises, 3);
    EXPECT_EQ(recalcules.size(), 2u);
    EXPECT_EQ(NotesDEleveNombre(), 0u);
    // After a reload the counter is raised to the highest ident before a creation.
    CompteurIdent(46) = 0;
    const std::vector<uint8_t> octets = essai::Hex("09000000 320C 0000 CA000000 66000000");
    FluxBaseMemoire flux(octets);
    NotesDEleveCharger(flux, 1);
    ASSERT_TRUE(NoteDEleveCreer(0x0A00, eleves[2], devoirs[2], false));
    EXPECT_EQ(NoteDEleveCourante().Ident, 10u);
}

// The entry of a mark named by its pupil and test, the cursor standing on another mark: created,
// changed and erased on that pupil's mark only; an empty value where there is none writes nothing.
TEST_F(NotesEleves, SaisieDUneNoteNommee) {
    ASSERT_TRUE(NoteDEleveCreer(0x0A00, eleves[1], devoirs[0], false));
    const struct {
        uint32_t Eleve, Devoir;
        TNote Note;
        bool Ecrit;
        std::string Notes; // each mark as "e<rank>d<rank>=<value>"
    } cas[] = {
        {eleves[0], devoirs[0], 0x0C32, true, "e1d0=2560 e0d0=3122 "},
        {eleves[0], devoirs[0], kNoteDispense, true, "e1d0=2560 e0d0=" + std::to_string(kNoteDispense) + " "},
        {eleves[0], devoirs[0], kNoteSansValeur, true, "e1d0=2560 "},
        {eleves[0], devoirs[1], kNoteSansValeur, false, "e1d0=2560 "},
    };
    for (const auto& k : cas) {
        ASSERT_TRUE(NotesDEleveChercher(devoirs[0], eleves[1]));
        EXPECT_EQ(SaisirNoteDEleve(k.Devoir, k.Eleve, k.Note), k.Ecrit) << k.Notes;
        std::string notes;
        ParcourirNumeros(UniteNotesDEleve().Table(), [&] {
            notes += Nom(NoteDEleveCourante()) + "=" + std::to_string(NoteDEleveCourante().Note) + " ";
            return false;
        });
        EXPECT_EQ(notes, k.Notes);
    }
}

TEST_F(NotesEleves, Parcours) {
    // e0: d0 d1 d2; e1: d1 d3; e2: none.
    for (auto [e, d] : std::vector<std::pair<int, int>>{{1, 3}, {0, 2}, {0, 0}, {1, 1}, {0, 1}})
        ASSERT_TRUE(NoteDEleveCreer(0x0C00, eleves[e], devoirs[d], false));
    AllerDevoir(devoirs[1]);
    EXPECT_EQ(Vus(NotesDEleveParcourirDevoir), "e0d1 e1d1 ");
    EXPECT_EQ(NotesDEleveCompterDevoir(), 2u);
    AllerEleve(eleves[0]);
    EXPECT_EQ(Vus(NotesDEleveParcourirEleve), "e0d0 e0d1 e0d2 ");
    EXPECT_EQ(Vus(NotesDEleveParcourir), "e1d3 e0d2 e0d0 e1d1 e0d1 ");

    // The pupils table follows each mark's pupil through the test's walk, and comes back.
    AllerEleve(eleves[2]);
    std::vector<uint32_t> suivis;
    NotesDEleveParcourirDevoirEleves(
        [](void* v) {
            static_cast<std::vector<uint32_t>*>(v)->push_back(NumeroCourant(UniteEleves()));
            return false;
        },
        &suivis);
    EXPECT_EQ(suivis, (std::vector<uint32_t>{eleves[0], eleves[1]}));
    EXPECT_EQ(NumeroCourant(UniteEleves()), eleves[2]);

    // Between dates (test k on kJourNde + 10 k), bounds included; an end of 0 walks nothing.
    AllerEleve(eleves[0]);
    const struct {
        double Debut, Fin;
        const char* Vus;
    } kDates[] = {{0, 0, ""},
                  {kJourNde + 10, kJourNde + 10, "e0d1 "},
                  {kJourNde + 1, kJourNde + 20, "e0d1 e0d2 "},
                  {0, kAucuneNoteApres, "e0d0 e0d1 e0d2 "},
                  {kJourNde + 21, kAucuneNoteApres, ""}};
    for (const auto& c : kDates) {
        SCOPED_TRACE(testing::Message() << c.Debut << ".." << c.Fin);
        struct Etat {
            const NotesEleves* f;
            std::string texte;
        } etat{this, ""};
        EXPECT_FALSE(NotesDEleveParcourirEleveEntreDates(
            [](void* p) {
                auto& e = *static_cast<Etat*>(p);
                // The tests table stands on the mark's test during the call.
                EXPECT_EQ(NumeroCourant(*UniteParTag(".DEV")), NoteDEleveCourante().Devoir);
                e.texte += e.f->Nom(NoteDEleveCourante()) + " ";
                return false;
            },
            &etat, c.Debut, c.Fin));
        EXPECT_EQ(etat.texte, c.Vus);
        EXPECT_EQ(NotesDEleveCompterEntreDates(c.Debut, c.Fin), uint32_t(std::count(etat.texte.begin(), etat.texte.end(), ' ')));
    }
    // A routine answering True stops the walk, which answers True.
    EXPECT_TRUE(NotesDEleveParcourirEleve(RappelVrai, nullptr));

    // Last and next dates, strictly around equal ones; without a mark, 0 and 2^63.
    EXPECT_EQ(NotesDEleveDerniereDateAvant(kAucuneNoteApres), kJourNde + 20);
    EXPECT_EQ(NotesDEleveDerniereDateAvant(kJourNde + 19), kJourNde + 10);
    EXPECT_EQ(NotesDEleveDerniereDateAvant(kJourNde - 1), 0);
    EXPECT_EQ(NotesDEleveProchaineDateApres(kJourNde + 10), kJourNde + 10);
    EXPECT_EQ(NotesDEleveProchaineDateApres(kJourNde + 21), kAucuneNoteApres);
    AllerEleve(eleves[2]);
    EXPECT_EQ(NotesDEleveDerniereDateAvant(kAucuneNoteApres), 0);
    EXPECT_EQ(NotesDEleveProchaineDateApres(0), kAucuneNoteApres);
    EXPECT_EQ(NotesDEleveCompterEntreDates(0, kAucuneNoteApres), 0u);

    // The routine may delete the mark it is given: the walk goes on to the next.
    AllerEleve(eleves[0]);
    bool recalculer = false;
    EleveSupprimerNotes(&recalculer);
    EXPECT_EQ(Vus(NotesDEleveParcourir), "e1d3 e1d1 ");
    AllerDevoir(devoirs[1]);
    EXPECT_TRUE(DevoirANotes());
    AllerDevoir(devoirs[0]);
    EXPECT_FALSE(DevoirANotes());
}

} // namespace
