// The rights record and its stored set: golden sets, the week counts against the school year, the
// masks of the group kinds, the rights of the logged-in user and the upgrade of older sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "admin/DroitsFonctionnels.h"
#include "foundation/DateHeure.h"
#include "recordstore/NetBases.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"

using namespace tvl;

namespace {

std::vector<int> Bits(const EnsembleDroits& e) {
    std::vector<int> b;
    for (int n = 0; n < 256; ++n)
        if (BitDroit(e, n)) b.push_back(n);
    return b;
}

// A year of 52 weeks: from Monday 31/08/2026 to the grid origin + 363 days.
class Droits : public ::testing::Test {
protected:
    void SetUp() override {
        calendrier_ = LireCalendrier();
        CalendrierBase c = calendrier_;
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = c.PremierJour + 363;
        EcrireCalendrier(c);
        FixerOrigineGrille(c.PremierJour);
        code_ = CodeUtilisateurCourant;
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    }
    void TearDown() override {
        EcrireCalendrier(calendrier_);
        FixerOrigineGrille(0);
        CodeUtilisateurCourant = code_;
        ViderBaseUtilisateurs();
    }
    // A user of that code in a new group of that kind holding the set, for the server profile "Bidon".
    void Utilisateur(const std::string& code, uint8_t nature, const EnsembleDroits& droits) {
        ASSERT_TRUE(CreerUtilisateur(code));
        const uint32_t ident = UtilisateurCourant().Ident;
        ASSERT_TRUE(CreerGroupeUtilisateurs("Groupe " + code));
        TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        g.Nature = nature;
        std::memcpy(g.Droits, droits.data(), 32);
        ASSERT_TRUE(ModifierGroupeUtilisateursCourant(g));
        AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, g.Ident, ChercherIdentProfilServeur(kProfilBidon));
    }
    CalendrierBase calendrier_;
    std::string code_;
};

TEST_F(Droits, LaTableSuitLesBitsDuFormat) {
    EXPECT_EQ(NombreSemainesAnnee(), 52);
    const auto& t = TableDroits();
    EXPECT_STREQ(t[0].Nom, "SBGenererFichierNotes");
    EXPECT_EQ(t[0].Bit, 44);
    EXPECT_STREQ(t[52].Nom, "SBAccesAbsenceSemaineConsult");
    EXPECT_STREQ(t[81].Nom, "DroitReserveD");
    std::vector<bool> pris(256, false);
    for (const auto& d : t) {
        EXPECT_FALSE(pris[d.Bit]) << d.Nom;
        pris[d.Bit] = true;
    }
    EXPECT_EQ(Bits(MasqueNature(ngAdministration)).size(), 75u);
    EXPECT_EQ(Bits(MasqueNature(ngSaisieAbsences)), (std::vector<int>{24, 25, 26, 27, 34, 120, 121, 122, 123}));
    EXPECT_EQ(Bits(MasqueNature(ngConsultation)).size(), 24u + 15u);
    EXPECT_EQ(Bits(MasqueNature(7)), Bits(MasqueNature(ngConsultation)));
}

// A record with chosen rights and the counts 3 and 4 gives these bits, and back.
TEST_F(Droits, EnsembleDoreEtAllerRetour) {
    TDroitsFonctionnels d;
    d[Droit::SBModifPhotoEleve] = 1;
    d[Droit::SBAccesCahierDeTexte] = 1;
    d[Droit::SBAccesToutResultatConsult] = 1;
    d[Droit::DroitReserveC] = 1;
    d[Droit::DroitReserveD] = 1;
    d.SemainesAvant = 3;
    d.SemainesApres = 4;
    EnsembleDroits e;
    ConvertirDroitsEnEnsemble(d, e);
    EXPECT_EQ(Bits(e), (std::vector<int>{1, 82, 100, 103, 104, 111, 122, 123}));
    EXPECT_EQ(e[0], 0x02);
    EXPECT_EQ(e[12], 0x90); // bits 96 to 103: 100 and 103
    EXPECT_EQ(e[13], 0x81); // 104, 111
    TDroitsFonctionnels relu;
    ConvertirEnsembleEnDroits(e, relu);
    EXPECT_EQ(relu, d);

    // every right alone, and counts up to the year's
    for (int i = 0; i < kNombreDroits; ++i) {
        TDroitsFonctionnels un;
        un.Droits[size_t(i)] = 1;
        un.SemainesAvant = i % 53;
        un.SemainesApres = 52 - i % 53;
        ConvertirDroitsEnEnsemble(un, e);
        ConvertirEnsembleEnDroits(e, relu);
        EXPECT_EQ(relu, un) << TableDroits()[size_t(i)].Nom;
    }
}

