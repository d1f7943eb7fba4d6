// The letters about punishments and sanctions at table level: the launch rows by nature and
// template, the run's groups (a punishment without template joins the letter of the template
// chosen for its kind), the ways of a letter, and the marking only when a letter left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/communication/PublipostageDiscipline.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

constexpr auto kPun = GenrePublipostageDiscipline::Punitions;
constexpr auto kSan = GenrePublipostageDiscipline::Sanctions;

class PublipostageDiscipline_ : public ::testing::Test {
protected:
    uint32_t retenue = 0, retenueLongue = 0, exclusion = 0;  // natures
    uint32_t modeleA = 0, modeleB = 0;
    uint32_t eleve1 = 0, eleve2 = 0;
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        retenue = Nature("Retenue", kGenrePunitionRetenue);
        retenueLongue = Nature("Retenue longue", kGenrePunitionRetenue);
        exclusion = Nature("Exclusion", kGenrePunitionExclusion);
        modeleA = Modele("Convocation", 4);
        modeleB = Modele("Avertissement", 4);
        eleve1 = NouvelEleve("DUPONT");
        eleve2 = NouvelEleve("MARTIN");
    }
    void TearDown() override { essai::RendreBase(); }

    static uint32_t Nature(const std::string& nom, uint8_t genre) {
        EXPECT_TRUE(NaturePunitionCreer(nom, genre));
        return NumeroCourant(UniteNaturesPunition());
    }
    static uint32_t Modele(const std::string& libelle, uint8_t categorie) {
        EXPECT_TRUE(CreerLettreType(libelle, categorie, 0, 0, libelle + ".COU", 46000, true, false));
        return NumeroCourant(UniteLettresTypes());
    }
    static uint32_t NouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t Pun(uint32_t eleve, uint32_t nature, uint32_t lettre) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = nature;
        r.DateDemande = 46320;
        EXPECT_TRUE(PunitionCreer(r, false));
        const uint32_t n = NumeroCourant(UnitePunitions());
        if (lettre) {
            EXPECT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), n));
            EXPECT_TRUE(PunitionModifierLettreType(lettre));
        }
        return n;
    }
};

// The rows: per nature a heading, then its templates and its row to choose; a pupil with two
// punishments of one template counts once; a row counts the pupils of its nature's kind, the two
// detention natures' rows of one template alike.
TEST_F(PublipostageDiscipline_, LignesParNatureEtModele) {
    const uint32_t p1 = Pun(eleve1, retenue, modeleA), p2 = Pun(eleve1, retenue, modeleA), p3 = Pun(eleve2, retenue, 0),
                   p4 = Pun(eleve2, retenueLongue, modeleA), p5 = Pun(eleve1, exclusion, 0);
    const std::vector<LigneModeleCourrier> l = ConstruireLignesModeleCourrier(kPun, {p5, p4, p3, p2, p1});
    const std::string aChoisir = LibelleModeleAChoisir();
    struct Attendu {
        std::string Libelle;
        uint32_t Nature, LettreType;
        int32_t Nombre;
        bool Titre;
    };
    const std::vector<Attendu> attendu = {
        {" Retenue", retenue, 0, 0, true},        {aChoisir, retenue, 0, 1, false},       {"Convocation", retenue, modeleA, 2, false},
        {" Retenue longue", retenueLongue, 0, 0, true}, {"Convocation", retenueLongue, modeleA, 2, false},
        {" Exclusion", exclusion, 0, 0, true},    {aChoisir, exclusion, 0, 1, false},
    };
    ASSERT_EQ(l.size(), attendu.size());
    for (size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].Libelle, attendu[i].Libelle);
        EXPECT_EQ(l[i].Nature, attendu[i].Nature);
        EXPECT_EQ(l[i].LettreType, attendu[i].LettreType);
        EXPECT_EQ(l[i].Nombre, attendu[i].Nombre);
        EXPECT_EQ(l[i].EstTitre, attendu[i].Titre);
        EXPECT_EQ(l[i].LibelleGenre.empty(), l[i].LettreType == 0);
    }
}

// Choosing on a row to choose: only there; the kind's other rows to choose show it; the preview
// follows; the categories offered by kind.
TEST_F(PublipostageDiscipline_, ChoixDuModeleDesLignesAChoisir) {
    const uint32_t p1 = Pun(eleve1, retenue, 0), p2 = Pun(eleve2, retenueLongue, 0), p3 = Pun(eleve1, exclusion, 0);
    std::vector<LigneModeleCourrier> l = ConstruireLignesModeleCourrier(kPun, {p1, p2, p3});
    ASSERT_EQ(l.size(), 6u);
    EXPECT_FALSE(UneLigneAvecModele(l));
    ChoixLettresDiscipline choix;
    EXPECT_FALSE(ChoisirModeleLigne(kPun, l, 0, modeleA, choix));  // a heading
    ASSERT_TRUE(ChoisirModeleLigne(kPun, l, 1, modeleA, choix));
    EXPECT_EQ(choix.ParGenre[kGenrePunitionRetenue], modeleA);
    EXPECT_EQ(choix.ParGenre[kGenrePunitionExclusion], 0u);
    EXPECT_EQ(l[1].Libelle, "Convocation");
    EXPECT_EQ(l[3].Libelle, "Convocation");           // the other detention nature
    EXPECT_EQ(l[5].Libelle, LibelleModeleAChoisir()); // exclusion untouched
    EXPECT_TRUE(UneLigneAvecModele(l));
    EXPECT_TRUE(ChoisirModeleLigne(kPun, l, 1, 0, choix));  // taken back
    EXPECT_EQ(choix.ParGenre[kGenrePunitionRetenue], 0u);
    EXPECT_FALSE(UneLigneAvecModele(l));

    const uint32_t avecModele = Pun(eleve1, retenue, modeleB);
    l = ConstruireLignesModeleCourrier(kPun, {avecModele});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FALSE(ChoisirModeleLigne(kPun, l, 1, modeleA, choix));  // a row with its template
    EXPECT_EQ(l[1].LettreType, modeleB);

    struct Cas {
        GenrePublipostageDiscipline Genre;
        uint8_t GenreNature;
        uint32_t Categories;
    };
    const Cas cas[] = {{kPun, 0, 288}, {kPun, 1, 272}, {kPun, 2, 320}, {kPun, 3, 264}, {kPun, 4, 384}, {kPun, 9, 256}, {kSan, 0, 512}};
    for (const Cas& c : cas)
        EXPECT_EQ(CategoriesChoixDiscipline(c.Genre, c.GenreNature), c.Categories) << int(c.GenreNature);
}