TEST_F(Droits, SemainesBorneesParLAnnee) {
    struct Cas {
        int32_t ecrit;
        std::vector<int> bitsAvant;
        int32_t luAvant, luApres;
    };
    for (const Cas& c : {Cas{0, {}, 0, 0}, Cas{1, {103}, 1, 1}, Cas{52, {105, 107, 108}, 52, 52}, Cas{53, {}, 0, 0},
                         Cas{-1, {}, 0, 0}, Cas{63, {}, 0, 0}}) {
        SCOPED_TRACE(c.ecrit);
        EnsembleDroits e;
        EcrireSemainesAvant(c.ecrit, e);
        EXPECT_EQ(Bits(e), c.bitsAvant);
        EXPECT_EQ(LireSemainesAvant(e), c.luAvant);
        EcrireSemainesApres(c.ecrit, e);
        EXPECT_EQ(LireSemainesApres(e), c.luApres);
    }
    // every bit: 63 weeks, more than the year: 0 before, 1 after
    TDroitsFonctionnels d;
    ConvertirEnsembleEnDroits(EnsembleComplet(), d);
    EXPECT_EQ(d.SemainesAvant, 0);
    EXPECT_EQ(d.SemainesApres, 1);
    // a year whose last day is before the grid's origin
    CalendrierBase c = LireCalendrier();
    c.DernierJour = c.PremierJour - 10;
    EcrireCalendrier(c);
    EnsembleDroits cinq{};
    PoserBitDroit(cinq, 103);
    PoserBitDroit(cinq, 105);
    PoserBitDroit(cinq, 109);
    EXPECT_EQ(LireSemainesAvant(cinq), 0);
    EXPECT_EQ(LireSemainesApres(cinq), 1);
}