// The groups: two punishments of a pupil, one with A and one without whose kind's chosen template
// is A, make one letter listing both; another pupil's, another template's, another kind's make
// their own; a record with no template to use is in none.
TEST_F(PublipostageDiscipline_, RegroupementParEleveEtModeleAUtiliser) {
    ChoixLettresDiscipline choix;
    choix.ParGenre[kGenrePunitionRetenue] = modeleA;
    const uint32_t a = Pun(eleve1, retenue, modeleA), sansModele = Pun(eleve1, retenueLongue, 0), b = Pun(eleve1, retenue, modeleB),
                   autreEleve = Pun(eleve2, retenue, 0), sansChoix = Pun(eleve1, exclusion, 0);
    const std::vector<GroupeCourrierDiscipline> g = GrouperCourriersDiscipline(kPun, {sansChoix, autreEleve, b, sansModele, a}, choix);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].Eleve, eleve1);
    EXPECT_EQ(g[0].LettreType, modeleA);
    EXPECT_EQ(g[0].Enregistrements, (std::vector<uint32_t>{a, sansModele}));
    EXPECT_EQ(g[0].SansModele, (std::vector<uint32_t>{sansModele}));
    EXPECT_EQ(g[0].ParGenre[kGenrePunitionRetenue], (std::vector<uint32_t>{a, sansModele}));
    EXPECT_EQ(g[1].LettreType, modeleB);
    EXPECT_EQ(g[1].Enregistrements, (std::vector<uint32_t>{b}));
    EXPECT_EQ(g[2].Eleve, eleve2);
    EXPECT_EQ(g[2].Enregistrements, (std::vector<uint32_t>{autreEleve}));
    EXPECT_EQ(LettreTypeAPubliposter(kPun, sansChoix, choix), 0u);
    EXPECT_EQ(LettreTypeAPubliposter(kPun, sansModele, choix), modeleA);
    // for the run, the record with no template to use makes its pupil's group of template 0, in
    // its place
    const std::vector<GroupeCourrierDiscipline> run = GrouperCourriersDiscipline(kPun, {sansChoix, autreEleve, b, sansModele, a}, choix, true);
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[3].Eleve, eleve1);
    EXPECT_EQ(run[3].LettreType, 0u);
    EXPECT_EQ(run[3].Enregistrements, (std::vector<uint32_t>{sansChoix}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(run[i].Enregistrements, g[i].Enregistrements) << i;
}

// The ways of a letter: printer × usable address × the two flags.
TEST_F(PublipostageDiscipline_, VoiesDUneLettre) {
    struct Cas {
        bool Imprimante, Adresse, ImprimerTout, EnvoyerEmail, Imprime, Envoye;
    };
    const Cas cas[] = {
        {true, false, true, false, true, false},  // the print button alone
        {true, true, true, false, true, false},
        {true, true, true, true, true, true},     // print everybody, mail a copy
        {true, true, false, false, false, true},  // mail those who can be, print the others
        {true, false, false, false, true, false},
        {false, true, false, false, false, true}, // no printer: the mail still goes
        {false, false, true, false, false, false},
    };
    for (const Cas& c : cas) {
        const VoiesLettre v = VoiesCourrier(c.Imprimante, c.Adresse, c.ImprimerTout, c.EnvoyerEmail);
        EXPECT_EQ(v.Imprimer, c.Imprime) << c.Imprimante << c.Adresse << c.ImprimerTout << c.EnvoyerEmail;
        EXPECT_EQ(v.Envoyer, c.Envoye) << c.Imprimante << c.Adresse << c.ImprimerTout << c.EnvoyerEmail;
    }
}

// The marking: a letter printed or accepted marks the group and gives the template used to the
// records without one; a refused mail without print, or nothing done, leaves flag and template.
TEST_F(PublipostageDiscipline_, MarquageSeulementQuandUneLettreEstPartie) {
    struct Cas {
        const char* Nom;
        bool Parti;
    };
    for (const Cas c : {Cas{"imprimee", true}, {"acceptee", true}, {"refusee", false}, {"ni l'un ni l'autre", false}}) {
        SCOPED_TRACE(c.Nom);
        ChoixLettresDiscipline choix;
        choix.ParGenre[kGenrePunitionRetenue] = modeleA;
        const uint32_t a = Pun(eleve1, retenue, modeleA), sans = Pun(eleve1, retenue, 0);
        const std::vector<GroupeCourrierDiscipline> g = GrouperCourriersDiscipline(kPun, {a, sans}, choix);
        ASSERT_EQ(g.size(), 1u);
        ConclureGroupeCourrierDiscipline(kPun, g[0], choix, c.Parti);
        EXPECT_EQ(LireEnregistrement<Punition>(a)->CourrierEnvoye, c.Parti ? 1 : 0);
        EXPECT_EQ(LireEnregistrement<Punition>(sans)->CourrierEnvoye, c.Parti ? 1 : 0);
        EXPECT_EQ(LireEnregistrement<Punition>(sans)->LettreType, c.Parti ? modeleA : 0u);
    }
}

// Sanctions: one row per template or to choose, no heading; their chosen template.
TEST_F(PublipostageDiscipline_, SanctionsSansNatureNiTitre) {
    NaturesSanctionCreerParDefaut();
    const uint32_t modeleS = Modele("Sanction", 9);
    const auto san = [&](uint32_t eleve, uint32_t lettre) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = 1;
        s.Date = 46000;
        EXPECT_TRUE(SanctionCreer(s));
        const uint32_t n = NumeroCourant(UniteSanctions());
        if (lettre) {
            EXPECT_TRUE(SanctionModifierLettreType(lettre));
        }
        return n;
    };
    const uint32_t s1 = san(eleve1, modeleS), s2 = san(eleve1, 0), s3 = san(eleve2, 0);
    std::vector<LigneModeleCourrier> l = ConstruireLignesModeleCourrier(kSan, {s1, s2, s3});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Libelle, LibelleModeleAChoisir());
    EXPECT_EQ(l[0].Nombre, 2);
    EXPECT_EQ(l[1].LettreType, modeleS);
    EXPECT_EQ(l[1].Nombre, 1);
    ChoixLettresDiscipline choix;
    ASSERT_TRUE(ChoisirModeleLigne(kSan, l, 0, modeleS, choix));
    EXPECT_EQ(choix.Sanctions, modeleS);
    const std::vector<GroupeCourrierDiscipline> g = GrouperCourriersDiscipline(kSan, {s1, s2, s3}, choix);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Enregistrements, (std::vector<uint32_t>{s1, s2}));
    ConclureGroupeCourrierDiscipline(kSan, g[0], choix, true);
    EXPECT_EQ(LireEnregistrement<Sanction>(s2)->LettreType, modeleS);
    EXPECT_EQ(LireEnregistrement<Sanction>(s3)->CourrierEnvoye, 0);
}

} // namespace