TEST_F(Droits, DroitsDeLUtilisateurConnecte) {
    TDroitsFonctionnels d;
    // no user code: every right of administration and modification
    CodeUtilisateurCourant.clear();
    LireDroitsUtilisateurCourant(d);
    EXPECT_EQ(d[Droit::SBModifFicheEleve], 1);
    EXPECT_EQ(d[Droit::SBAccesPhotoEleve], 1);
    EXPECT_EQ(d[Droit::SaisieAbsencesSeule], 0);
    EXPECT_EQ(d[Droit::SBAccesToutResultatConsult], 0);
    EXPECT_EQ(d.SemainesAvant, 0);
    EXPECT_EQ(d.SemainesApres, 0);
    EXPECT_EQ(NatureGroupeUtilisateurCourant(), 1);

    // an unknown user: exactly the consultation rights
    CodeUtilisateurCourant = "ZZZ";
    LireDroitsUtilisateurCourant(d);
    TDroitsFonctionnels consultation;
    ConvertirEnsembleEnDroits(MasqueNature(ngConsultation), consultation);
    EXPECT_EQ(d, consultation);
    EXPECT_EQ(NatureGroupeUtilisateurCourant(), 1);

    // a user of an absence-entry group holding every bit: the rights of that kind only
    Utilisateur("ABS", ngSaisieAbsences, EnsembleComplet());
    ASSERT_TRUE(ChercherUtilisateurParCode("INV")); // somewhere else: the cursors come back here
    const uint32_t ici = StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs);
    CodeUtilisateurCourant = "ABS";
    LireDroitsUtilisateurCourant(d);
    EXPECT_EQ(StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs), ici);
    EXPECT_EQ(d[Droit::SBSaisieAbsence], 1);
    EXPECT_EQ(d[Droit::SaisieAbsencesSeule], 1);
    EXPECT_EQ(d[Droit::SBModifFicheEleve], 0);
    EXPECT_EQ(d[Droit::SBAccesAbsences], 0);
    EXPECT_EQ(d.SemainesApres, 0);
    EXPECT_EQ(NatureGroupeUtilisateurCourant(), ngSaisieAbsences);

    // bits outside every mask read 0 and stay in the stored set, through a save of the users base
    EnsembleDroits hors{};
    for (int n : {8, 55, 90, 116, 200}) PoserBitDroit(hors, n);
    Utilisateur("HORS", ngModification, hors);
    CodeUtilisateurCourant = "HORS";
    LireDroitsUtilisateurCourant(d);
    TDroitsFonctionnels seul;
    seul[Droit::SBModifFicheEleve] = 1;
    EXPECT_EQ(d, seul);
    const std::string octets = EcrireBaseUtilisateursOctets();
    ASSERT_TRUE(LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr));
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Groupe HORS"));
    EXPECT_EQ(Bits(EnsembleDe(GroupeUtilisateursCourant().Droits)), (std::vector<int>{8, 55, 90, 116, 200}));

    // the supervisor: the administration group, every right of its mask
    CodeUtilisateurCourant = kCodeSuperviseur;
    LireDroitsUtilisateurCourant(d);
    EXPECT_EQ(d[Droit::SBModifProfilProfesseur], 1);
    EXPECT_EQ(d[Droit::SBAccesAbsenceSemaineConsult], 0);
}

// A group of kind 0 is never rewritten; another group takes the set, once.
TEST_F(Droits, EnregistrementDuGroupeCourant) {
    ASSERT_TRUE(ChercherGroupeUtilisateursParIdent(IdentGroupeAdministrationParDefaut()));
    TDroitsFonctionnels rien;
    EnregistrerDroitsGroupeCourant(rien);
    TDroitsFonctionnels admin;
    LireDroitsGroupeCourant(admin);
    int accordes = 0;
    for (uint8_t b : admin.Droits) accordes += b;
    EXPECT_EQ(accordes, 75);

    Utilisateur("MM", ngModification, EnsembleComplet());
    int notifications = 0;
    const int jeton = AbonnerBaseUtilisateurs([&] { ++notifications; });
    TDroitsFonctionnels d;
    d[Droit::SBAccesFicheEleve] = 1;
    EnregistrerDroitsGroupeCourant(d);
    EnregistrerDroitsGroupeCourant(d);
    DesabonnerBaseUtilisateurs(jeton);
    EXPECT_EQ(notifications, 1);
    TDroitsFonctionnels relu;
    LireDroitsGroupeCourant(relu);
    EXPECT_EQ(relu, d);
}

TEST_F(Droits, MiseANiveauDesEnsemblesAnciens) {
    struct Cas {
        uint16_t version;
        std::vector<int> avant, apres;
    };
    std::vector<int> tous;
    for (int n = 1; n < 256; ++n) tous.push_back(n);
    for (const Cas& c : {Cas{5, {43}, {82}}, Cas{5, {1, 42, 44, 48, 49, 50, 71, 72, 99, 100, 114, 115, 120, 121}, {1, 42, 43, 47, 60, 81, 100, 114, 120}},
                         Cas{1, {7}, tous}, Cas{4, {}, tous}, Cas{6, {49}, {49}}, Cas{7, {200}, {200}}}) {
        SCOPED_TRACE(c.version);
        EnsembleDroits e{};
        for (int n : c.avant) PoserBitDroit(e, n);
        TEnsembleDroits t;
        std::memcpy(t, e.data(), 32);
        MettreAJourEnsembleDroits(c.version, t);
        EXPECT_EQ(Bits(EnsembleDe(t)), c.apres);
    }
}

} // namespace
